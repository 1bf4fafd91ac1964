// Console texts of infogain. All of them are ASCII, so this file needs no GBK execution character
// set and the program builds with any compiler.
#include "texts.hpp"

namespace infogain::text {

const char kTreeHeading[] = "the decision tree is :";
const char kTreeSize[] = "tree_size:";
const char kAttributeNotFound[] = "can't find the numth of attribute";
const char kNoTrainingData[] =
    "no training data was given (expected a row of column names, rows of six words, then end)";
const char kTreeTooLarge[] = "the decision tree would grow beyond ";
const char kAtSplitOn[] = " nodes at a split on ";
const char kWhichHas[] = ", which has ";
const char kTooLargeEnd[] = " values in the training set; no tree is printed";

}  // namespace infogain::text
