// Whole runs: one full training from a fixed seed, its console and all 21 files, and a second run
// with the same seed that must give the same bytes; runs bounded by an epoch limit, seeded by the
// clock or by --seed, and with the step lines.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "bp_network.hpp"
#include "common/number_format.hpp"
#include "common/program.hpp"
#include "common/testing/support.hpp"
#include "help.hpp"

namespace neuronet {
namespace {

namespace fs = std::filesystem;
using common::testing::gbkToUtf8;
using common::testing::readFile;
using common::testing::TempDir;

// A seed that meets the stop rule after about 155,000 epochs (many seeds need 200,000 or more).
constexpr std::uint32_t kSeed = 1766000003u;

// Epoch 1000 of kSeed, from tests/reference/train_reference.py (see bp_network_test.cpp).
const char kReferenceError[] = "0.000179967";
const char kReferenceWeights[] =
    "W[1][0][0]=1.75404  W[1][0][1]=3.13258  W[1][0][2]=3.12772  W[1][1][0]=-2.44236  "
    "W[1][1][1]=0.151679  W[1][1][2]=-0.358091  W[1][2][0]=3.31743  W[1][2][1]=0.855517  "
    "W[1][2][2]=0.233764  W[1][3][0]=-0.130457  W[1][3][1]=2.61724  W[1][3][2]=2.51927  "
    "W[2][0][0]=2.61063  W[2][0][1]=1.32361  W[2][0][2]=-2.29003  W[2][0][3]=2.22551  "
    "W[2][0][4]=1.754  W[2][1][0]=1.58005  W[2][1][1]=1.70915  W[2][1][2]=-1.31944  "
    "W[2][1][3]=1.03568  W[2][1][4]=1.14995  W[2][2][0]=1.45674  W[2][2][1]=1.03472  "
    "W[2][2][2]=-0.963463  W[2][2][3]=0.664033  W[2][2][4]=1.03024  W[2][3][0]=2.57401  "
    "W[2][3][1]=2.56712  W[2][3][2]=-1.12015  W[2][3][3]=1.49511  W[2][3][4]=0.315825  "
    "W[3][0][0]=3.57275  W[3][0][1]=1.62273  W[3][0][2]=1.08215  W[3][0][3]=1.25694  "
    "W[3][0][4]=4.43104  W[3][1][0]=2.44962  W[3][1][1]=2.26119  W[3][1][2]=1.29851  "
    "W[3][1][3]=4.2522  W[3][1][4]=2.58015  W[4][0][0]=5.25168  W[4][0][1]=6.34616  "
    "W[4][0][2]=7.16116  ";

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Values each followed by `separator`: the values, after checking that the text ends with one.
std::vector<std::string> terminated(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts = split(text, separator);
  EXPECT_EQ(parts.back(), "") << "not ended by the separator";
  parts.pop_back();
  return parts;
}

double number(const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: '" << text << "'";
  return value;
}

struct Outcome {
  explicit Outcome(std::uint32_t seed) {
    std::ostringstream out;
    status = run(out, seed, dir.path());
    console = out.str();
    for (const auto& entry : fs::directory_iterator(dir.path()))
      files[entry.path().filename().string()] = common::testing::readTextFile(entry.path());
  }
  TempDir dir;
  int status = -1;
  std::string console;
  std::map<std::string, std::string> files;
};

// One full training is the suite's longest test, so a single test runs it and checks everything
// on its output; each check below is one aspect of that output.
const Outcome* first = nullptr;
const std::string& file(const std::string& name) { return first->files.at(name); }

void checkFileSet() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : first->files) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"All_W.txt",      "Array.txt",      "Error.txt",      "Out_Exp.txt",
                                      "Out_Net.txt",    "Out_count.txt",  "Out_x1.txt",     "Out_x2.txt",
                                      "Q_End.txt",      "W[1][0][0].txt", "W[1][1][0].txt", "W[2][0][0].txt",
                                      "W[2][1][1].txt", "W[3][0][1].txt", "W_End.txt",      "result1.txt",
                                      "result2.txt",    "x1.txt",         "x11.txt",        "x2.txt",
                                      "x22.txt"}));
  EXPECT_EQ(first->status, 0);
  EXPECT_EQ(file("Q_End.txt"), "");
}

