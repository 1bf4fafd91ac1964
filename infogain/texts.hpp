// Every console text of infogain, in the order they are printed; a "{}" in a text is a field,
// filled in by common::fillFields.
#pragma once

namespace infogain::text {

// Standard error, before the tree is grown: one warning per name the tree builder cannot use.
extern const char kMissingAttributeWarning[];  // {} the attribute
extern const char kUnknownClassWarning[];      // {} the line, {} the class word
extern const char kNoSamplesWarning[];         // a column-names row and nothing more

extern const char kTreeHeading[];
extern const char kTreeSize[];
extern const char kAttributeNotFound[];  // standard error
extern const char kNoTrainingData[];     // standard error
extern const char kTreeTooLarge[];       // standard error: {} the limit, {} the attribute, {} its values

// The table mode.
extern const char kNeedsData[];      // a usage problem: {} the option that needs a table
extern const char kIgnoredClass[];   // {} the file, {} the class column that --ignore names
extern const char kProgramPrefix[];  // before each message about a file

}  // namespace infogain::text
