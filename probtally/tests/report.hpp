// Test helpers: the whole report of a weather file's bytes, and of a table run on a table's bytes,
// as UTF-8, with or without their steps.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "common/number_format.hpp"
#include "common/testing/support.hpp"
#include "run.hpp"

namespace probtally::testing {

inline std::string classify(std::string_view fileBytes, bool withSteps = false) {
  std::istringstream file{std::string(fileBytes)};
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  classifyWeatherFile(file, out, common::Steps(withSteps ? &out : nullptr));
  return common::testing::gbkToUtf8(out.str());
}

/// The report of a run on the table `training` (bytes of the file `trainingName`, CSV or ARFF by
/// its name), tested on `test` (named test.csv) when given.
inline std::string classifyTable(std::string_view training, std::string_view trainingName,
                                 const TableOptions& options = {},
                                 std::optional<std::string_view> test = std::nullopt,
                                 bool withSteps = false) {
  std::optional<common::Table> testTable;
  if (test) testTable = common::parseTable(std::string(*test), "test.csv");
  const TableRun run =
      prepareTableRun(common::parseTable(std::string(training), trainingName), std::move(testTable), options);
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  reportTableRun(run, out, common::Steps(withSteps ? &out : nullptr));
  return common::testing::gbkToUtf8(out.str());
}

}  // namespace probtally::testing
