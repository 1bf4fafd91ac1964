// A run of itemsets on a basket file: the report without prompts, and the association rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>

#include "common/program.hpp"
#include "common/steps.hpp"
#include "thresholds.hpp"

namespace itemsets {

/// What a basket run is asked for.
struct BasketRequest {
  std::filesystem::path file;
  SupportThreshold support;
  std::string supportText;                    // as written, for the report
  std::optional<ExactDecimal> minConfidence;  // rules only when given
  std::string confidenceText;
  std::uint64_t maxRules = std::numeric_limits<std::uint64_t>::max();
};

/// The basket run the options ask for (--baskets FILE --support S [--rules C] [--max-rules N]), or
/// nothing for the dialogue. Throws common::UsageProblem for options that need others.
std::optional<BasketRequest> basketRequest(const common::Options& options);

/// Reads the basket file and writes the report: the baskets read and the minimum support count
/// used, then the levels and the final list exactly as the dialogue prints them for the same
/// baskets and count, then, when asked for, the rules (rule_report.hpp). No prompt, no wait for a
/// key. `err` gets the hint of many itemsets and, for a file that cannot be used, one line naming
/// its line; nothing is mined then. Returns the exit status: 0, or 1 for such a file.
int runBaskets(const BasketRequest& request, std::ostream& out, std::ostream& err, common::Steps steps = {});

}  // namespace itemsets
