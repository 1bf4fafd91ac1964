// Data paths and file streams. The programs name their files as relative paths with UTF-8 parts;
// this is the one place that knows how such a path reaches the file system.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

namespace common {

/// Joins UTF-8 name parts into a relative path: {u8"相关数据", u8"输入数据", u8"input.txt"}.
/// On POSIX the names stay UTF-8 bytes; on Windows they become the matching wide names.
std::filesystem::path dataPath(std::initializer_list<std::u8string_view> parts);

/// The same, below `base` (a test's private folder, or "" for the working directory).
std::filesystem::path dataPath(const std::filesystem::path& base,
                               std::initializer_list<std::u8string_view> parts);

/// Opens a result file for writing in text mode, created or truncated, with the default number
/// format installed. A file that cannot be created gives a failed stream that drops its output.
std::ofstream openOutputFile(const std::filesystem::path& path);

/// Opens a file like C's fopen mode "a+": for reading, and created empty when missing (its folder
/// must exist). A file that cannot be opened gives a failed stream.
std::fstream openReadCreating(const std::filesystem::path& path);

}  // namespace common
