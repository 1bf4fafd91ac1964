// gridmap: a self-organising map trained on the 26 letters, run in the current folder.
#include <iostream>

#include "run.hpp"

int main() { return gridmap::run(std::cout); }
