// itemsets on the fuzzer's bytes as its dialogue, the output going to a sink.
//
// Two kinds of input are skipped because their cost is the true result, not a fault: a transaction
// count far above what the bytes can hold (every prompt up to the end of the input is written),
// and transactions with many distinct items (at a low threshold every subset of such a
// transaction is frequent, 2^n itemsets for n items). Every other input runs twice, with and
// without the steps shown.
#include <set>
#include <sstream>
#include <string>

#include "fuzz_support.hpp"
#include "positive_int.hpp"
#include "run.hpp"

namespace {

constexpr std::int32_t kMostTransactions = 100000;
constexpr std::size_t kMostDistinctItems = 10;

bool withinBounds(const std::string& bytes) {
  std::istringstream words(bytes);
  std::string word;
  std::int32_t count = 0;
  while (count == 0 && words >> word) count = itemsets::parsePositiveInt(word);
  if (count > kMostTransactions) return false;
  for (std::int32_t threshold = 0; threshold == 0 && words >> word;)
    threshold = itemsets::parsePositiveInt(word);
  std::set<std::string> items;
  while (words >> word) {
    if (word == "123") {
      items.clear();
    } else if (items.insert(word).second && items.size() > kMostDistinctItems) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzz::bytes(data, size));
  if (!withinBounds(bytes)) return -1;  // not added to the corpus
  std::istringstream in(bytes);
  fuzz::Sink out;
  itemsets::run(in, out, [](std::istream&, std::ostream&) {});
  std::istringstream again(bytes);
  itemsets::run(
      again, out, [](std::istream&, std::ostream&) {}, common::Steps(&out));
  return 0;
}
