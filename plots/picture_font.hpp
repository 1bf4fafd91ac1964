// The font of every picture: labels are often the learner's own texts.
#pragma once

namespace plots {

/// It holds the Chinese characters that items, values and titles may carry (Debian's
/// fonts-wqy-microhei), and Latin letters too; fontconfig falls back to another font without it.
/// The SVG files name it as well, and a browser finds it the same way.
inline constexpr const char* kCjkFont = "WenQuanYi Micro Hei";

}  // namespace plots
