// plots: writes the gnuplot scripts and Graphviz sources that draw one program's run as PNG pictures.
//   plots neuronet  FOLDER OUTDIR   FOLDER: where neuronet ran (Array.txt, Error.txt, ...)
//   plots gridmap   FOLDER OUTDIR   FOLDER: where gridmap ran (the folder holding 相关数据)
//   plots PROGRAM   REPORT OUTDIR   REPORT: the console output of itemsets, infogain, gainratio,
//                                   probtally, probtally2, centroids or medoids, GBK or UTF-8
// For each picture it writes OUTDIR/<name>.gp (for gnuplot) or OUTDIR/<name>.dot (for dot), which
// draws OUTDIR/<name>.png, and prints its path. It only reads what the program wrote.
// plots/draw.sh runs gnuplot and dot on them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bayes_report.hpp"
#include "cluster_report.hpp"
#include "dot_graphs.hpp"
#include "gnuplot_scripts.hpp"
#include "itemset_report.hpp"
#include "letter_map.hpp"
#include "medoid_report.hpp"
#include "rate_report.hpp"
#include "result_files.hpp"
#include "tree_outline.hpp"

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

// Writes `text` to OUTDIR/<name><extension> and prints the path; false when it cannot.
bool writeSource(const fs::path& outdir, const std::string& name, const char* extension,
                 const std::string& text) {
  const fs::path path = outdir / (name + extension);
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) {
    std::cerr << "plots: cannot write " << path.string() << "\n";
    return false;
  }
  std::cout << path.string() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: plots itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|"
                 "gridmap INPUT OUTDIR\n";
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
  std::vector<plots::Graph> graphs;
  if (program == "itemsets") {
    graphs = {plots::latticeGraph(plots::readItemsetReport(slurp(input)))};
  } else if (program == "infogain") {
    graphs = {plots::treeGraph(plots::readTreeOutline(slurp(input)))};
  } else if (program == "gainratio") {
    pictures = {plots::ratesPicture(plots::readRateReport(slurp(input)))};
  } else if (program == "probtally" || program == "probtally2") {
    const plots::BayesReport report = plots::readBayesReport(slurp(input));
    const auto [kept, reclassified] = plots::ownClassKept(report);
    pictures = {plots::bayesPicture(program, plots::bayesModel(report), kept, reclassified, report.cutOff)};
  } else if (program == "medoids") {
    graphs = {plots::medoidGraph(plots::readMedoidReport(slurp(input)))};
  } else if (program == "neuronet") {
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
  for (const plots::Picture& picture : pictures)
    if (!writeSource(outdir, picture.name, ".gp",
                     plots::fullScript(picture, (outdir / (picture.name + ".png")).string())))
      return 1;
  for (const plots::Graph& graph : graphs)
    if (!writeSource(outdir, graph.name, ".dot", graph.source)) return 1;
  return 0;
}
