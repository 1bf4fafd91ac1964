// gainratio: gain-ratio trees on the built-in Iris table, two random 120/30 splits.
#include <iostream>

#include "run.hpp"

int main() { return gainratio::run(std::cout); }
