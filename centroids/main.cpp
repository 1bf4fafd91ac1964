// centroids: K-means clustering of the points in observations.txt, printed cluster by cluster.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, centroids::kProgramInfo, centroids::runOnConsole);
}
