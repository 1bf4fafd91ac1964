// Relative data paths from UTF-8 parts, and the suite's file streams: result files that report
// their own failures, and data files read as GBK text whatever character set they were saved in.
#include "common/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <string>

#include "common/encoding.hpp"
#include "common/number_format.hpp"
#include "common/run_state.hpp"
#include "common/text_mode.hpp"
#include "text_streams.hpp"

namespace common {

namespace {

// "<program>: <message>" on the file-error stream.
void reportOnFile(const std::string& message) {
  std::ostream& err = fileErrorStream();
  if (!programName().empty()) err << programName() << ": ";
  err << message << '\n';
  err.flush();
}

// "<program>: <what> <file>: <reason>", the file named in the programs' own (GBK) text.
void reportFile(std::string_view what, const std::filesystem::path& path, const std::string& reason) {
  reportOnFile(std::string(what) + ' ' + pathText(path) + ": " + reason);
}

std::string reason(int error, const char* otherwise) { return error != 0 ? std::strerror(error) : otherwise; }

}  // namespace

std::string pathText(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return toGbkText(std::string(name.begin(), name.end()));
}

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

// ---- result files

struct OutputFile::State {
  std::filesystem::path path;
  std::filebuf file;
  std::optional<detail::TextOutputBuffer> utf8;  // in UTF-8 mode, between the stream and the file
  bool failed = false;                           // reported already