void checkConsole() {
  std::vector<std::string> lines = terminated(gbkToUtf8(first->console), "\n");
  size_t progress = 0;
  while (progress < lines.size() && lines[progress].find("      ") != std::string::npos) {
    std::vector<std::string> parts = split(lines[progress], "      ");
    ASSERT_EQ(parts.size(), 2u) << lines[progress];
    EXPECT_EQ(parts[0], std::to_string((progress + 1) * 1000));
    EXPECT_GT(number(parts[1]), 0);
    ++progress;
  }
  ASSERT_GE(progress, 100u);
  EXPECT_EQ(lines[0], std::string("1000      ") + kReferenceError);

  // Final error, heading, 11 neuron lines, two empty lines.
  ASSERT_EQ(lines.size(), progress + 1 + 1 + 11 + 2);
  EXPECT_LT(number(lines[progress]), 0.0001);
  EXPECT_EQ(lines[progress + 1], "训练后的权系数");
  const size_t counts[] = {3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 3};
  std::string listed;
  for (size_t n = 0; n < 11; ++n) {
    std::vector<std::string> values = terminated(lines[progress + 2 + n], "          ");
    EXPECT_EQ(values.size(), counts[n]) << "neuron line " << n;
    for (const std::string& value : values) listed += value + ",";
  }
  EXPECT_EQ(lines[progress + 13], "");
  EXPECT_EQ(lines[progress + 14], "");
  EXPECT_EQ(listed, file("W_End.txt"));  // the same 45 weights, written the same way
}

void checkTraceFiles() {
  std::vector<std::string> lines = split(first->console, "\n");
  std::vector<std::string> epochs = terminated(file("Out_count.txt"), ",");
  std::vector<std::string> errors = terminated(file("Error.txt"), ",");
  ASSERT_GE(epochs.size(), 100u);
  ASSERT_EQ(errors.size(), epochs.size());
  for (size_t r = 0; r < epochs.size(); ++r) {
    EXPECT_EQ(epochs[r], std::to_string((r + 1) * 1000));
    EXPECT_EQ(lines[r], epochs[r] + "      " + errors[r]);  // as on the console
  }

  // All_W: one line of 45 entries per record, then an empty line.
  std::vector<std::string> records = terminated(file("All_W.txt"), "\n\n");
  ASSERT_EQ(records.size(), epochs.size());
  EXPECT_EQ(records[0], kReferenceWeights);
  struct {
    const char* name;
    const char* entry;
  } singles[] = {{"W[2][0][0].txt", "W[2][0][0]"},
                 {"W[2][1][1].txt", "W[2][1][1]"},
                 {"W[1][0][0].txt", "W[1][0][0]"},
                 {"W[1][1][0].txt", "W[1][1][0]"},
                 {"W[3][0][1].txt", "W[3][0][1]"}};
  for (const auto& single : singles) {
    SCOPED_TRACE(single.name);
    std::vector<std::string> values = terminated(file(single.name), ",");
    ASSERT_EQ(values.size(), records.size());
    for (size_t r = 0; r < records.size(); ++r) {
      std::string key = std::string(single.entry) + "=";
      size_t at = records[r].find(key);
      ASSERT_NE(at, std::string::npos);
      at += key.size();
      EXPECT_EQ(records[r].substr(at, records[r].find("  ", at) - at), values[r]);
    }
  }
  for (const std::string& record : records) {
    std::vector<std::string> entries = terminated(record, "  ");
    ASSERT_EQ(entries.size(), 45u);
    EXPECT_EQ(entries[44].substr(0, 11), "W[4][0][2]=");
  }
  for (const char* name :
       {"Error.txt", "Out_count.txt", "W[2][0][0].txt", "Out_Net.txt", "Out_Exp.txt", "W_End.txt"})
    EXPECT_EQ(file(name).find('\n'), std::string::npos) << name << " has a line end";
}

