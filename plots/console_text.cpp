// Detecting the character set of a saved report and turning it into UTF-8.
#include "console_text.hpp"

#include "common/encoding.hpp"

namespace plots {

std::string consoleText(std::string_view bytes) {
  std::string_view text = bytes;
  if (text.starts_with(common::kUtf8ByteOrderMark)) text.remove_prefix(common::kUtf8ByteOrderMark.size());
  if (common::validUtf8Prefix(text, true) == text.size()) return std::string(text);
  return common::gbkToUtf8Text(bytes);
}

}  // namespace plots
