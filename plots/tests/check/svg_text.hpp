// The text of an SVG picture as a person sees it at the size of its PNG: every text element with
// the pixel size it is set in. For the checks of the drawing tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plots::check {

struct SvgText {
  std::string text;   // the element's characters, entities decoded, markup of inner elements dropped
  double pixels = 0;  // its font size, in pixels of the PNG
};

struct SvgPicture {
  double width = 0, height = 0;  // the size it declares, in CSS pixels (a point is 4/3 pixel)
  double viewWidth = 0;          // the width of its coordinate system (the viewBox, else `width`)
  std::vector<SvgText> texts;
};

/// Reads the root's size and every <text>: its font-size is its own attribute or its nearest
/// ancestor's, times the scale() of every ancestor's transform, times `pngWidth` / viewWidth.
/// Texts of white space only are left out. Nothing when `svg` has no <svg> element.
std::optional<SvgPicture> readSvg(std::string_view svg, double pngWidth);

}  // namespace plots::check
