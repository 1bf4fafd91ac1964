// itemsets on the fuzzer's bytes as a basket file (plain, or ARFF when the first byte is odd):
// the report and its association rules at support 2, the output going to a sink.
//
// Inputs with baskets of many distinct items are skipped, as for the dialogue: every subset of
// such a basket may be frequent (2^n itemsets for n items), a cost that is the true result.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "basket_run.hpp"
#include "common/testing/support.hpp"
#include "fuzz_support.hpp"

namespace {

constexpr std::size_t kMostDistinctItems = 10;

// Whether no line holds more than kMostDistinctItems words between commas and blanks (quotes
// only join words, so this counts at least as many items as the reader finds).
bool withinBounds(const std::string& bytes) {
  std::istringstream lines(bytes);
  std::size_t attributes = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("@attribute") || line.starts_with("@ATTRIBUTE")) ++attributes;
    std::set<std::string> words;
    std::string word;
    for (const char c : line + ",") {
      if (c == ',' || c == ' ' || c == '\t' || c == '\r') {
        if (!word.empty()) words.insert(word);
        word.clear();
      } else {
        word += c;
      }
    }
    if (words.size() > kMostDistinctItems) return false;
  }
  return attributes <= kMostDistinctItems;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const std::string bytes(fuzz::bytes(data + 1, size - 1));
  if (!withinBounds(bytes)) return -1;  // not added to the corpus
  const std::filesystem::path file = fuzz::freshWorkingFolder() / ((data[0] & 1) != 0 ? "b.arff" : "b.txt");
  common::testing::writeFile(file, bytes);
  itemsets::BasketRequest request;
  request.file = file;
  request.support = *itemsets::parseSupport("2");
  request.supportText = "2";
  request.minConfidence = itemsets::parseConfidence("0.5");
  request.confidenceText = "0.5";
  request.maxRules = 1000;
  fuzz::Sink out, err;
  itemsets::runBaskets(request, out, err);
  itemsets::runBaskets(request, out, err, common::Steps(&out));
  return 0;
}
