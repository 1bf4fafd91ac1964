// Reading a PNG: its chunks, the inflated image data and the per-row filters undone.
#include "png_image.hpp"

#include <cstdlib>

#ifdef PLOTS_CHECK_ZLIB
#include <zlib.h>
#endif

namespace plots::check {
namespace {

// The hex escape stops at P, which is no hex digit, so the literal is the eight bytes that open a
// PNG. None of them is zero, so the view gets its full length from the literal.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

// Does no bounds check: the caller must make sure that four bytes exist from `at`. Each byte goes
// through uint8_t first, because a signed char of 0x80 or more would spread its sign over the
// higher bits. The bytes 00 00 03 60 give 3 * 256 + 96 = 864.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

}  // namespace

std::optional<PngSize> pngSize(std::string_view bytes) {
  // 24 bytes are the signature (8), the chunk's length and kind (4 + 4), width and height (4 + 4).
  // The size test must come first, since substr throws when it starts past the end.
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return PngSize{bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

std::optional<PngImage> decodePng(std::string_view bytes, std::string& why) {
#ifndef PLOTS_CHECK_ZLIB
  (void)bytes;
  // picture_check compares this exact text to exit with 77 instead of 1, so change both together.
  why = "built without zlib";
  return std::nullopt;
#else
  const std::optional<PngSize> size = pngSize(bytes);
  if (!size) return why = "no PNG", std::nullopt;
  const int depth = std::uint8_t(bytes[24]), type = std::uint8_t(bytes[25]),
            interlace = std::uint8_t(bytes[28]);
  const int channels = type == 0 ? 1 : type == 2 ? 3 : type == 3 ? 1 : type == 4 ? 2 : type == 6 ? 4 : 0;
  if (depth != 8 || channels == 0 || interlace != 0)
    return why = "not an 8-bit, non-interlaced PNG", std::nullopt;
  std::string data, palette, transparency;
  // A chunk is its body plus 12 bytes: length, kind and checksum, 4 each. The first starts after
  // the signature, at 8; an IHDR body of 13 bytes puts the next at 8 + 12 + 13 = 33.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = bigEndian(bytes, at);
    if (at + 12 + length > bytes.size()) return why = "a chunk runs past the end", std::nullopt;
    const std::string_view kind = bytes.substr(at + 4, 4), body = bytes.substr(at + 8, length);
    // One zlib stream may be split over several IDAT chunks, so their bodies are joined before
    // inflating.
    if (kind == "IDAT") data += body;
    if (kind == "PLTE") palette = body;
    if (kind == "tRNS") transparency = body;
    at += 12 + length;
  }
  const std::size_t stride = std::size_t(size->width) * channels;
  // Every row has one filter byte before its pixels: 100 RGB pixels take 301 bytes.
  std::string raw((stride + 1) * size->height, '\0');
  uLongf rawLength = raw.size();
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawLength,
                 reinterpret_cast<const Bytef*>(data.data()), data.size()) != Z_OK ||
      rawLength != raw.size())
    return why = "the image data does not inflate to its size", std::nullopt;
  PngImage image{size->width, size->height, {}};
  image.pixels.reserve(std::size_t(size->width) * size->height);
  // The row above the first counts as zeros.
  std::vector<std::uint8_t> previous(stride, 0), row(stride, 0);
  for (std::uint32_t y = 0; y < size->height; ++y) {
    const std::uint8_t filter = std::uint8_t(raw[y * (stride + 1)]);
    for (std::size_t x = 0; x < stride; ++x) {
      const int value = std::uint8_t(raw[y * (stride + 1) + 1 + x]);
      const int a = x >= std::size_t(channels) ? row[x - channels] : 0, b = previous[x];
      const int c = x >= std::size_t(channels) ? previous[x - channels] : 0;
      int predicted = 0;
      if (filter == 1) predicted = a;
      if (filter == 2) predicted = b;
      if (filter == 3) predicted = (a + b) / 2;
      // Paeth: the neighbour nearest to a + b - c, ties going to a, then b. With a = 10, b = 20, c
      // = 12, p is 18 and the distances are 8, 2 and 6, so b is taken.
      if (filter == 4) {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      if (filter > 4) return why = "an unknown row filter", std::nullopt;
      // Filters work modulo 256: 200 + 100 gives 44.
      row[x] = std::uint8_t((value + predicted) & 0xFF);
    }
    for (std::uint32_t x = 0; x < size->width; ++x) {
      const std::uint8_t* p = &row[std::size_t(x) * channels];
      int r = p[0], g = p[0], b = p[0], alpha = 255;
      if (type == 2 || type == 6) g = p[1], b = p[2];
      if (type == 4) alpha = p[1];
      if (type == 6) alpha = p[3];
      if (type == 3) {
        if (std::size_t(p[0]) * 3 + 2 >= palette.size())
          return why = "a colour outside the palette", std::nullopt;
        r = std::uint8_t(palette[p[0] * 3]), g = std::uint8_t(palette[p[0] * 3 + 1]),
        b = std::uint8_t(palette[p[0] * 3 + 2]);
        // tRNS may be shorter than the palette; the entries it leaves out stay opaque.
        if (p[0] < transparency.size()) alpha = std::uint8_t(transparency[p[0]]);
      }
      // On white: what a viewer shows of a transparent part.
      auto over = [&](int v) { return std::uint8_t((v * alpha + 255 * (255 - alpha)) / 255); };
      image.pixels.push_back({over(r), over(g), over(b)});
    }
    previous = row;
  }
  return image;
#endif
}

}  // namespace plots::check
