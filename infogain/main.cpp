// infogain: grows an ID3 decision tree from the weather rows on standard input and prints it.
#include <iostream>

#include "run.hpp"

int main() { return infogain::run(std::cin, std::cout, std::cerr); }
