// The console's wait for a key.
#pragma once

#include <iosfwd>

namespace common {

/// The "pause" of the programs' home console. On Windows the command interpreter's own pause runs.
/// Elsewhere it writes the same prompt line (GBK) to `out` and waits for one key: a raw keypress when
/// `in` is the standard input and that is a terminal, else one byte of `in`. At end of input it
/// returns at once, so a script or CI never blocks.
void waitForKey(std::istream& in, std::ostream& out);

}  // namespace common
