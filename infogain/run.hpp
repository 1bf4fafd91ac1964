// One whole run of infogain: the training rows read, the tree grown and printed; and the program's
// entry under common::runProgram.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "common/program.hpp"
#include "common/steps.hpp"
#include "id3_tree.hpp"
#include "training_set.hpp"

namespace infogain {

/// Grows the ID3 tree of `set`, as a reader made it (row 0 the column names, no value lists yet),
/// and writes it with its node count to `out`, with each node's working on `steps` as the tree
/// grows; warnings and messages go to `err` (a column-names row without samples is warned of). A
/// set without a column-names row is reported on `err` and grows no tree (status 0, as the classic
/// run has it); a tree that would pass `maxNodes` nodes (at least 1) is refused on `err`, prints
/// nothing on `out` but the steps so far, and gives status 1. Returns the exit status.
int growAndPrintTree(TrainingSet set, std::ostream& out, std::ostream& err, const common::Steps& steps = {},
                     std::size_t maxNodes = kMaxTreeNodes);

/// Reads the training rows from `in` (readTrainingRows) and grows and prints their tree.
int run(std::istream& in, std::ostream& out, std::ostream& err, const common::Steps& steps = {},
        std::size_t maxNodes = kMaxTreeNodes);

/// The program under common::runProgram: the run on the console, with its steps for --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace infogain
