// One whole run of infogain, as main does it.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "common/steps.hpp"
#include "id3_tree.hpp"

namespace infogain {

/// Reads the training rows from `in`, grows the ID3 tree and writes it with its node count to
/// `out`, with each node's working on `steps` as the tree grows; warnings and messages go to `err`.
/// Input without a column-names row is reported on `err` and grows no tree; so is a tree that would
/// pass `maxNodes` nodes (at least 1), which prints nothing on `out` but the steps so far. Always
/// returns 0, the exit status.
int run(std::istream& in, std::ostream& out, std::ostream& err, const common::Steps& steps = {},
        std::size_t maxNodes = kMaxTreeNodes);

}  // namespace infogain
