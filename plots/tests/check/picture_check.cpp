// picture_check: the checks of the drawing tests on a picture as a person sees it.
//   picture_check fonts SVG PNG TITLE   the SVG has the PNG's size, every text is at least 10
//                                       pixels at that size, and the lines that start with TITLE
//                                       (at least one) are at least 14
//   picture_check screenshot SHOT W H   a browser's screenshot of the picture at the top left of
//                                       a green page: the picture covers exactly W x H pixels
//                                       there, and holds drawing, not a blank
// Prints one line "ok   ..." or "FAIL ..." and exits with 0 or 1 (2 for a wrong command line,
// 77 when the screenshot cannot be decoded in this build).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "png_image.hpp"
#include "svg_text.hpp"

namespace {

constexpr double kLeastText = 10, kLeastTitle = 14;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

int fonts(const std::string& svgPath, const std::string& pngPath, const std::string& title) {
  const auto size = plots::check::pngSize(contents(pngPath));
  if (!size) return std::cout << "FAIL " << pngPath << ": missing or no PNG\n", 1;
  const auto svg = plots::check::readSvg(contents(svgPath), size->width);
  if (!svg) return std::cout << "FAIL " << svgPath << ": missing or no SVG\n", 1;
  const std::string name = svgPath.substr(svgPath.find_last_of('/') + 1);
  if (std::fabs(svg->width - size->width) > 1.5 || std::fabs(svg->height - size->height) > 1.5)
    return std::cout << "FAIL " << name << ": " << fixed(svg->width) << " x " << fixed(svg->height)
                     << " pixels, the PNG " << size->width << " x " << size->height << "\n",
           1;
  if (svg->texts.empty()) return std::cout << "FAIL " << name << ": no text\n", 1;
  const auto smallest = std::min_element(svg->texts.begin(), svg->texts.end(),
                                         [](const auto& a, const auto& b) { return a.pixels < b.pixels; });
  if (smallest->pixels < kLeastText - 0.05)
    return std::cout << "FAIL " << name << ": \"" << smallest->text << "\" is " << fixed(smallest->pixels)
                     << " pixels high, less than " << kLeastText << "\n",
           1;
  double titlePixels = 1e9;
  for (const auto& text : svg->texts)
    if (text.text.starts_with(title)) titlePixels = std::min(titlePixels, text.pixels);
  if (titlePixels == 1e9)
    return std::cout << "FAIL " << name << ": no title line starts with \"" << title << "\"\n", 1;
  if (titlePixels < kLeastTitle - 0.05)
    return std::cout << "FAIL " << name << ": the title is " << fixed(titlePixels)
                     << " pixels high, less than " << kLeastTitle << "\n",
           1;
  std::cout << "ok   " << name << ": " << size->width << " x " << size->height << " as the PNG, "
            << svg->texts.size() << " texts from " << fixed(smallest->pixels) << " pixels, title "
            << fixed(titlePixels) << "\n";
  return 0;
}

int screenshot(const std::string& path, long width, long height) {
  std::string why;
  const auto image = plots::check::decodePng(contents(path), why);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  if (!image) {
    if (why == "built without zlib") return std::cout << "SKIP " << name << ": " << why << "\n", 77;
    return std::cout << "FAIL " << name << ": " << why << "\n", 1;
  }
  // The page is pure green; anything else is the picture.
  long left = image->width, top = image->height, right = -1, bottom = -1, ink = 0;
  for (long y = 0; y < long(image->height); ++y)
    for (long x = 0; x < long(image->width); ++x) {
      const auto& p = image->pixels[std::size_t(y) * image->width + std::size_t(x)];
      if (p.r < 40 && p.g > 215 && p.b < 40) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
      bottom = std::max(bottom, y);
      if (p.r + p.g + p.b < 3 * 160) ++ink;
    }
  if (right < 0) return std::cout << "FAIL " << name << ": the page shows no picture\n", 1;
  const long shownWidth = right - left + 1, shownHeight = bottom - top + 1;
  if (left > 1 || top > 1 || std::labs(shownWidth - width) > 2 || std::labs(shownHeight - height) > 2)
    return std::cout << "FAIL " << name << ": the picture covers " << shownWidth << " x " << shownHeight
                     << " pixels at " << left << "," << top << ", expected " << width << " x " << height
                     << " at 0,0\n",
           1;
  const double share = double(ink) / double(width * height);
  if (share < 0.002)
    return std::cout << "FAIL " << name << ": blank: " << fixed(100 * share) << " % of it drawn dark\n", 1;
  std::cout << "ok   " << name << ": shown at " << shownWidth << " x " << shownHeight << ", "
            << fixed(100 * share) << " % drawn dark\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "fonts" && argc == 5) return fonts(argv[2], argv[3], argv[4]);
  if (mode == "screenshot" && argc == 5) return screenshot(argv[2], std::atol(argv[3]), std::atol(argv[4]));
  std::cerr << "usage: picture_check fonts SVG PNG TITLE | screenshot SHOT WIDTH HEIGHT\n";
  return 2;
}
