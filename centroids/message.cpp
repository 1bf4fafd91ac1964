// Filling the fields of a console text.
#include "message.hpp"

#include <cassert>

namespace centroids {

std::string fillFields(std::string_view pattern, std::initializer_list<std::string_view> fields) {
  std::string text;
  auto field = fields.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const auto byte = static_cast<unsigned char>(pattern[i]);
    if (byte >= 0x81 && byte <= 0xFE && i + 1 < pattern.size()) {  // a GBK lead byte and its trail
      text += pattern.substr(i, 2);
      ++i;
    } else if (pattern.substr(i, 2) == "{}") {
      assert(field != fields.end());
      if (field != fields.end()) text += *field++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  assert(field == fields.end());
  return text;
}

}  // namespace centroids
