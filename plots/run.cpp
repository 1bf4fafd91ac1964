// Choosing the reader and the pictures for a program, and writing their sources.
#include "run.hpp"

#include <filesystem>
#include <fstream>
#include <optional>

#include "centroids_picture.hpp"
#include "gainratio_picture.hpp"
#include "gridmap_pictures.hpp"
#include "infogain_picture.hpp"
#include "itemsets_picture.hpp"
#include "medoids_picture.hpp"
#include "neuronet_pictures.hpp"
#include "probtally_picture.hpp"
#include "saved_text.hpp"

namespace plots {
namespace {

namespace fs = std::filesystem;

struct Pictures {
  std::vector<Picture> scripts;  // for gnuplot
  std::vector<Graph> graphs;     // for dot
};

// The pictures of `program`'s run saved at `input`; nothing for a program that has none.
std::optional<Pictures> picturesOf(const std::string& program, const fs::path& input) {
  if (program == "itemsets") return Pictures{{}, {latticeGraph(readItemsetsReport(readFile(input)))}};
  if (program == "infogain") return Pictures{{}, {treeGraph(readInfogainReport(readFile(input)))}};
  if (program == "gainratio") return Pictures{{ratesPicture(readGainratioReport(readFile(input)))}, {}};
  if (program == "probtally" || program == "probtally2") {
    const ProbtallyReport report = readProbtallyReport(readFile(input));
    const auto [kept, reclassified] = ownClassKept(report);
    return Pictures{{bayesPicture(program, bayesModel(report), kept, reclassified, report.cutOff)}, {}};
  }
  if (program == "medoids") return Pictures{{}, {medoidGraph(readMedoidsReport(readFile(input)))}};
  if (program == "neuronet") {
    const NeuronetRun run = readNeuronetRun(input);
    return Pictures{{surfacePicture(run.surface), trainingPicture(run.epochs, run.errors, run.weights)}, {}};
  }
  if (program == "centroids") return Pictures{{clusterPicture(readCentroidsReport(readFile(input)))}, {}};
  if (program == "gridmap") {
    const GridmapRun run = readGridmapRun(input);
    return Pictures{{claimPicture(claimedLetters(run.takenNodes, run.patterns)),
                     recognitionPicture(run.standard, run.nonStandard)},
                    {}};
  }
  return std::nullopt;
}

// Writes `text` to OUTDIR/<name><extension> and prints the path; false when it cannot.
bool writeSource(const fs::path& outdir, const std::string& name, const char* extension,
                 const std::string& text, std::ostream& out, std::ostream& err) {
  const fs::path path = outdir / (name + extension);
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) {
    err << "plots: cannot write " << path.string() << "\n";
    return false;
  }
  out << path.string() << "\n";
  return true;
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.size() != 3) {
    err << "usage: plots itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|"
           "gridmap INPUT OUTDIR\n";
    return 2;
  }
  const std::string& program = arguments[0];
  const fs::path input = arguments[1];
  const fs::path outdir = arguments[2];
  if (!fs::exists(input)) {
    err << "plots: " << input.string() << " does not exist\n";
    return 1;
  }
  const std::optional<Pictures> pictures = picturesOf(program, input);
  if (!pictures) {
    err << "plots: no pictures for " << program << "\n";
    return 2;
  }
  std::error_code error;
  fs::create_directories(outdir, error);
  for (const Picture& picture : pictures->scripts)
    if (!writeSource(outdir, picture.name, ".gp",
                     fullScript(picture, (outdir / (picture.name + ".png")).string()), out, err))
      return 1;
  for (const Graph& graph : pictures->graphs)
    if (!writeSource(outdir, graph.name, ".dot", graph.source, out, err)) return 1;
  return 0;
}

}  // namespace plots
