// centroids: K-means clustering of the points in observations.txt, printed cluster by cluster.
#include <cstdlib>
#include <thread>

#include "common/program.hpp"
#include "help.hpp"
#include "run.hpp"
#include "worker_pool.hpp"

int main(int argc, char** argv) {
  return common::runProgram(
      argc, argv, centroids::kProgramInfo, [](common::Console& console, const common::Options& options) {
        centroids::RunSettings settings;
        settings.threads = centroids::chooseThreadCount(std::getenv("SUITE_THREADS"),
                                                        std::thread::hardware_concurrency(), console.err);
        settings.steps = common::Steps(options.steps ? &console.out : nullptr);
        return centroids::run(console.out, {}, settings);
      });
}
