// Whole runs: one full training from a fixed seed, its console and all 21 files, and a second run
// with the same seed that must give the same bytes.
#include "run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/testing/support.hpp"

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

}  // namespace
}  // namespace neuronet
