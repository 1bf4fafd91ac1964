// Relative data paths from UTF-8 parts, and the suite's file streams: result files that report
// their own failures, and data files read as GBK text whatever character set they were saved in.
#include "common/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// "<program>: <what> <file>: <reason>", the file named in the programs' own (GBK) text.
void reportFile(std::string_view what, const std::filesystem::path& path, const std::string& reason) {
  std::ostream& err = fileErrorStream();
  if (!programName().empty()) err << programName() << ": ";
  const std::u8string name = path.u8string();
  err << what << ' ' << toGbkText(std::string(name.begin(), name.end())) << ": " << reason << '\n';
  err.flush();
}

std::string reason(int error, const char* otherwise) { return error != 0 ? std::strerror(error) : otherwise; }

}  // namespace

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

struct InputFile::State {
  std::filebuf file;
  std::optional<detail::TextInputBuffer> utf8;  // for a UTF-8 file, between the file and the stream

  std::streambuf* entry() { return utf8 ? static_cast<std::streambuf*>(&*utf8) : &file; }
};

InputFile::InputFile() : std::istream(nullptr) { setstate(std::ios::badbit); }

InputFile::InputFile(std::unique_ptr<State> opened) : std::istream(nullptr), state(std::move(opened)) {
  set_rdbuf(state->entry());
  clear();
}

InputFile::InputFile(InputFile&& other) noexcept
    : std::istream(std::move(other)), state(std::move(other.state)) {
  set_rdbuf(state ? state->entry() : nullptr);
  other.set_rdbuf(nullptr);
  other.setstate(std::ios::badbit);
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    state = std::move(other.state);
    set_rdbuf(state ? state->entry() : nullptr);
    copyfmt(other);
    clear(other.rdstate());
    other.set_rdbuf(nullptr);
    other.setstate(std::ios::badbit);
  }
  return *this;
}

InputFile::~InputFile() = default;

bool InputFile::is_open() const { return state && state->file.is_open(); }

namespace {

// Whether the file starts with the UTF-8 byte-order mark; the file is back at its start after.
bool startsWithMark(std::filebuf& file) {
  char start[3] = {};
  const std::streamsize got = file.sgetn(start, sizeof start);
  file.pubseekpos(0, std::ios::in);
  return std::string_view(start, static_cast<std::size_t>(got)) == kUtf8ByteOrderMark;
}

// What a file holds, read in pieces; the file is back at its start after.
enum class Content { kAscii, kUtf8, kOther };

Content fileContent(std::filebuf& file) {
  std::string piece;  // a character cut at the end of one read waits at the start of the next
  char chunk[1 << 16];
  bool valid = true, ascii = true;
  for (std::streamsize got; valid && (got = file.sgetn(chunk, sizeof chunk)) > 0;) {
    const std::string_view read(chunk, static_cast<std::size_t>(got));
    if (ascii && std::all_of(read.begin(), read.end(), [](char c) { return (c & 0x80) == 0; })) continue;
    ascii = false;
    piece.append(read);
    valid = validUtf8Prefix(piece, false) == piece.size();
    std::size_t cut = piece.size();
    while (cut > 0 && piece.size() - cut < 3 && (static_cast<unsigned char>(piece[cut - 1]) & 0xC0u) == 0x80u)
      --cut;
    if (cut > 0 && static_cast<unsigned char>(piece[cut - 1]) >= 0xC0u) --cut;
    piece.erase(0, cut);
  }
  valid = valid && validUtf8Prefix(piece, true) == piece.size();
  file.pubseekpos(0, std::ios::in);
  return ascii ? Content::kAscii : valid ? Content::kUtf8 : Content::kOther;
}

}  // namespace

InputFile InputFile::open(const std::filesystem::path& path, std::ios::openmode mode) {
  auto state = std::make_unique<State>();
  if (state->file.open(path, mode) == nullptr) return InputFile();
  // A byte-order mark makes a file UTF-8 in either mode; in UTF-8 mode so does being UTF-8 all
  // through. Anything else is read as the GBK bytes it holds.
  // (ASCII reads the same either way, so it is read with no conversion.)
  const bool utf8 = startsWithMark(state->file) ||
                    (textMode() == TextMode::kUtf8 && fileContent(state->file) == Content::kUtf8);
  if (utf8) {
    state->utf8.emplace(&state->file, detail::TextInputBuffer::Kind::kUtf8);
    state->utf8->onUnsupported = [path](std::uint64_t line, char32_t code) {
      reportFile("cannot read", path,
                 "line " + std::to_string(line) + " holds " + codePointName(code) +
                     ", a character GBK cannot hold; the file is read up to the line before it");
    };
  }
  return InputFile(std::move(state));
}

InputFile openInputFile(const std::filesystem::path& path, std::ios::openmode extra) {
  return InputFile::open(path, std::ios::in | extra);
}

InputFile openReadCreating(const std::filesystem::path& path) {
  return InputFile::open(path, std::ios::in | std::ios::app);  // the stream library's spelling of "a+"
}

}  // namespace common
