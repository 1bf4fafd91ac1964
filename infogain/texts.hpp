// Every console text of infogain, in the order they are printed.
#pragma once

namespace infogain::text {

extern const char kTreeHeading[];
extern const char kTreeSize[];
extern const char kAttributeNotFound[];  // standard error
extern const char kNoTrainingData[];     // standard error
// standard error: kTreeTooLarge, the limit, kAtSplitOn, the attribute, kWhichHas, its value
// count, kTooLargeEnd
extern const char kTreeTooLarge[];
extern const char kAtSplitOn[];
extern const char kWhichHas[];
extern const char kTooLargeEnd[];

}  // namespace infogain::text
