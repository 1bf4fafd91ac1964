// Data paths and file streams. The programs name their files as relative paths with UTF-8 parts;
// this is the one place that knows how such a path reaches the file system, how a text file's
// characters meet the run's text mode, and what happens when a result file cannot be written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/run_state.hpp"
#include "common/text_mode.hpp"

namespace common {

/// A path as the programs' GBK text, for messages that name a file.
std::string pathText(const std::filesystem::path& path);

/// Appends the rest of `file` to `bytes`, in pieces (a pipe or a FIFO has no size to ask for),
/// with room made first for `expected` more bytes and `spare` beyond them. False when a read fails;
/// what came before it is kept.
bool readRest(std::filebuf& file, std::string& bytes, std::size_t expected = 0, std::size_t spare = 0);

/// A data file's whole text as the programs' GBK text, taken as the text layer takes any data: a
/// UTF-8 byte-order mark is dropped and makes it UTF-8; otherwise chooseDataCharset decides for
/// the run, and a file whose bytes read as GBK and as UTF-8 alike is named with the choice on the
/// file-error stream. UTF-8 is converted line by line (utf8LinesToGbk).
struct DataText {
  std::string text;
  std::optional<TextCut> cut;            // the character GBK cannot hold that ended the text
  std::optional<std::uint64_t> notUtf8;  // the first line of UTF-8 text that was no UTF-8
};
DataText dataFileText(std::string bytes, std::string_view fileName);

/// Joins UTF-8 name parts into a relative path: {u8"相关数据", u8"输入数据", u8"input.txt"}.
/// On POSIX the names stay UTF-8 bytes; on Windows they become the matching wide names.
std::filesystem::path dataPath(std::initializer_list<std::u8string_view> parts);

/// The same, below `base` (a test's private folder, or "" for the working directory).
std::filesystem::path dataPath(const std::filesystem::path& base,
                               std::initializer_list<std::u8string_view> parts);

/// A result file: an output stream of GBK text, written as the run's text mode says (GBK bytes, or
/// converted to UTF-8), with the default number format installed. A file that cannot be created,
/// or whose writing or closing fails (a full disk), is named with the reason on the file-error
/// stream, once, and counted in outputFileFailures(); its output is lost, and the run goes on.
class OutputFile : public std::ostream {
 public:
  OutputFile();
  explicit OutputFile(const std::filesystem::path& path);
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  ~OutputFile() override;

  bool is_open() const;
  /// Writes what is buffered and closes the file (reporting a failure as above).
  void close();

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Opens a result file in text mode, created or truncated.
OutputFile openOutputFile(const std::filesystem::path& path);

/// A data file: an input stream of GBK text. A UTF-8 byte-order mark at its start is dropped and
/// marks the file as UTF-8; in UTF-8 mode a file is UTF-8 also when all of it is valid UTF-8. UTF-8
/// is converted to GBK; anything else is read as the GBK bytes it is, with no stream in between. A character
/// that GBK cannot hold ends the file before its line, named with its line on the file-error stream.
class InputFile : public std::istream {
 public:
  InputFile();
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  ~InputFile() override;

  bool is_open() const;

 private:
  friend InputFile openInputFile(const std::filesystem::path&, std::ios::openmode);
  friend InputFile openReadCreating(const std::filesystem::path&);
  struct State;
  explicit InputFile(std::unique_ptr<State> opened);
  static InputFile open(const std::filesystem::path& path, std::ios::openmode mode);
  std::unique_ptr<State> state;
};

/// Opens a data file for reading; `extra` may add std::ios::binary (no line-end translation). A
/// file that cannot be opened gives a stream that is not open and reads nothing.
InputFile openInputFile(const std::filesystem::path& path, std::ios::openmode extra = {});

/// Opens a data file like C's fopen mode "a+" opens it for reading: created empty when missing (its
/// folder must exist).
InputFile openReadCreating(const std::filesystem::path& path);

}  // namespace common
