// Console and result-file texts of gridmap (GBK bytes, compiled from texts.cpp), in the order used.
#pragma once

namespace gridmap::text {

// The templates fill each "{}" with the next field, in the order given after them.
extern const char kCannotOpenInput[];  // Can not open input file!\n
extern const char kNode[];             // Node[{}][{}]: row, column (from 1)
extern const char kLetterPasses[];     // {} 迭代{}次！: letter, passes
extern const char kTotalPasses[];      // 整个训练过程共迭代{}次！: the sum of the passes
extern const char kLetterWinner[];     // {}'s winner is Node[{}][{}]: letter, row, column

extern const char kHelpDetails[];  // the body of --help, which names the Chinese folders and files

}  // namespace gridmap::text
