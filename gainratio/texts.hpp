// Console texts of gainratio, in the order they are printed (GBK bytes where Chinese).
#pragma once

namespace gainratio::text {

extern const char kBadSortColumn[];  // sortRows was given a column outside 0 to 5
extern const char kRepetition[];     // number of the repetition
extern const char kRecogRight[];     // share of test rows recognised right
extern const char kRecogWrong[];     // share recognised wrongly
extern const char kRecogCannot[];    // share that no rule matched
extern const char kNodeNumber[];     // nodes of the repetition's tree
extern const char kAverageRight[];
extern const char kAverageWrong[];
extern const char kAverageCannot[];
extern const char kAverageNodes[];
extern const char kAverageRules[];
extern const char kClosing[];

}  // namespace gainratio::text
