// A PNG file's size, and its pixels where zlib is at hand: for the checks of the drawing tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plots::check {

struct PngSize {
  std::uint32_t width = 0, height = 0;
};

/// The size in the IHDR chunk; nothing when `bytes` is no PNG.
std::optional<PngSize> pngSize(std::string_view bytes);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct PngImage {
  std::uint32_t width = 0, height = 0;
  std::vector<Rgb> pixels;  // row after row; transparent parts on white
};

/// The decoded pixels of an 8-bit grey, grey-alpha, RGB, RGBA or palette PNG without interlacing;
/// the reason in `why` when it cannot. Without zlib in the build, always nothing.
std::optional<PngImage> decodePng(std::string_view bytes, std::string& why);

}  // namespace plots::check
