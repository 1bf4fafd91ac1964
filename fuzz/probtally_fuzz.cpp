// probtally's whole naive Bayes report of one weather file's bytes, the output going to a sink.
//
// Inputs whose report is large by its nature are skipped: every record's line lists the posterior
// of every class (records x classes), and each of them looks up one key per attribute and class.
// An 8 KB file of distinct classes has a 112 MB report; its cost is the true result, not a fault.
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "common/number_format.hpp"
#include "fuzz_support.hpp"
#include "run.hpp"
#include "weather_records.hpp"

namespace {

constexpr std::size_t kMostLookups = 200000;  // records x classes x columns

bool withinBounds(const std::string& bytes) {
  std::istringstream file(bytes);
  fuzz::Sink echo;
  probtally::WeatherRecords records;
  if (!probtally::readWeatherRecords(file, echo, records).empty()) return true;  // only echoed
  std::set<std::string_view> classes;
  for (std::size_t r = 1; r < records.size(); ++r) classes.insert(records[r].back());
  const std::size_t columns = records.front().size();
  return (records.size() - 1) * classes.size() * columns <= kMostLookups;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzz::bytes(data, size));
  if (!withinBounds(bytes)) return -1;  // not added to the corpus
  std::istringstream file(bytes);
  fuzz::Sink out;
  common::useDefaultNumberFormat(out);
  probtally::classifyWeatherFile(file, out);
  return 0;
}
