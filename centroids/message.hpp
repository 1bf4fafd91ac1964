// Filling the fields of a console text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace centroids {

/// `pattern` with each "{}" replaced by the next of `fields`, in order. The pattern is GBK text:
/// the second byte of a two-byte character is never taken for a brace.
std::string fillFields(std::string_view pattern, std::initializer_list<std::string_view> fields);

}  // namespace centroids
