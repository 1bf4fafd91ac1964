// Console texts of infogain. All of them are ASCII, so this file needs no GBK execution character
// set and the program builds with any compiler.
#include "texts.hpp"

namespace infogain::text {

const char kMissingAttributeWarning[] =
    "infogain: warning: no attribute column is titled {} (the column names must include Outlook, "
    "Temperature, Humidity and Wind)";
const char kUnknownClassWarning[] =
    "infogain: warning: line {}: the class {} is neither yes nor no; it counts as not yes";
const char kNoSamplesWarning[] =
    "infogain: warning: the table holds only its column-names row, no samples; the tree is a single leaf";

const char kTreeHeading[] = "the decision tree is :";
const char kTreeSize[] = "tree_size:";
const char kAttributeNotFound[] = "can't find the numth of attribute";
const char kNoTrainingData[] =
    "no training data was given (expected a row of column names, rows of six words, then end)";
const char kTreeTooLarge[] =
    "the decision tree would grow beyond {} nodes at a split on {}, which has {} values in the training "
    "set; no tree is printed";

const char kNeedsData[] = "{} needs --data FILE";
const char kIgnoredClass[] = "{}: --ignore leaves out the class column {}";
const char kProgramPrefix[] = "infogain: ";

}  // namespace infogain::text
