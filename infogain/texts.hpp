// Every console text of infogain, in the order they are printed; a "{}" in a text is filled in by
// fill().
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace infogain::text {

// Standard error, before the tree is grown: one warning per name the tree builder cannot use.
extern const char kMissingAttributeWarning[];  // {} the attribute
extern const char kUnknownClassWarning[];      // {} the line, {} the class word

extern const char kTreeHeading[];
extern const char kTreeSize[];
extern const char kAttributeNotFound[];  // standard error
extern const char kNoTrainingData[];     // standard error
extern const char kTreeTooLarge[];       // standard error: {} the limit, {} the attribute, {} its values

/// `pattern` with its first "{}" replaced by the first field, the next by the next, and so on.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> fields);

}  // namespace infogain::text
