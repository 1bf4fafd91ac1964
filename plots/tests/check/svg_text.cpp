// A small reader of the SVG that gnuplot and dot write: tags, attributes, text, no validation.
#include "svg_text.hpp"

#include <cstdlib>

namespace plots::check {
namespace {

// One entry of readSvg's stack of open tags. It holds values already combined with those of its
// ancestors, so a child needs to look only at the top entry, and popping it brings the parent's
// values back.
struct Element {
  std::string name;
  std::optional<double> fontSize;  // as declared here or inherited
  double scale = 1;                // the product of the scale() of it and its ancestors
};

// The leading number of `text` ("14.00", "864pt"); nothing when it does not start with one.
std::optional<double> leadingNumber(const std::string& text) {
  char* stop = nullptr;
  const double value = std::strtod(text.c_str(), &stop);
  // strtod leaves `stop` at the start when it reads no number, which tells a missing number from a
  // real 0.
  if (stop == text.c_str()) return std::nullopt;
  return value;
}

// The attribute `name` of a tag's text `tag` ("g id=\"x\" font-size=\"14\"").
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  // A hit counts only with white space before it and an equals sign after it. Looking for "width"
  // in "g stroke-width=\"2\" width=\"5\"" passes over the first hit, which follows a '-', and
  // returns "5".
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool starts =
        at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
    std::size_t equals = at + name.size();
    while (equals < tag.size() && tag[equals] == ' ') ++equals;
    if (!starts || equals >= tag.size() || tag[equals] != '=') continue;
    std::size_t open = equals + 1;
    while (open < tag.size() && tag[open] == ' ') ++open;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
    const std::size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(open + 1, close - open - 1));
  }
  return std::nullopt;
}

// The product of the scale(sx [sy]) parts of a transform; the horizontal factor counts.
double scaleOf(const std::string& transform) {
  // Starts at 1, so a transform without scale() changes nothing; "translate(5,5) scale(0.5)
  // scale(4)" gives 0.5 * 4 = 2.
  double scale = 1;
  for (std::size_t at = transform.find("scale("); at != std::string::npos;
       at = transform.find("scale(", at + 1))
    if (auto factor = leadingNumber(transform.substr(at + 6))) scale *= *factor;
  return scale;
}

// Adds to `out` without clearing it, because readSvg passes the text of one element in pieces,
// split at inner tags. An '&' with no ';' after it is kept as it is.
void appendDecoded(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    if (end == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string_view entity = text.substr(i + 1, end - i - 1);
    if (entity == "amp")
      out += '&';
    else if (entity == "lt")
      out += '<';
    else if (entity == "gt")
      out += '>';
    else if (entity == "quot")
      out += '"';
    else if (entity == "apos")
      out += '\'';
    else
      out += '?';  // a character reference: one character, which the checks do not read
    // Stops on the ';', and the loop's own step moves past it.
    i = end;
  }
}

}  // namespace

// Walks from tag to tag in one pass. Start tags push an Element, end tags pop one, and characters
// are collected only while a text element is open.
std::optional<SvgPicture> readSvg(std::string_view svg, double pngWidth) {
  SvgPicture picture;
  bool sawRoot = false;
  std::vector<Element> open;
  int inText = 0;
  std::string current;
  double currentPixels = 0;
  std::size_t at = 0;
  while (at < svg.size()) {
    const std::size_t lt = svg.find('<', at);
    if (inText)
      appendDecoded(current, svg.substr(at, lt == std::string_view::npos ? std::string_view::npos : lt - at));
    if (lt == std::string_view::npos) break;
    // Comments are handled before the search for '>', since one may hold tags or a '>' of its own.
    if (svg.substr(lt, 4) == "<!--") {
      const std::size_t end = svg.find("-->", lt);
      at = end == std::string_view::npos ? svg.size() : end + 3;
      continue;
    }
    const std::size_t gt = svg.find('>', lt);
    if (gt == std::string_view::npos) break;
    std::string_view tag = svg.substr(lt + 1, gt - lt - 1);
    at = gt + 1;
    if (tag.starts_with('?') || tag.starts_with('!')) continue;
    if (tag.starts_with('/')) {
      const std::string name(tag.substr(1));
      // Testing inText first keeps a stray end tag from taking the count below zero. Only the
      // outermost end tag stores the text.
      if (name == "text" && inText && --inText == 0) {
        if (current.find_first_not_of(" \t\r\n") != std::string::npos)
          picture.texts.push_back({current, currentPixels});
        current.clear();
      }
      // Pops without comparing names, so it relies on start and end tags being balanced.
      if (!open.empty()) open.pop_back();
      continue;
    }
    const bool selfClosing = tag.ends_with('/');
    if (selfClosing) tag.remove_suffix(1);
    const std::string name(tag.substr(0, tag.find_first_of(" \t\r\n")));
    Element element{name, open.empty() ? std::nullopt : open.back().fontSize,
                    open.empty() ? 1.0 : open.back().scale};
    if (auto size = attribute(tag, "font-size")) element.fontSize = leadingNumber(*size);
    if (auto transform = attribute(tag, "transform")) element.scale *= scaleOf(*transform);
    // Only the first svg element sets the picture's size; a nested one is treated as an ordinary
    // element.
    if (name == "svg" && !sawRoot) {
      sawRoot = true;
      // A size in points is 4/3 CSS pixels; in pixels, or without a unit, as it is.
      auto length = [](const std::optional<std::string>& text) {
        const double value = text ? leadingNumber(*text).value_or(0) : 0;
        return text && text->ends_with("pt") ? value * 4 / 3 : value;
      };
      picture.width = length(attribute(tag, "width"));
      picture.height = length(attribute(tag, "height"));
      picture.viewWidth = picture.width;
      if (auto view = attribute(tag, "viewBox")) {
        // The order is min-x, min-y, width, height, so numbers[2] is the width. A width that is
        // missing or not positive leaves the declared one in force.
        double numbers[4] = {0, 0, 0, 0};
        const char* cursor = view->c_str();
        for (double& number : numbers) {
          char* stop = nullptr;
          number = std::strtod(cursor, &stop);
          cursor = stop;
          while (*cursor == ',' || *cursor == ' ') ++cursor;
        }
        if (numbers[2] > 0) picture.viewWidth = numbers[2];
      }
    }
    if (name == "text") {
      if (inText++ == 0) {
        current.clear();
        // Turns the drawing's units into PNG pixels: with a viewBox 864 wide and a PNG of 1152, a
        // font size of 12 becomes 12 * 1152 / 864 = 16.
        const double factor = picture.viewWidth > 0 ? pngWidth / picture.viewWidth : 1.0;
        currentPixels = element.fontSize.value_or(0) * element.scale * factor;
      }
      // An empty text element has no end tag to lower the count, so it is lowered here and nothing
      // is stored.
      if (selfClosing) --inText;
    }
    if (!selfClosing) open.push_back(element);
  }
  if (!sawRoot) return std::nullopt;
  return picture;
}

}  // namespace plots::check
