// Reading the recognition figures of gainratio.
#include "gainratio_report.hpp"

#include <string>

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {
namespace {

// The number after `label` when the line is exactly the label and a number.
std::optional<double> labelled(std::string_view line, std::string_view label) {
  // A line with nothing after the label gives no value. The label must start the line, so
  // "recog-right:" does not match "average recog-right:".
  if (!line.starts_with(label) || line.size() == label.size()) return std::nullopt;
  return numberCell(line.substr(label.size()));
}

}  // namespace

GainratioReport readGainratioReport(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  GainratioReport report;
  RecognitionRates average;
  // The count starts at 4, as if a block had just been completed, so the first heading does not
  // report a cut-off.
  int repetitionFigures = 4, averageFigures = 0;  // figures read of the current block
  for (std::string_view line : splitLines(text)) {
    std::optional<double> value;
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. The last test rejects fractions: 2.5 becomes 2 and differs.
    if ((value = labelled(line, text::kRepetitionLabel)) && *value >= 0 && *value <= 1e6 &&
        *value == static_cast<int>(*value)) {
      // A new heading before four figures were counted means that the previous repetition broke
      // off.
      if (repetitionFigures != 4) report.cutOff = true;
      report.repetitions.emplace_back();
      report.repetitions.back().number = static_cast<int>(*value);
      repetitionFigures = 0;
    } else if (report.repetitions.empty()) {
      // Until a heading has been read there is no repetition to fill, and back() on the empty
      // vector would be undefined.
      continue;
    } else if ((value = labelled(line, "recog-right:"))) {
      report.repetitions.back().right = *value, ++repetitionFigures;
    } else if ((value = labelled(line, "recog-worng:"))) {
      // The label must keep this spelling, since it is compared with the report's text letter by
      // letter.
      report.repetitions.back().wrong = *value, ++repetitionFigures;
    } else if ((value = labelled(line, "recog-cannot:"))) {
      report.repetitions.back().cannot = *value, ++repetitionFigures;
    } else if ((value = labelled(line, "nodenumber:"))) {
      report.repetitions.back().nodes = *value, ++repetitionFigures;
    } else if ((value = labelled(line, "average recog-right:"))) {
      average.right = *value, ++averageFigures;
    } else if ((value = labelled(line, "average recog-worng:"))) {
      average.wrong = *value, ++averageFigures;
    } else if ((value = labelled(line, "average recog-cannot:"))) {
      average.cannot = *value, ++averageFigures;
    } else if ((value = labelled(line, "average nodenumber:"))) {
      average.nodes = *value, ++averageFigures;
    } else if ((value = labelled(line, "averagerule:"))) {
      report.averageRules = value;
    }
  }
  // With fewer than four figures the average stays unset, so a missing figure is not taken for a
  // rate of 0.
  if (averageFigures == 4) report.average = average;
  // The loop checks a repetition only when the next heading comes, so the last one is checked
  // here.
  if (repetitionFigures != 4 || !report.average || !report.averageRules) report.cutOff = true;
  return report;
}

}  // namespace plots
