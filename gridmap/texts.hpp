// Console and result-file texts of gridmap (GBK bytes, compiled from texts.cpp), in the order used.
#pragma once

namespace gridmap::text {

extern const char kCannotOpenInput[];  // Can not open input file!\n
extern const char kNodePrefix[];       // Node[
extern const char kIterated[];         // " 迭代", between a letter and its count
extern const char kTimes[];            // 次！ behind a count
extern const char kTotalIterated[];    // 整个训练过程共迭代
extern const char kWinnerIs[];         // 's winner is Node[

extern const char kHelpDetails[];  // the body of --help, which names the Chinese folders and files

}  // namespace gridmap::text
