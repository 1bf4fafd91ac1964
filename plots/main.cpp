// plots: writes gnuplot scripts that draw the results of one program's run as PNG pictures.
//   plots neuronet  FOLDER OUTDIR   FOLDER: where neuronet ran (Array.txt, Error.txt, ...)
//   plots centroids REPORT OUTDIR   REPORT: the console output of centroids, as printed (GBK)
//   plots gridmap   FOLDER OUTDIR   FOLDER: where gridmap ran (the folder holding 相关数据)
// For each picture it writes OUTDIR/<name>.gp, which draws OUTDIR/<name>.png, and prints the
// script's path. It only reads what the program wrote. plots/draw.sh runs gnuplot on them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cluster_report.hpp"
#include "gnuplot_scripts.hpp"
#include "letter_map.hpp"
#include "result_files.hpp"

namespace fs = std::filesystem;

namespace {

// The file's bytes, or an empty text when it is missing (a missing trace reads as no records).
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<plots::Picture> neuronetPictures(const fs::path& folder) {
  std::vector<plots::Trace> traces;
  for (const char* name : {"W[2][0][0]", "W[2][1][1]", "W[1][0][0]", "W[1][1][0]", "W[3][0][1]"})
    traces.push_back({name, plots::readCommaList(slurp(folder / (std::string(name) + ".txt")))});
  return {plots::surfacePicture(plots::readSurface(slurp(folder / "Array.txt"))),
          plots::trainingPicture(plots::readCommaList(slurp(folder / "Out_count.txt")),
                                 plots::readCommaList(slurp(folder / "Error.txt")), traces)};
}

std::vector<plots::Picture> gridmapPictures(const fs::path& folder) {
  const fs::path out = folder / fs::path(u8"相关数据") / fs::path(u8"输出数据");
  const auto patterns = plots::readPatternEcho(slurp(out / fs::path(u8"向量模式.txt")));
  const auto taken = plots::readNodeWeights(slurp(out / fs::path(u8"训练后胜出权值.txt")));
  return {plots::claimPicture(plots::claimedLetters(taken, patterns)),
          plots::recognitionPicture(plots::readWinners(slurp(out / fs::path(u8"标准测试.txt"))),
                                    plots::readWinners(slurp(out / fs::path(u8"非标准测试.txt"))))};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: plots neuronet|centroids|gridmap INPUT OUTDIR\n";
    return 2;
  }
  const std::string program = argv[1];
  const fs::path input = argv[2];
  const fs::path outdir = argv[3];
  if (!fs::exists(input)) {
    std::cerr << "plots: " << input.string() << " does not exist\n";
    return 1;
  }
  std::vector<plots::Picture> pictures;
  if (program == "neuronet") {
    pictures = neuronetPictures(input);
  } else if (program == "centroids") {
    pictures = {plots::clusterPicture(plots::readClusterReport(slurp(input)))};
  } else if (program == "gridmap") {
    pictures = gridmapPictures(input);
  } else {
    std::cerr << "plots: no pictures for " << program << "\n";
    return 2;
  }
  std::error_code error;
  fs::create_directories(outdir, error);
  for (const plots::Picture& picture : pictures) {
    const fs::path script = outdir / (picture.name + ".gp");
    std::ofstream file(script, std::ios::binary);
    file << plots::fullScript(picture, (outdir / (picture.name + ".png")).string());
    if (!file.flush()) {
      std::cerr << "plots: cannot write " << script.string() << "\n";
      return 1;
    }
    std::cout << script.string() << "\n";
  }
  return 0;
}
