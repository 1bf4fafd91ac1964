// Relative data paths from UTF-8 parts, and the suite's way of opening files.
#include "common/files.hpp"

#include "common/number_format.hpp"

namespace common {

std::filesystem::path dataPath(std::initializer_list<std::u8string_view> parts) {
  return dataPath(std::filesystem::path(), parts);
}

std::filesystem::path dataPath(const std::filesystem::path& base,
                               std::initializer_list<std::u8string_view> parts) {
  // path(u8string) decodes UTF-8 on every platform: wide names on Windows, bytes on POSIX.
  std::filesystem::path result = base;
  for (std::u8string_view part : parts) result /= std::filesystem::path(std::u8string(part));
  return result;
}

std::ofstream openOutputFile(const std::filesystem::path& path) {
  std::ofstream file;
  useDefaultNumberFormat(file);  // before open: a file stream takes its locale at open
  file.open(path, std::ios::out | std::ios::trunc);
  return file;
}

std::fstream openReadCreating(const std::filesystem::path& path) {
  std::fstream file;
  file.open(path, std::ios::in | std::ios::app);  // the stream library's spelling of "a+"
  return file;
}

}  // namespace common
