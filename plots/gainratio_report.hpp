// Reader for the result lines of gainratio: the recognition rates and tree sizes of each repetition
// and their averages.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace plots {

struct RecognitionRates {
  double right = 0, wrong = 0, cannot = 0;  // shares of the 30 test samples
  double nodes = 0;                         // tree nodes (an average may be a half)
  int number = 0;                           // the repetition's number as printed: "次数:0" is 0
};

struct GainratioReport {
  std::vector<RecognitionRates> repetitions;  // in printed order, "次数:0" first
  std::optional<RecognitionRates> average;    // the "average ..." lines, when all four were printed
  std::optional<double> averageRules;         // "averagerule:"
  bool cutOff = false;                        // a repetition or the averages are incomplete
};

/// Reads the five lines of every repetition ("次数:r", "recog-right:", "recog-worng:",
/// "recog-cannot:", "nodenumber:") and the average lines; the listing of the samples between them,
/// --steps lines and any other line are passed over.
GainratioReport readGainratioReport(std::string_view bytes);

}  // namespace plots
