// Every console text of probtally and probtally2, in the order they are printed.
#pragma once

namespace probtally::text {

extern const char kFailToOpen[];      // "Fail to open file weather!"
extern const char kRawDataHeading[];  // before the echo of the file
extern const char kNoHeader[];        // an empty file, or one of empty lines only
// A file that cannot be counted, after its echo; each "{}" is filled in turn by common::fillFields:
// the line number, then for kWrongCellCount the record's cell count and the header's.
extern const char kWrongCellCount[];
extern const char kBarInCell[];
extern const char kHeaderWithoutCells[];
extern const char kCountsHeading[];         // "统计过程如下:"
extern const char kProbabilitiesHeading[];  // "计算概率过程如下:"
extern const char kReclassifyHeading[];
extern const char kPosteriors[];   // "后验概率:"
extern const char kChosenClass[];  // "归类:"
// A table run with a test file: before its rows' lines, "{}" filled with the file's name.
extern const char kTestRowsHeading[];
extern const char kEmptyString[];  // errors of splitLine
extern const char kEmptyDelimiter[];

}  // namespace probtally::text
