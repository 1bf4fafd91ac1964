// Stream buffers that sit between the programs' GBK text and the outside: the console and text
// files. Used by the console set-up and by the file streams; not part of the public interface.
#pragma once

#include <cstdint>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

#include "common/encoding.hpp"

namespace common::detail {

/// Passes GBK text on to `target`, converted to UTF-8 when `toUtf8`. A character cut by a flush
/// is held back until its second byte arrives. `syncThrough` makes every flush reach the target
/// (a terminal); otherwise flushes only move text into the target's own buffer.
class TextOutputBuffer : public std::streambuf {
 public:
  TextOutputBuffer(std::streambuf* target, bool toUtf8, bool syncThrough);
  ~TextOutputBuffer() override;

  /// Writes everything held, a last lead byte included, and flushes the target. False on failure.
  bool finish();
  /// Writes what is held and flushes the target, whatever syncThrough says.
  bool flushThrough();
  /// A write to the target failed at some point.
  bool failed() const { return writeFailed; }

  /// Called once, with the offset of the first byte that is not GBK, when conversion meets one.
  std::function<void(std::uint64_t offset)> onInvalidGbk;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain(bool final);

  std::streambuf* target;
  bool toUtf8;
  bool syncThrough;
  bool writeFailed = false;
  bool invalidReported = false;
  GbkToUtf8 converter;
  std::string utf8;
  char buffer[8192];
};

/// Reads text from `source` and hands it on as GBK. A UTF-8 byte-order mark at the start is
/// dropped and makes the text UTF-8 ("auto"). `Kind` says how the bytes after it are taken:
/// kGbk as they are; kUtf8 converted line by line, a line that is not UTF-8 kept as its bytes;
/// kAuto the same, and a line of UTF-8 with a character GBK lacks that is GBK text is GBK too (each
/// line judged on its own). Converted text is handed on in whole lines, whatever their length; a
/// character that GBK cannot hold otherwise ends the text before its line and is passed to
/// onUnsupported.
class TextInputBuffer : public std::streambuf {
 public:
  enum class Kind { kGbk, kUtf8, kAuto };

  TextInputBuffer(std::streambuf* source, Kind kind);

  /// Called before each read of the source (the console flushes its prompts there).
  std::function<void()> beforeRead;
  /// Called when the text ends at a character GBK lacks: its 1-based line and code point.
  std::function<void(std::uint64_t line, char32_t code)> onUnsupported;
  /// Called when a read of the source fails, with the reason; the text ends there.
  std::function<void(const std::string& reason)> onReadError;
  /// Called once, with its line, when kAuto first takes a line as GBK.
  std::function<void(std::uint64_t line)> onGbkLine;

 protected:
  int_type underflow() override;
  std::streamsize showmanyc() override;

 private:
  bool fill();
  bool readSource();
  void convertLines(std::size_t end);
  void takeAsGbk(std::string_view line);

  std::streambuf* source;
  Kind kind;
  bool started = false;
  bool sourceEnded = false;
  bool ended = false;
  std::uint64_t line = 1;  // the line of the first byte of `raw`
  std::size_t scanned = 0;  // how much of `raw` is known to hold no line end
  bool gbkLineSeen = false;
  std::string raw;         // bytes read and not yet handed on
  std::string ready;       // text being handed on
  Utf8ToGbk converter;
};

}  // namespace common::detail
