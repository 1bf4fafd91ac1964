// Test helper: the whole report of a weather file's bytes, as UTF-8, with or without its steps.
#pragma once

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

}  // namespace probtally::testing