void checkEstimates() {
  // The grid and the exact values do not depend on the weights: they are those of the reference
  // files of a network with zero weights.
  const fs::path zero = fs::path(NEURONET_TEST_DATA) / "golden" / "zero_weights";
  for (const char* name :
       {"Out_x1.txt", "Out_x2.txt", "Out_Exp.txt", "x1.txt", "x2.txt", "x11.txt", "x22.txt"})
    EXPECT_EQ(file(name), readFile(zero / name)) << name;

  std::vector<std::string> rows = terminated(file("Array.txt"), "\n");
  std::vector<std::string> zeroRows = terminated(readFile(zero / "Array.txt"), "\n");
  ASSERT_EQ(rows.size(), 441u);
  std::vector<std::string> estimates = terminated(file("Out_Net.txt"), ",");
  ASSERT_EQ(estimates.size(), 441u);
  std::string rowMajor, columnMajor;
  for (size_t s = 0; s < rows.size(); ++s) {
    std::vector<std::string> fields = terminated(rows[s], "         ");
    ASSERT_EQ(fields.size(), 4u) << rows[s];
    std::vector<std::string> zeroFields = terminated(zeroRows[s], "         ");
    for (int f = 0; f < 3; ++f) EXPECT_EQ(fields[f], zeroFields[f]);  // x1, x2 and F
    EXPECT_EQ(fields[3], estimates[s]);
    // |o - t| < 0.01 for every sample, so |N - F| < 0.03; the printed six digits add 1e-5 at most.
    EXPECT_LT(std::fabs(number(fields[3]) - number(fields[2])), 0.03 + 1e-5) << rows[s];
    rowMajor += estimates[s] + ",";
    if (s % 21 == 20) rowMajor += "\n";
  }
  for (size_t j = 0; j < 21; ++j) {
    for (size_t i = 0; i < 21; ++i) columnMajor += estimates[i * 21 + j] + ",";
    columnMajor += "\n";
  }
  EXPECT_EQ(file("result1.txt"), rowMajor);
  EXPECT_EQ(file("result2.txt"), columnMajor);
}

TEST(FullRun, TrainsToTheBoundAndWritesEveryOutput) {
#ifdef SUITE_SANITIZED
  GTEST_SKIP() << "two full trainings take minutes in the sanitizer build";
#endif
  Outcome outcome(kSeed);
  first = &outcome;
  {
    SCOPED_TRACE("the files written");
    checkFileSet();
  }
  {
    SCOPED_TRACE("the console");
    checkConsole();
  }
  {
    SCOPED_TRACE("the trace files");
    checkTraceFiles();
  }
  {
    SCOPED_TRACE("the result files");
    checkEstimates();
  }
  // A second run with the same seed gives the same bytes everywhere.
  Outcome second(kSeed);
  EXPECT_EQ(second.console, outcome.console);
  EXPECT_EQ(second.files, outcome.files);
  first = nullptr;
}

// A run as the program's body performs it after reading `args`, in a fresh working folder.
struct OptionRun {
  explicit OptionRun(const std::vector<std::string>& args) {
    common::testing::WorkingFolder folder;
    const common::CommandLine line = common::parseCommandLine(args, kProgramInfo);
    const auto* options = std::get_if<common::Options>(&line);
    EXPECT_NE(options, nullptr) << "the command line is refused";
    if (options == nullptr) return;
    std::istringstream in;
    std::ostringstream out, err;
    common::Console streams{in, out, err};
    status = runOnConsole(streams, *options);
    console = out.str();
    errors = err.str();
    files = common::testing::filesBelow(folder.path());
  }
  int status = -1;
  std::string console, errors;
  std::map<fs::path, std::string> files;
};

// The weights after `epochs` epochs of the plain loop, written out here, as W_End.txt lists them.
std::string weightsAfter(std::uint32_t seed, int epochs) {
  BpNetwork network(seed);
  for (int epoch = 0; epoch < epochs; ++epoch)
    for (int i = 0; i < kGridSize; ++i)
      for (int j = 0; j < kGridSize; ++j) network.trainSample(i, j);
  std::ostringstream list;
  common::useDefaultNumberFormat(list);
  forEachWeight(network, [&](int, int, int, double value) { list << value << ','; });
  return list.str();
}

std::vector<std::string> withoutSteps(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : split(text, "\n"))
    if (!line.starts_with("| ")) lines.push_back(line);
  return lines;
}

TEST(EpochLimit, EndsAsANormalRunAndSaysTheBoundWasNotMet) {
  OptionRun limited({"--seed", std::to_string(kSeed), "--max-epochs", "3000"});
  EXPECT_EQ(limited.status, 0);
  EXPECT_EQ(limited.errors, "neuronet: stopped after 3000 epochs; the error bound was not met\n");
  ASSERT_EQ(limited.files.size(), 21u);
  EXPECT_EQ(limited.files.at("Out_count.txt"), "1000,2000,3000,");
  EXPECT_EQ(limited.files.at("Q_End.txt"), "");
  EXPECT_EQ(limited.files.at("W_End.txt"), weightsAfter(kSeed, 3000));

  // Three records, the first that of the reference; then the final error line, which repeats the
  // error of epoch 3000, the listing and its two empty lines.
  std::vector<std::string> lines = terminated(gbkToUtf8(limited.console), "\n");
  ASSERT_EQ(lines.size(), 3 + 1 + 1 + 11 + 2u);
  EXPECT_EQ(lines[0], std::string("1000      ") + kReferenceError);
  EXPECT_EQ(lines[1].substr(0, 10), "2000      ");
  EXPECT_EQ(lines[2], "3000      " + lines[3]);
  EXPECT_EQ(terminated(limited.files.at("Error.txt"), ",").back(), lines[3]);
  EXPECT_EQ(lines[4], "训练后的权系数");
}

