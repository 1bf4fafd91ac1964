// Reading the PAM report of medoids.
#include "medoids_report.hpp"

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {
namespace {

// Turns the saved console text into a MedoidsReport in one pass over its lines. A heading line
// sets the current block, and the lines after it are read by that block's rule, with readFlag
// serving both medoid blocks. Object names are single capital letters, and the matrix header has
// to come before the rows, since its letters decide which rows are accepted. Lines that fit no
// rule are skipped without an error; the counts compared at the end show up as cutOff instead.
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

// "A       1": the object's letter when its flag is 1.
void readFlag(std::string_view line, std::string& medoids, std::size_t& lines) {
  if (line.size() < 3 || !isLetter(line[0]) || line[1] != ' ') return;
  const std::string_view flag = line.substr(line.find_last_of(' ') + 1);
  if (flag != "0" && flag != "1") return;
  // Flag 0 counts as well, because the caller compares the number of flag lines with the number of
  // objects to notice a block that ends early.
  ++lines;
  if (flag == "1") medoids += line[0];
}

}  // namespace

MedoidsReport readMedoidsReport(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  enum class Block { kNone, kMatrix, kInitial, kFinal, kClusters } block = Block::kNone;
  MedoidsReport report;
  std::size_t initialLines = 0, finalLines = 0;
  for (std::string_view line : splitLines(text)) {
    if (line.starts_with("| ")) continue;
    if (line == text::kMatrixHeading) {
      block = Block::kMatrix;
    } else if (line == text::kInitialMedoidsHeading) {
      block = Block::kInitial;
    } else if (line == text::kFinalMedoidsHeading) {
      block = Block::kFinal;
    } else if (line == text::kClustersHeading) {
      block = Block::kClusters;
    } else if (block == Block::kMatrix) {
      if (line.starts_with(' ') && report.names.empty()) {
        // The header: the letters between blanks.
        for (char c : line)
          if (isLetter(c)) report.names += c;
      } else if (!line.empty() && isLetter(line[0]) && report.distances.size() < report.names.size()) {
        // Rows must come in header order: with names "ABC" and one row stored, only a row starting
        // with B and holding three numbers is taken. If that row is damaged, C is refused too, so
        // distances stays short and cutOff is set.
        std::vector<double> row;
        if (line[0] == report.names[report.distances.size()] && parseNumbers(line.substr(1), " ", row) &&
            row.size() == report.names.size())
          report.distances.push_back(row);
      }
    } else if (block == Block::kInitial) {
      readFlag(line, report.initialMedoids, initialLines);
    } else if (block == Block::kFinal) {
      readFlag(line, report.finalMedoids, finalLines);
    } else if (block == Block::kClusters && line.starts_with('{') && line.ends_with('}')) {
      std::string members;
      // Keeping letters only drops the commas and a backspace before the brace, so "{B,A,E,\b}"
      // gives "BAE".
      for (char c : line.substr(1, line.size() - 2))
        if (isLetter(c)) members += c;
      report.clusters.push_back(members);
    } else if (block == Block::kClusters && line.empty() && !report.clusters.empty()) {
      block = Block::kNone;  // the cluster lines end; what follows is no part of the classic report
    }
  }
  report.seed = announcedSeed(text, "medoids");
  const std::size_t n = report.names.size();
  report.cutOff = n == 0 || report.distances.size() != n || initialLines != n || finalLines != n ||
                  report.clusters.size() != 2;
  return report;
}

}  // namespace plots
