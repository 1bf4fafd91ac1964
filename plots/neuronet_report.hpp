// Reader for the files neuronet leaves in the folder it ran in: the sampled surface, the training
// error and the traced weights.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plots {

/// One sample of neuronet's Array.txt: inputs, exact value, network estimate.
struct SurfacePoint {
  double x1 = 0, x2 = 0, exact = 0, estimate = 0;
};

/// One traced weight: its file's name without ".txt" ("W[2][0][0]") and its values by epoch.
struct Trace {
  std::string title;
  std::vector<double> values;
};

struct NeuronetRun {
  std::vector<SurfacePoint> surface;  // Array.txt
  std::vector<double> epochs;         // Out_count.txt: every 1000th epoch
  std::vector<double> errors;         // Error.txt: the error at each of them
  std::vector<Trace> weights;         // the five traced weights, in the order of the picture's key
};

/// One progress record of a --steps run: "| epoch N: U of T samples updated, largest squared
/// error E".
struct EpochRecord {
  double epoch = 0;
  int updated = 0, samples = 0;
  double largest = 0;
  bool operator==(const EpochRecord&) const = default;
};

/// What neuronet's saved console output tells beyond the files: the --steps records, how the
/// training ended, and the seed of a clock-seeded run (standard error saved with 2>&1).
struct TrainingConsole {
  std::vector<EpochRecord> records;
  bool boundMet = false;                      // "| every sample below the bound: training ends"
  bool stopped = false;                       // stopped by --max-epochs
  std::optional<std::uint64_t> stoppedAfter;  // N of "neuronet: stopped after N epochs; ..."
  std::optional<std::uint32_t> seed;          // "neuronet: seed S (repeat with --seed S)"
};

/// Reads the lines above from a console report in GBK or UTF-8; every other line is passed over.
TrainingConsole readTrainingConsole(std::string_view bytes);

/// Every number of a comma-terminated list, in order, over any number of lines: "1000,2000," and
/// the unterminated one-line trace files of neuronet alike. Empty cells are skipped.
std::vector<double> readCommaList(std::string_view text);

/// Array.txt: one sample per line, four numbers separated by blanks. Lines that do not hold four
/// numbers are skipped.
std::vector<SurfacePoint> readSurface(std::string_view text);

/// Reads the run's files in `folder`; a missing file reads as one without records.
NeuronetRun readNeuronetRun(const std::filesystem::path& folder);

}  // namespace plots
