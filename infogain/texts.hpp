// Every console text of infogain, in the order they are printed.
#pragma once

namespace infogain::text {

extern const char kTreeHeading[];
extern const char kTreeSize[];
extern const char kAttributeNotFound[];  // standard error
extern const char kNoTrainingData[];     // standard error

}  // namespace infogain::text
