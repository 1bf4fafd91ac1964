// Inputs, expected texts and the whole-run helper shared by infogain's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/steps.hpp"
#include "common/testing/support.hpp"
#include "id3_tree.hpp"
#include "run.hpp"

namespace infogain::fixtures {

// A column-names row with the four attributes in their usual columns.
inline const std::string kNames = "id Outlook Temperature Humidity Wind class\n";

inline const std::string kNoData =
    "no training data was given (expected a row of column names, rows of six words, then end)\n";
inline const std::string kNotFound = "can't find the numth of attribute\n";

// The 14-day play-tennis table (9 yes, 5 no), as a user types it.
inline const std::string kPlayTennis =
    "Day Outlook Temperature Humidity Wind PlayTennis\n"
    "1 sunny hot high weak no\n2 sunny hot high strong no\n3 overcast hot high weak yes\n"
    "4 rain mild high weak yes\n5 rain cool normal weak yes\n6 rain cool normal strong no\n"
    "7 overcast cool normal strong yes\n8 sunny mild high weak no\n9 sunny cool normal weak yes\n"
    "10 rain mild normal weak yes\n11 sunny mild normal strong yes\n"
    "12 overcast mild high strong yes\n13 overcast hot normal weak yes\n14 rain mild high strong no\n"
    "end\n";

// The whole standard output for a tree outline of `size` nodes.
inline std::string tree(const std::string& outline, int size) {
  return "the decision tree is :\n" + outline + "\ntree_size:" + std::to_string(size) + "\n";
}

// The textbook's tree of the play-tennis table.
inline const std::string kTextbookTree = tree(
    "Outlook\n"
    "\tsunny\n\t\tHumidity\n\t\thigh\n\t\t\tno\n\t\tnormal\n\t\t\tyes\n"
    "\tovercast\n\t\tyes\n"
    "\train\n\t\tWind\n\t\tweak\n\t\t\tyes\n\t\tstrong\n\t\t\tno\n",
    8);

// The warnings on standard error for an attribute the column names lack and for a class word
// other than yes and no.
inline std::string missingAttribute(const std::string& attribute) {
  return "infogain: warning: no attribute column is titled " + attribute +
         " (the column names must include Outlook, Temperature, Humidity and Wind)\n";
}
inline std::string unknownClass(int line, const std::string& word) {
  return "infogain: warning: line " + std::to_string(line) + ": the class " + word +
         " is neither yes nor no; it counts as not yes\n";
}
// The warning for a column-names row without samples.
inline const std::string kNoSamples =
    "infogain: warning: the table holds only its column-names row, no samples; the tree is a single leaf\n";

struct Result {
  int status;
  std::string out, err;
};

// One whole run in a private working folder, which must stay empty: infogain writes no files.
// With `showSteps` the steps go into standard output, as main sends them.
inline Result runOn(const std::string& input, std::size_t maxNodes = kMaxTreeNodes, bool showSteps = false) {
  const common::testing::WorkingFolder folder;
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = run(in, out, err, common::Steps(showSteps ? &out : nullptr), maxNodes);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  return {status, out.str(), err.str()};
}

// A row of a run table: what the program must print and warn for `input`, always with status 0.
struct RunCase {
  std::string what, input, out, err;
};

inline void expectRuns(const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runOn(c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, 0);
  }
}

}  // namespace infogain::fixtures
