// Inputs and expected texts shared by infogain's tests.
#pragma once

#include <string>

namespace infogain::fixtures {

// A column-names row with the four attributes in their usual columns.
inline const std::string kNames = "id Outlook Temperature Humidity Wind class\n";

inline const std::string kNoData =
    "no training data was given (expected a row of column names, rows of six words, then end)\n";

// The 14-day play-tennis table (9 yes, 5 no), as a user types it.
inline const std::string kPlayTennis =
    "Day Outlook Temperature Humidity Wind PlayTennis\n"
    "1 sunny hot high weak no\n2 sunny hot high strong no\n3 overcast hot high weak yes\n"
    "4 rain mild high weak yes\n5 rain cool normal weak yes\n6 rain cool normal strong no\n"
    "7 overcast cool normal strong yes\n8 sunny mild high weak no\n9 sunny cool normal weak yes\n"
    "10 rain mild normal weak yes\n11 sunny mild normal strong yes\n"
    "12 overcast mild high strong yes\n13 overcast hot normal weak yes\n14 rain mild high strong no\n"
    "end\n";

// The whole standard output for a tree outline of `size` nodes.
inline std::string tree(const std::string& outline, int size) {
  return "the decision tree is :\n" + outline + "\ntree_size:" + std::to_string(size) + "\n";
}

}  // namespace infogain::fixtures
