// plots: writes the gnuplot scripts and Graphviz sources that draw one program's run as PNG
// pictures (plots/draw.sh renders them); run.hpp tells the arguments.
#include <iostream>
#include <string>
#include <vector>

#include "run.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return plots::run(arguments, std::cout, std::cerr);
}
