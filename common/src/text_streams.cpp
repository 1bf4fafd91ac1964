// The converting stream buffers of the console and the text files.
#include "text_streams.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>

namespace common::detail {

TextOutputBuffer::TextOutputBuffer(std::streambuf* target, bool toUtf8, bool syncThrough)
    : target(target), toUtf8(toUtf8), syncThrough(syncThrough) {
  setp(buffer, buffer + sizeof buffer);
}

TextOutputBuffer::~TextOutputBuffer() = default;

bool TextOutputBuffer::drain(bool final) {
  const std::size_t held = static_cast<std::size_t>(pptr() - pbase());
  if (!toUtf8) {
    if (held > 0 &&
        target->sputn(pbase(), static_cast<std::streamsize>(held)) != static_cast<std::streamsize>(held))
      writeFailed = true;
    setp(buffer, buffer + sizeof buffer);
    return !writeFailed;
  }
  utf8.clear();
  const std::size_t used = converter.convert(std::string_view(pbase(), held), utf8, final);
  if (!utf8.empty() && target->sputn(utf8.data(), static_cast<std::streamsize>(utf8.size())) !=
                           static_cast<std::streamsize>(utf8.size()))
    writeFailed = true;
  if (converter.invalidBytes() > 0 && !invalidReported) {
    invalidReported = true;
    if (onInvalidGbk) onInvalidGbk(converter.firstInvalidOffset());
  }
  // A lead byte whose trail byte is still to come stays at the start of the buffer.
  const std::size_t kept = held - used;
  std::memmove(buffer, pbase() + used, kept);
  setp(buffer, buffer + sizeof buffer);
  pbump(static_cast<int>(kept));
  return !writeFailed;
}

TextOutputBuffer::int_type TextOutputBuffer::overflow(int_type c) {
  if (!drain(false)) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int TextOutputBuffer::sync() {
  if (!drain(false)) return -1;
  if (syncThrough && target->pubsync() != 0) writeFailed = true;
  return writeFailed ? -1 : 0;
}

bool TextOutputBuffer::flushThrough() {
  drain(false);
  if (target->pubsync() != 0) writeFailed = true;
  return !writeFailed;
}

bool TextOutputBuffer::finish() {
  drain(true);
  if (target->pubsync() != 0) writeFailed = true;
  return !writeFailed;
}

TextInputBuffer::TextInputBuffer(std::streambuf* source, Kind kind) : source(source), kind(kind) {
  setg(nullptr, nullptr, nullptr);
}

bool TextInputBuffer::readSource() {
  if (sourceEnded) return false;
  if (beforeRead) beforeRead();
  // One read of the source: what it holds, or what one refill brings; never a wait for more. A read
  // that fails (standard input a folder) ends the text where it stands, and is reported.
  const std::size_t start = raw.size();
  try {
    errno = 0;
    if (traits_type::eq_int_type(source->sgetc(), traits_type::eof())) {
      sourceEnded = true;
      return false;
    }
    const std::streamsize available = std::max<std::streamsize>(source->in_avail(), 1);
    raw.resize(start + static_cast<std::size_t>(std::min<std::streamsize>(available, 1 << 16)));
    const std::streamsize got =
        source->sgetn(raw.data() + start, static_cast<std::streamsize>(raw.size() - start));
    raw.resize(start + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
  } catch (const std::exception& failure) {
    raw.resize(start);
    sourceEnded = true;
    if (onReadError) onReadError(errno != 0 ? std::strerror(errno) : failure.what());
    return false;
  }
  return true;
}

bool TextInputBuffer::fill() {
  ready.clear();
  if (!started) {
    // The byte-order mark needs the first three bytes, or the end, to be told apart.
    while (raw.size() < kUtf8ByteOrderMark.size() && kUtf8ByteOrderMark.starts_with(raw) && readSource()) {
    }
    started = true;
    if (std::string_view(raw).starts_with(kUtf8ByteOrderMark)) {
      raw.erase(0, kUtf8ByteOrderMark.size());
      if (kind == Kind::kGbk) kind = Kind::kAuto;
    }
  }
  while (ready.empty() && !ended) {
    if (kind == Kind::kGbk) {
      if (raw.empty() && !readSource()) break;
      ready.swap(raw);
      raw.clear();
      break;
    }
    // Converted text is handed on in whole lines, each judged on its own whatever its length: the
    // bytes after the last line end wait for the rest of their line.
    const std::size_t found = std::string_view(raw).substr(scanned).rfind('\n');  // in the new bytes only
    std::size_t end = found == std::string_view::npos ? 0 : scanned + found + 1;
    if (sourceEnded) end = raw.size();
    if (end == 0) {
      scanned = raw.size();
      if (!readSource() && raw.empty()) break;
      continue;
    }
    convertLines(end);
    scanned = 0;
  }
  if (ready.empty()) return false;
  setg(ready.data(), ready.data(), ready.data() + ready.size());
  return true;
}

void TextInputBuffer::convertLines(std::size_t end) {
  const std::string_view lines(raw.data(), end);
  std::size_t pos = 0;
  while (pos < lines.size()) {
    const std::size_t lineEnd = std::min(lines.find('\n', pos), lines.size() - 1) + 1;
    const std::string_view one = lines.substr(pos, lineEnd - pos);
    if (validUtf8Prefix(one, true) < one.size()) {
      // Not UTF-8 (a GBK line, even one whose first bytes happen to read as UTF-8): its bytes.
      takeAsGbk(one);
    } else {
      const std::size_t before = ready.size();
      const Utf8ToGbk::Result result = converter.convert(one, ready, true);
      if (result.unsupported) {
        ready.resize(before);
        if (kind == Kind::kAuto && validGbk(one)) {
          takeAsGbk(one);  // UTF-8 with a character GBK lacks, but GBK text: GBK it is
        } else {
          // Nothing of the character's line is used: the text ends where that line starts.
          ended = true;
          raw.clear();
          if (onUnsupported) onUnsupported(line, *result.unsupported);
          return;
        }
      }
    }
    if (one.back() == '\n') ++line;
    pos = lineEnd;
  }
  raw.erase(0, pos);
}

void TextInputBuffer::takeAsGbk(std::string_view one) {
  ready.append(one);
  if (kind == Kind::kAuto && !gbkLineSeen) {
    gbkLineSeen = true;
    if (onGbkLine) onGbkLine(line);
  }
}

TextInputBuffer::int_type TextInputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!fill()) return traits_type::eof();
  return traits_type::to_int_type(*gptr());
}

std::streamsize TextInputBuffer::showmanyc() { return ended && raw.empty() ? -1 : 0; }

}  // namespace common::detail
