// One whole run of gainratio, as the program's entry performs it.
#pragma once

#include <functional>
#include <iosfwd>

namespace gainratio {

/// Runs both repetitions of the experiment on the built-in Iris table with a fresh, unseeded
/// generator and reports on `out`; the same output on every call. Returns the exit status, 0.
int run(std::ostream& out);

/// Runs `body`; a SortColumnError ends it there, its message printed on `out` after what was
/// already written. Either way the status is 0.
int runGuarded(std::ostream& out, const std::function<void()>& body);

}  // namespace gainratio
