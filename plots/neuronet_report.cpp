// Reading the trace and surface files of neuronet.
#include "neuronet_report.hpp"

#include "saved_text.hpp"

namespace plots {

std::vector<double> readCommaList(std::string_view text) {
  std::vector<double> values;
  for (std::string_view line : splitLines(text)) {
    std::vector<double> row;
    if (parseNumbers(line, ", \t", row)) values.insert(values.end(), row.begin(), row.end());
  }
  return values;
}

std::vector<SurfacePoint> readSurface(std::string_view text) {
  std::vector<SurfacePoint> points;
  for (std::string_view line : splitLines(text)) {
    std::vector<double> row;
    if (parseNumbers(line, " \t", row) && row.size() == 4) points.push_back({row[0], row[1], row[2], row[3]});
  }
  return points;
}

NeuronetRun readNeuronetRun(const std::filesystem::path& folder) {
  NeuronetRun run;
  run.surface = readSurface(readFile(folder / "Array.txt"));
  run.epochs = readCommaList(readFile(folder / "Out_count.txt"));
  run.errors = readCommaList(readFile(folder / "Error.txt"));
  for (const char* name : {"W[2][0][0]", "W[2][1][1]", "W[1][0][0]", "W[1][1][0]", "W[3][0][1]"})
    run.weights.push_back({name, readCommaList(readFile(folder / (std::string(name) + ".txt")))});
  return run;
}

}  // namespace plots
