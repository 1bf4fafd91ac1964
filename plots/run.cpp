// Choosing the reader and the pictures for a program, and writing their sources.
#include "run.hpp"

#include <filesystem>
#include <fstream>
#include <optional>

#include "centroids_picture.hpp"
#include "common/program.hpp"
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

// Feeds the usage line alone; picturesOf compares its own literals and helpText spells the names
// out again, so a new program has to be added in all three places.
constexpr const char* kPrograms =
    "itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|gridmap";

// What one run yields. Either list may be empty; run writes the scripts first, then the graphs.
struct Pictures {
  std::vector<Picture> scripts;  // for gnuplot
  std::vector<Graph> graphs;     // for dot
};

// What the command line asked for beyond PROGRAM INPUT OUTDIR.
struct Choices {
  std::optional<std::uint32_t> seed;                        // --seed N
  std::optional<std::pair<std::size_t, std::size_t>> dims;  // --dims I,J, from 0
  std::optional<fs::path> console;                          // --console FILE
};

// A wrong command line, said with the usage line (status 2).
struct Refusal {
  std::string message;
};

// A file that is not there (status 1).
struct Missing {
  fs::path path;
};

// "3,13" as two different coordinates from 1: from 0; nothing for anything else.
std::optional<std::pair<std::size_t, std::size_t>> parseDims(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  // Six digits at most, and digits only, so "1,2,3" is refused too: its second half "2,3" holds a
  // comma.
  const auto first = wholeNumber(std::string_view(text).substr(0, comma), 6);
  const auto second = wholeNumber(std::string_view(text).substr(comma + 1), 6);
  // Zero is refused before the subtraction below, where the unsigned value would wrap around to a
  // huge index. "3,13" gives {2, 12}; "0,2" and "3,3" give nothing.
  if (!first || !second || *first == 0 || *second == 0 || *first == *second) return std::nullopt;
  return std::pair<std::size_t, std::size_t>{*first - 1, *second - 1};
}

// The seed to name: --seed, else the one the saved output announced; both differing is refused.
std::optional<std::uint32_t> seedOf(const Choices& choices, std::optional<std::uint32_t> announced) {
  // Two different seeds cannot both belong to the run, and a title with the wrong one would
  // mislead whoever repeats it. Equal seeds pass.
  if (choices.seed && announced && *choices.seed != *announced)
    throw Refusal{"--seed " + std::to_string(*choices.seed) + " differs from the seed " +
                  std::to_string(*announced) + " that the saved output announces"};
  return choices.seed ? choices.seed : announced;
}

