// What the picture tests look for in a source: one piece of text anywhere in it.
#pragma once

#include <string>

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
