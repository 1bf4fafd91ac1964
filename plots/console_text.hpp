// A saved console report in the one form the readers work on: UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace plots {

/// The programs print GBK, or UTF-8 in their UTF-8 text mode; the saved report is taken as UTF-8
/// when all of it is valid UTF-8 (a leading byte-order mark dropped), else as GBK and converted
/// (a byte that is no GBK character becomes U+FFFD). Pure ASCII reads the same either way.
std::string consoleText(std::string_view bytes);

}  // namespace plots
