// Reading the trace and surface files of neuronet.
#include "neuronet_report.hpp"

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {

// Reads neuronet's number files and its console output into plain structures. readNeuronetRun
// passes the files of one folder through readSurface and readCommaList, while readTrainingConsole
// works on its own and picks out lines by fixed phrases. Lines that do not match are skipped
// without a report, so damaged input shows only as fewer values or records.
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
    // The position gives the meaning: x1, x2, exact value, estimate. A line with three or five
    // numbers is dropped whole, so the samples after it do not shift.
    if (parseNumbers(line, " \t", row) && row.size() == 4) points.push_back({row[0], row[1], row[2], row[3]});
  }
  return points;
}

TrainingConsole readTrainingConsole(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  TrainingConsole console;
  const std::string_view start = text::kEpochRecordStart, middle = text::kEpochRecordMiddle;
  const std::string_view stoppedStart = text::kStoppedMessageStart, stoppedEnd = text::kStoppedMessageEnd;
  for (std::string_view line : splitLines(text)) {
    if (line == text::kTrainingEnds) {
      console.boundMet = true;
    } else if (line == text::kTrainingStops) {
      // This line tells only that the run stopped, whereas the message matched below also gives
      // the epoch count. stopped can therefore be true while stoppedAfter is empty.
      console.stopped = true;
    } else if (line.starts_with(stoppedStart) && line.ends_with(stoppedEnd)) {
      if (auto n = wholeNumber(
              line.substr(stoppedStart.size(), line.size() - stoppedStart.size() - stoppedEnd.size())))
        console.stopped = true, console.stoppedAfter = *n;
    } else if (line.starts_with(start)) {
      // "| epoch N: U of T samples updated, largest squared error E"
      const std::size_t colon = line.find(": "), of = line.find(" of "), at = line.find(middle);
      // The three marks must all be present and in this order, because the numbers are cut from
      // the stretches between them.
      if (colon == std::string_view::npos || of == std::string_view::npos || at == std::string_view::npos ||
          !(colon < of && of < at))
        continue;
      const auto epoch = wholeNumber(line.substr(start.size(), colon - start.size()));
      const auto updated = wholeNumber(line.substr(colon + 2, of - colon - 2), 9);
      const auto samples = wholeNumber(line.substr(of + 4, at - of - 4), 9);
      std::vector<double> largest;
      // One unreadable field drops the whole record, and exactly one number may follow the middle
      // phrase.
      if (!epoch || !updated || !samples || !parseNumbers(line.substr(at + middle.size()), " ", largest) ||
          largest.size() != 1)
        continue;
      // "epoch 2000: 3 of 4 samples updated, largest squared error 0.02" becomes {2000, 3, 4,
      // 0.02}.
      console.records.push_back(
          {static_cast<double>(*epoch), static_cast<int>(*updated), static_cast<int>(*samples), largest[0]});
    }
  }
  console.seed = announcedSeed(text, "neuronet");
  return console;
}

NeuronetRun readNeuronetRun(const std::filesystem::path& folder) {
  NeuronetRun run;
  run.surface = readSurface(readFile(folder / "Array.txt"));
  run.epochs = readCommaList(readFile(folder / "Out_count.txt"));
  run.errors = readCommaList(readFile(folder / "Error.txt"));
  // The order here is the order of the columns and of the key in trainingPicture, and the name is
  // both the title and the file name without ".txt". Each list is read by itself and may differ in
  // length from epochs.
  for (const char* name : {"W[2][0][0]", "W[2][1][1]", "W[1][0][0]", "W[1][1][0]", "W[3][0][1]"})
    run.weights.push_back({name, readCommaList(readFile(folder / (std::string(name) + ".txt")))});
  return run;
}

}  // namespace plots
