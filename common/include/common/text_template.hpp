// Console texts with fields: "{}" marks where a value goes. The texts are GBK, whose second byte of
// a two-byte character may be a brace, so a field is found only where a character starts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace common {

/// The position of the first "{}" of `pattern` at or after `from` that starts a character (the
/// size of `pattern` when there is none). `from` must itself start a character.
std::size_t findField(std::string_view pattern, std::size_t from = 0);

/// The position of the first `what` in `text` at or after `from` that starts a character (the
/// size of `text` when there is none).
std::size_t findText(std::string_view text, std::string_view what, std::size_t from = 0);

/// `pattern` with each "{}" replaced by the next of `fields`, in order; holes beyond the fields
/// stay as they are, fields beyond the holes are dropped.
std::string fillFields(std::string_view pattern, std::initializer_list<std::string_view> fields);

/// Writes `pattern` with each "{}" filled by the next of `fields`, each written in the stream's
/// format (`out << field`); fields beyond the holes are written at the end.
template <typename... Fields>
void writeFields(std::ostream& out, std::string_view pattern, const Fields&... fields) {
  std::size_t at = 0;
  const auto fill = [&](const auto& field) {
    const std::size_t hole = findField(pattern, at);
    out << pattern.substr(at, hole - at) << field;
    at = std::min(hole + 2, pattern.size());
  };
  (fill(fields), ...);
  out << pattern.substr(at);
}

/// A text with one field, split once so that writing it many times costs little: the part before
/// the field and the part after it (all of the text before it when there is no field).
struct OneField {
  explicit OneField(std::string_view pattern)
      : before(pattern.substr(0, findField(pattern))),
        after(before.size() < pattern.size() ? pattern.substr(before.size() + 2) : std::string_view()) {}

  std::string_view before;
  std::string_view after;
};

}  // namespace common