TEST(EpochLimit, TheStopLineCountsTheEpochsInWords) {
  // kSeed meets the bound only in epoch 155,007, so both runs end at their limit.
  const struct {
    const char* limit;
    const char* errors;
  } cases[] = {
      {"1", "neuronet: stopped after 1 epoch; the error bound was not met\n"},
      {"2", "neuronet: stopped after 2 epochs; the error bound was not met\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    OptionRun limited({"--seed", std::to_string(kSeed), "--max-epochs", c.limit});
    EXPECT_EQ(limited.status, 0);
    EXPECT_EQ(limited.errors, c.errors);
  }
}

TEST(EpochLimit, ZeroIsRefusedByTheCommandLine) {
  // 0 would mean no limit at all; the golden run max_epochs_zero shows that nothing is written.
  const common::CommandLine line =
      common::parseCommandLine({"--seed", "1", "--max-epochs", "0"}, kProgramInfo);
  const auto* error = std::get_if<common::UsageError>(&line);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, "--max-epochs needs a whole number from 1 to 9223372036854775807");
}

TEST(Seed, AClockSeededRunIsRepeatedByTheSeedItNames) {
  OptionRun clock({"--max-epochs", "1000"});
  // "neuronet: seed S (repeat with --seed S)", then the stop line.
  const std::vector<std::string> lines = terminated(clock.errors, "\n");
  ASSERT_EQ(lines.size(), 2u) << clock.errors;
  const std::string prefix = "neuronet: seed ";
  ASSERT_EQ(lines[0].substr(0, prefix.size()), prefix);
  const std::string seed = lines[0].substr(prefix.size(), lines[0].find(' ', prefix.size()) - prefix.size());
  EXPECT_EQ(lines[0], prefix + seed + " (repeat with --seed " + seed + ")");

  OptionRun again({"--max-epochs", "1000", "--seed", seed});
  EXPECT_EQ(again.errors, lines[1] + "\n");  // no seed line
  EXPECT_EQ(again.console, clock.console);
  EXPECT_EQ(again.files, clock.files);
  EXPECT_EQ(again.files.at("W_End.txt"), weightsAfter(static_cast<std::uint32_t>(std::stoul(seed)), 1000));
}

TEST(Steps, RemovingTheStepLinesGivesThePlainRun) {
  const std::string seed = std::to_string(kSeed);
  OptionRun plain({"--seed", seed, "--max-epochs", "2000"});
  OptionRun steps({"--seed", seed, "--max-epochs", "2000", "--steps"});
  EXPECT_EQ(withoutSteps(steps.console), split(plain.console, "\n"));
  EXPECT_EQ(steps.files, plain.files);
  EXPECT_EQ(steps.errors, plain.errors);

  // Each record's step line follows it, with the counts of the plain loop written out here; the
  // end says why training stopped.
  BpNetwork network(kSeed);
  std::vector<std::string> expected;
  for (int epoch = 1; epoch <= 2000; ++epoch) {
    int updated = 0;
    double largest = 0;
    for (int i = 0; i < kGridSize; ++i)
      for (int j = 0; j < kGridSize; ++j) {
        const double e = network.trainSample(i, j);
        if (e >= network.errorBound) ++updated;
        largest = std::max(largest, e);
      }
    if (epoch % 1000 != 0) continue;
    std::ostringstream line;
    common::useDefaultNumberFormat(line);
    line << "| epoch " << epoch << ": " << updated << " of 441 samples updated, largest squared error "
         << largest;
    expected.push_back(line.str());
  }
  expected.push_back("| the epoch limit is reached: training stops");
  std::vector<std::string> lines = split(steps.console, "\n"), stepLines;
  for (const std::string& line : lines)
    if (line.starts_with("| ")) stepLines.push_back(line);
  EXPECT_EQ(stepLines, expected);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], expected[0]);  // after the record of epoch 1000
  EXPECT_EQ(lines[3], expected[1]);  // after that of epoch 2000
}

}  // namespace
}  // namespace neuronet
