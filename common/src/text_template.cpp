// Finding and filling the fields of a GBK text.
#include "common/text_template.hpp"

namespace common {

std::size_t findText(std::string_view text, std::string_view what, std::size_t from) {
  for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
    if (text.substr(i, what.size()) == what) return i;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x81 && byte <= 0xFE) ++i;  // a lead byte: its trail byte starts nothing
  }
  return text.size();
}

std::size_t findField(std::string_view pattern, std::size_t from) { return findText(pattern, "{}", from); }

std::string fillFields(std::string_view pattern, std::initializer_list<std::string_view> fields) {
  std::string text;
  std::size_t at = 0;
  for (const std::string_view field : fields) {
    const std::size_t hole = findField(pattern, at);
    if (hole == pattern.size()) break;
    text.append(pattern.substr(at, hole - at)).append(field);
    at = hole + 2;
  }
  return text.append(pattern.substr(at));
}

}  // namespace common