  std::streambuf* entry() { return utf8 ? static_cast<std::streambuf*>(&*utf8) : &file; }
};

OutputFile::OutputFile() : std::ostream(nullptr) { setstate(std::ios::badbit); }

OutputFile::OutputFile(const std::filesystem::path& path)
    : std::ostream(nullptr), state(std::make_unique<State>()) {
  state->path = path;
  errno = 0;
  if (state->file.open(path, std::ios::out | std::ios::trunc) == nullptr) {
    state->failed = true;
    ++runState().fileFailures;
    reportFile("cannot write", path, reason(errno, "cannot create the file"));
    setstate(std::ios::badbit);  // what is written to it is dropped
    return;
  }
  // A flush reaches the file as it does for a plain file stream.
  if (textMode() == TextMode::kUtf8) state->utf8.emplace(&state->file, true, true);
  set_rdbuf(state->entry());
  clear();
  useDefaultNumberFormat(*this);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : std::ostream(std::move(other)), state(std::move(other.state)) {
  set_rdbuf(state && state->file.is_open() ? state->entry() : nullptr);
  other.set_rdbuf(nullptr);
  other.setstate(std::ios::badbit);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    close();
    state = std::move(other.state);
    set_rdbuf(state && state->file.is_open() ? state->entry() : nullptr);
    copyfmt(other);  // the number format and flags (the stream base's own move would swap them)
    clear(other.rdstate());
    other.set_rdbuf(nullptr);
    other.setstate(std::ios::badbit);
  }
  return *this;
}

OutputFile::~OutputFile() { close(); }

bool OutputFile::is_open() const { return state && state->file.is_open(); }

void OutputFile::close() {
  if (!is_open()) return;
  errno = 0;
  bool ok = !bad();
  if (state->utf8 && !state->utf8->finish()) ok = false;
  if (state->file.close() == nullptr) ok = false;
  if (!ok && !state->failed) {
    state->failed = true;
    ++runState().fileFailures;
    reportFile("cannot write", state->path, reason(errno, "write error"));
  }
  set_rdbuf(nullptr);
  setstate(std::ios::badbit);
}

OutputFile openOutputFile(const std::filesystem::path& path) { return OutputFile(path); }

// ---- data files

namespace {

// Serves the bytes read ahead to decide what a file holds, then the rest of the file, if any: a
// pipe or a FIFO cannot seek back.
class HeldBuffer : public std::streambuf {
 public:
  void start(std::string text, std::streambuf* after) {
    held = std::move(text);
    rest = after;
    setg(held.data(), held.data(), held.data() + held.size());
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (rest == nullptr) return traits_type::eof();
    std::streamsize got = 0;
    try {
      got = rest->sgetn(chunk, sizeof chunk);
    } catch (const std::exception&) {
      rest = nullptr;  // a read that fails ends the file there
      return traits_type::eof();
    }
    if (got <= 0) return traits_type::eof();
    setg(chunk, chunk, chunk + got);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string held;
  std::streambuf* rest = nullptr;
  char chunk[1 << 16];
};

// Reads from `file` until `text` holds `size` bytes or the file ends (a read that fails ends it).
void readUpTo(std::filebuf& file, std::string& text, std::size_t size) {
  while (text.size() < size) {
    const std::size_t have = text.size();
    text.resize(size);
    std::streamsize got = 0;
    try {
      got = file.sgetn(text.data() + have, static_cast<std::streamsize>(size - have));
    } catch (const std::exception&) {
      got = 0;
    }
    text.resize(have + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    if (got <= 0) return;
  }
}

}  // namespace

bool readRest(std::filebuf& file, std::string& bytes, std::size_t expected, std::size_t spare) {
  constexpr std::size_t kPiece = 1 << 16;
  // Room for what is expected and the read that finds the end, so a regular file needs no copy.
  bytes.reserve(bytes.size() + expected + kPiece + spare);
  for (;;) {
    const std::size_t have = bytes.size();
    bytes.resize(std::max(have + kPiece, bytes.capacity() - spare));
    std::streamsize got = 0;
    try {
      got = file.sgetn(bytes.data() + have, static_cast<std::streamsize>(bytes.size() - have));
    } catch (const std::exception&) {
      bytes.resize(have);
      return false;
    }
    bytes.resize(have + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    if (got <= 0) return true;
  }
}

DataText dataFileText(std::string bytes, std::string_view fileName) {
  DataText data;
  const bool marked = std::string_view(bytes).starts_with(kUtf8ByteOrderMark);
  if (marked) bytes.erase(0, kUtf8ByteOrderMark.size());
  const RunState& run = runState();
  const CharsetChoice choice =
      marked ? CharsetChoice{TextCharset::kUtf8, false} : chooseDataCharset(bytes, run.mode, run.input);
  if (choice.alike) reportOnFile(alikeNote(fileName, choice.charset));
  if (choice.charset != TextCharset::kUtf8) {
    data.text = std::move(bytes);
    return data;
  }
  data.text.reserve(bytes.size());
  data.cut = utf8LinesToGbk(bytes, data.text, &data.notUtf8);
  return data;
}

struct InputFile::State {
  std::filebuf file;
  HeldBuffer buffer;
};

InputFile::InputFile() : std::istream(nullptr) { setstate(std::ios::badbit); }

InputFile::InputFile(std::unique_ptr<State> opened) : std::istream(nullptr), state(std::move(opened)) {
  set_rdbuf(&state->buffer);
  clear();
}

InputFile::InputFile(InputFile&& other) noexcept
    : std::istream(std::move(other)), state(std::move(other.state)) {
  set_rdbuf(state ? &state->buffer : nullptr);
  other.set_rdbuf(nullptr);
  other.setstate(std::ios::badbit);
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    state = std::move(other.state);
    set_rdbuf(state ? &state->buffer : nullptr);
    copyfmt(other);
    clear(other.rdstate());
    other.set_rdbuf(nullptr);
    other.setstate(std::ios::badbit);
  }
  return *this;
}

InputFile::~InputFile() = default;

bool InputFile::is_open() const { return state && state->file.is_open(); }

InputFile InputFile::open(const std::filesystem::path& path, std::ios::openmode mode) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return InputFile();  // a folder holds no text
  auto state = std::make_unique<State>();
  if (state->file.open(path, mode) == nullptr) return InputFile();
  // What the file holds is decided on bytes read ahead, never by seeking back. A byte-order mark
  // makes it UTF-8 in either mode. Otherwise GBK mode reads the GBK bytes as they come; UTF-8
  // mode (or SUITE_INPUT) decides on the whole file (chooseDataCharset).
  std::string text;
  readUpTo(state->file, text, kUtf8ByteOrderMark.size());
  if (!std::string_view(text).starts_with(kUtf8ByteOrderMark) &&
      takesDataAsGbk(runState().mode, runState().input)) {
    state->buffer.start(std::move(text), &state->file);  // its GBK bytes as they come
    return InputFile(std::move(state));
  }
  readRest(state->file, text);  // a read that fails ends the file there
  DataText data = dataFileText(std::move(text), pathText(path));
  if (data.cut) {
    runState().inputCut = true;
    reportFile("cannot read", path,
               "line " + std::to_string(data.cut->line) + " holds " + codePointName(data.cut->code) +
                   ", a character GBK cannot hold; the file is read up to the line before it");
  }
  state->buffer.start(std::move(data.text), nullptr);
  return InputFile(std::move(state));
}

InputFile openInputFile(const std::filesystem::path& path, std::ios::openmode extra) {
  return InputFile::open(path, std::ios::in | extra);
}

InputFile openReadCreating(const std::filesystem::path& path) {
  // Created empty only where nothing is; an existing file (a FIFO too) is only read.
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) {
    std::filebuf created;
    created.open(path, std::ios::out | std::ios::app);
  }
  return InputFile::open(path, std::ios::in);
}

}  // namespace common
