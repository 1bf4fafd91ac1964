// Console texts of infogain. All of them are ASCII, so this file needs no GBK execution character
// set and the program builds with any compiler.
#include "texts.hpp"

namespace infogain::text {

const char kMissingAttributeWarning[] =
    "warning: no attribute column is titled {} (the column names must include Outlook, Temperature, "
    "Humidity and Wind)";
const char kUnknownClassWarning[] =
    "warning: line {}: the class {} is neither yes nor no; it counts as not yes";

const char kTreeHeading[] = "the decision tree is :";
const char kTreeSize[] = "tree_size:";
const char kAttributeNotFound[] = "can't find the numth of attribute";
const char kNoTrainingData[] =
    "no training data was given (expected a row of column names, rows of six words, then end)";
const char kTreeTooLarge[] =
    "the decision tree would grow beyond {} nodes at a split on {}, which has {} values in the training "
    "set; no tree is printed";

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> fields) {
  std::string result;
  auto field = fields.begin();
  for (std::size_t from = 0;;) {
    const std::size_t slot = field == fields.end() ? std::string_view::npos : pattern.find("{}", from);
    if (slot == std::string_view::npos) return result.append(pattern.substr(from));
    result.append(pattern.substr(from, slot - from)).append(*field++);
    from = slot + 2;
  }
}

}  // namespace infogain::text
