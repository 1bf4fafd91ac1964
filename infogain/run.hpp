// One whole run of infogain, as main does it.
#pragma once

#include <cstddef>
#include <iosfwd>

namespace infogain {

/// Reads the training rows from `in`, grows the ID3 tree and writes it with its node count to
/// `out`; messages go to `err`. Input without a column-names row is reported on `err` and grows no
/// tree; so is a tree that would pass `maxNodes` nodes (at least 1; kMaxTreeNodes by default),
/// which prints nothing on `out`. Always returns 0, the exit status.
int run(std::istream& in, std::ostream& out, std::ostream& err);
int run(std::istream& in, std::ostream& out, std::ostream& err, std::size_t maxNodes);

}  // namespace infogain