// The pictures of `program`'s run saved at `input`; nothing for a program that has none.
std::optional<Pictures> picturesOf(const std::string& program, const fs::path& input,
                                   const Choices& choices) {
  // Options are matched to the program before any file is read. An unknown program given with one
  // of them is therefore refused for the option, not for its name.
  const bool seeded = program == "gainratio" || program == "medoids" || program == "neuronet";
  if (choices.seed && !seeded) throw Refusal{"--seed is for gainratio, medoids and neuronet"};
  if (choices.dims && program != "centroids") throw Refusal{"--dims is for centroids"};
  if (choices.console && program != "neuronet") throw Refusal{"--console is for neuronet"};
  if (program == "itemsets") return Pictures{{}, {latticeGraph(readItemsetsReport(readFile(input)))}};
  if (program == "infogain") return Pictures{{}, treeGraphs(readInfogainReport(readFile(input)))};
  if (program == "gainratio")
    return Pictures{{ratesPicture(readGainratioReport(readFile(input)), choices.seed)}, {}};
  if (program == "probtally" || program == "probtally2") {
    // The report is kept in a variable because three things are drawn from it: the model, the
    // count of records that kept their class, and the cut-off mark.
    const ProbtallyReport report = readProbtallyReport(readFile(input));
    const auto [kept, reclassified] = ownClassKept(report);
    return Pictures{{bayesPicture(program, bayesModel(report), kept, reclassified, report.cutOff)}, {}};
  }
  if (program == "medoids") {
    const MedoidsReport report = readMedoidsReport(readFile(input));
    return Pictures{{}, {medoidGraph(report, seedOf(choices, report.seed))}};
  }
  if (program == "neuronet") {
    // Here `input` is the folder of the run, not a file, so it goes to the reader as a path
    // instead of through readFile.
    const NeuronetRun run = readNeuronetRun(input);
    std::optional<TrainingConsole> console;
    if (choices.console) {
      // readFile returns an empty text for a missing file, which would pass for a console without
      // records. The check turns that into status 1; a folder given as FILE ends the same way.
      if (!fs::is_regular_file(*choices.console)) throw Missing{*choices.console};
      console = readTrainingConsole(readFile(*choices.console));
    }
    // Without --console nothing was announced, so the seed is the one from --seed or none.
    const std::optional<std::uint32_t> seed = seedOf(choices, console ? console->seed : std::nullopt);
    return Pictures{{surfacePicture(run.surface), trainingPicture(run, console, seed)}, {}};
  }
  if (program == "centroids") {
    const std::vector<ClusterBlock> clusters = readCentroidsReport(readFile(input));
    const std::size_t dimension = dimensionOf(clusters);
    // The dims count from 0 here, so the larger must stay below the dimension: "3,13" arrives as
    // {2, 12} and needs points of at least 13 coordinates. This can be checked only now, since the
    // dimension comes from the report.
    if (choices.dims && (dimension < 2 || std::max(choices.dims->first, choices.dims->second) >= dimension))
      throw Refusal{"--dims names a coordinate the points do not have: they have " +
                    plural(dimension, "coordinate", "coordinates")};
    return Pictures{{clusterPicture(clusters, choices.dims)}, {}};
  }
  if (program == "gridmap") {
    const GridmapRun run = readGridmapRun(input);
    return Pictures{{claimPicture(claimedLetters(run.takenNodes, run.patterns)),
                     recognitionPicture(run.standard, run.nonStandard)},
                    {}};
  }
  // Reached for a name that matched no branch; run turns it into a refusal with status 2.
  return std::nullopt;
}

// Writes `text` to OUTDIR/<name><extension> and prints the path; false when it cannot.
bool writeSource(const fs::path& outdir, const std::string& name, const char* extension,
                 const std::string& text, std::ostream& out, std::ostream& err) {
  const fs::path path = outdir / (name + extension);
  // Binary mode keeps the line ends as "\n" on Windows as well. An existing file of that name is
  // replaced.
  std::ofstream file(path, std::ios::binary);
  file << text;
  // The flush pushes the buffered text out, so a full disk shows here and not unnoticed in the
  // destructor. A file that could not be opened fails the same test, and the path is printed only
  // after success.
  if (!file.flush()) {
    err << "plots: cannot write " << path.string() << "\n";
    return false;
  }
  out << path.string() << "\n";
  return true;
}

}  // namespace

std::string usageLine() {
  return std::string("usage: plots ") + kPrograms +
         " INPUT OUTDIR [--seed N] [--dims I,J] [--console FILE]\n";
}

