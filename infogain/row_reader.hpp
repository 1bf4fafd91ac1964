// The reader of infogain's classic input: six-word rows on standard input, up to the word "end".
#pragma once

#include <iosfwd>
#include <string_view>

#include "training_set.hpp"

namespace infogain {

/// Closes the input where a new row would begin.
constexpr std::string_view kEndWord = "end";

/// Reads six-word rows up to the word "end" where a row would begin (only that exact word; in
/// cells 1 to 5 it is an ordinary value). Line structure does not matter, but the lines are counted
/// (LF, CR LF and a lone CR each end one) for `classLines`. The end of input closes the input too,
/// and a row it cuts short is dropped. Without any row, `columnNames` stays empty.
TrainingSet readTrainingRows(std::istream& in);

}  // namespace infogain