std::string helpText() {
  return "Usage: plots [-h] [--version] PROGRAM INPUT OUTDIR [--seed N] [--dims I,J] [--console FILE]\n"
         "\n"
         "Writes the gnuplot and Graphviz sources of the pictures of one program's run.\n"
         "\n"
         "PROGRAM is one of itemsets, infogain, gainratio, probtally, probtally2, centroids, medoids,\n"
         "neuronet and gridmap. INPUT is the program's console output saved to a file (GBK or UTF-8),\n"
         "or for neuronet and gridmap the folder it ran in. Each source goes into OUTDIR (made when\n"
         "missing) as NAME.gp or NAME.dot and its path is printed; plots-draw renders them as NAME.png\n"
         "and NAME.svg (gnuplot NAME.gp draws the PNG, gnuplot -e \"format='svg'\" NAME.gp the SVG). The\n"
         "pictures and what each shows: see plots-draw --help.\n"
         "\n"
         "Exit status: 0 when the sources are written, 1 when INPUT or FILE is missing or a source\n"
         "cannot be written, 2 for a wrong command line or a program without pictures.\n"
         "\n"
         "Examples:\n"
         "  plots medoids medoids.console pictures --seed 4\n"
         "  gnuplot pictures/gainratio.gp\n"
         "\n"
         "Options:\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the program's name and the suite's version and exit\n"
         "  --seed N         gainratio, medoids, neuronet: name seed N in the title (the run's --seed)\n"
         "  --dims I,J       centroids: draw coordinates I and J (from 1) instead of the two that\n"
         "                   separate the clusters most\n"
         "  --console FILE   neuronet: the saved output of the run (with --steps: the largest error\n"
         "                   and the samples updated of each record)\n";
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  std::vector<std::string> operands;
  Choices choices;
  // Refusals and missing files are thrown from any depth below and become exit statuses in the two
  // handlers at the end: 2 with the usage line, 1 without it.
  try {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      // A copy, because the "--seed=4" form is cut down to its name in place below.
      std::string name = arguments[i], value;
      if (name == "-h" || name == "--help" || name == "--version") {
        if (arguments.size() != 1) throw Refusal{name + " stands alone"};
        if (name == "--version")
          out << "plots " << common::suiteVersion() << "\n";
        else
          out << helpText();
        return 0;
      }
      // Anything without two leading dashes is an operand, even "-x"; it then counts towards the
      // three expected. Option values never get here, as they are consumed together with their
      // option.
      if (!name.starts_with("--")) {
        operands.push_back(name);
        continue;
      }
      const std::size_t equals = name.find('=');
      // "--seed=4" splits into "--seed" and "4". "--seed=" leaves the value empty, which each
      // option's own check refuses. Only the first "=" splits, so a file name may contain more of
      // them.
      if (equals != std::string::npos) {
        value = name.substr(equals + 1);
        name.resize(equals);
      } else if (name == "--seed" || name == "--dims" || name == "--console") {
        // Just the three known options take the following argument, whatever it looks like. An
        // unknown option takes none and is refused by name further down.
        if (i + 1 == arguments.size()) throw Refusal{name + " needs a value"};
        value = arguments[++i];
      }
      if (name == "--seed") {
        const auto seed = wholeNumber(value, 10);
        // Ten digits still allow 9999999999, so the range is tested before the cast could cut the
        // value to 32 bits. When an option is repeated, the last one wins.
        if (!seed || *seed > UINT32_MAX) throw Refusal{"--seed needs a whole number from 0 to 4294967295"};
        choices.seed = static_cast<std::uint32_t>(*seed);
      } else if (name == "--dims") {
        choices.dims = parseDims(value);
        if (!choices.dims) throw Refusal{"--dims needs two different coordinates from 1, such as 1,13"};
      } else if (name == "--console") {
        if (value.empty()) throw Refusal{"--console needs a file"};
        choices.console = value;
      } else {
        throw Refusal{"unknown option " + name};
      }
    }
    if (operands.size() != 3) throw Refusal{"PROGRAM INPUT OUTDIR expected"};
    const std::string& program = operands[0];
    const fs::path input = operands[1];
    const fs::path outdir = operands[2];
    // Existence is all that is asked, since INPUT may be a file or a folder depending on the
    // program.
    if (!fs::exists(input)) throw Missing{input};
    // All pictures are built before OUTDIR is touched, so a refused command line leaves no folder
    // or source behind.
    const std::optional<Pictures> pictures = picturesOf(program, input, choices);
    if (!pictures) throw Refusal{"no pictures for " + program};
    // The error code keeps create_directories from throwing. It is not examined: if the folder
    // could not be made, writeSource fails to open its file and reports that path.
    std::error_code error;
    fs::create_directories(outdir, error);
    // The script is given the output path without extension. The first source that cannot be
    // written ends the run with 1; those written before it stay.
    for (const Picture& picture : pictures->scripts)
      if (!writeSource(outdir, picture.name, ".gp", fullScript(picture, (outdir / picture.name).string()),
                       out, err))
        return 1;
    for (const Graph& graph : pictures->graphs)
      if (!writeSource(outdir, graph.name, ".dot", graph.source, out, err)) return 1;
    return 0;
  } catch (const Refusal& refusal) {
    err << "plots: " << refusal.message << "\n" << usageLine();
    return 2;
  } catch (const Missing& missing) {
    err << "plots: " << missing.path.string() << " does not exist\n";
    return 1;
  }
}

}  // namespace plots
