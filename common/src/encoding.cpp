// GBK <-> UTF-8 in pieces. The character boundaries are found here; each run of whole non-ASCII
// characters goes to the platform's converter (iconv, or the code page 936 conversions on Windows).
#include "common/encoding.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace common {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";     // U+20AC, GBK's one-byte 0x80
constexpr char32_t kByteOrderMark = 0xFEFF;

unsigned char byteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// The end of the run of ASCII bytes that starts at `i`: eight bytes a step while none has its high
// bit set, since most text is ASCII.
std::size_t asciiEnd(std::string_view text, std::size_t i) {
  while (text.size() - i >= 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + i, 8);
    if ((eight & 0x8080808080808080u) != 0) break;
    i += 8;
  }
  while (i < text.size() && byteAt(text, i) < 0x80) ++i;
  return i;
}

bool isGbkLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isGbkTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// The UTF-8 character starting at `i`: its length, 0 when the bytes are no character (overlong
// forms and surrogates included), or -1 when the text ends inside it. `code` receives its code point.
int utf8Character(std::string_view text, std::size_t i, char32_t& code) {
  const unsigned char lead = byteAt(text, i);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    if (i + static_cast<std::size_t>(k) >= text.size()) return -1;
    const unsigned char next = byteAt(text, i + static_cast<std::size_t>(k));
    if (k == 1 ? (next < low || next > high) : (next & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  return length;
}

#ifdef _WIN32

constexpr UINT kGbkCodePage = 936;

// Converts `input` from one code page to another through UTF-16; false when any character of it
// is invalid or has no form in the target.
bool convertRun(std::string_view input, UINT from, UINT to, std::string& out) {
  const int size = static_cast<int>(input.size());
  const int wideLength = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, input.data(), size, nullptr, 0);
  if (wideLength == 0) return false;
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, input.data(), size, wide.data(), wideLength);
  BOOL lossy = FALSE;
  BOOL* lossyFlag = to == CP_UTF8 ? nullptr : &lossy;  // UTF-8 rejects the flag
  const DWORD flags = to == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  const int length = WideCharToMultiByte(to, flags, wide.data(), wideLength, nullptr, 0, nullptr, lossyFlag);
  if (length == 0 || lossy) return false;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length));
  WideCharToMultiByte(to, flags, wide.data(), wideLength, out.data() + start, length, nullptr, nullptr);
  return true;
}

struct Converter {
  Converter(UINT from, UINT to) : from(from), to(to) {}
  bool run(std::string_view input, std::string& out) { return convertRun(input, from, to, out); }
  UINT from, to;
};

Converter gbkToUtf8Converter() { return {kGbkCodePage, CP_UTF8}; }
Converter utf8ToGbkConverter() { return {CP_UTF8, kGbkCodePage}; }

#else

// One iconv descriptor, reset before each run.
struct Converter {
  Converter(const char* from, const char* to) : descriptor(iconv_open(to, from)) {}
  ~Converter() {
    if (usable()) iconv_close(descriptor);
  }
  Converter(Converter&& other) noexcept : descriptor(other.descriptor) {
    other.descriptor = reinterpret_cast<iconv_t>(-1);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool usable() const { return descriptor != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `input`; false (with `out` unchanged) when iconv stops anywhere in it.
  bool run(std::string_view input, std::string& out) {
    if (!usable()) return false;
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    const std::size_t start = out.size();
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
      const std::size_t used = out.size();
      out.resize(used + inLeft * 2 + 16);
      char* to = out.data() + used;
      std::size_t toLeft = out.size() - used;
      const std::size_t done = iconv(descriptor, &in, &inLeft, &to, &toLeft);
      out.resize(out.size() - toLeft);
      if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
        out.resize(start);
        return false;
      }
    }
    return true;
  }

  iconv_t descriptor;
};

Converter gbkToUtf8Converter() { return {"GBK", "UTF-8"}; }
Converter utf8ToGbkConverter() { return {"UTF-8", "GBK"}; }

#endif

}  // namespace

struct GbkToUtf8::Platform {
  Converter converter = gbkToUtf8Converter();
  // The runs converted last, with their UTF-8: a console repeats the same few words (a prompt per
  // line), and looking them up here costs far less than a call to the converter.
  struct Known {
    std::string gbk;
    std::string utf8;
  };
  std::array<Known, 8> known;
  std::size_t nextKnown = 0;

  bool run(std::string_view gbk, std::string& utf8) {
    constexpr std::size_t kLongestKnown = 64;
    for (const Known& k : known) {
      if (k.gbk.size() == gbk.size() && k.gbk == gbk) {
        utf8 += k.utf8;
        return true;
      }
    }
    const std::size_t before = utf8.size();
    if (!converter.run(gbk, utf8)) return false;
    if (gbk.size() <= kLongestKnown) {
      known[nextKnown] = {std::string(gbk), utf8.substr(before)};
      nextKnown = (nextKnown + 1) % known.size();
    }
    return true;
  }
};

GbkToUtf8::GbkToUtf8() = default;
GbkToUtf8::~GbkToUtf8() = default;

std::size_t GbkToUtf8::convert(std::string_view gbk, std::string& utf8, bool final) {
  std::size_t i = 0;
  auto markInvalid = [&](std::size_t at) {
    if (invalid++ == 0) firstInvalid = offset + at;
    utf8 += kReplacement;
  };
  while (i < gbk.size()) {
    // ASCII runs are copied as they are.
    const std::size_t ascii = asciiEnd(gbk, i);
    utf8.append(gbk.data() + i, ascii - i);
    i = ascii;
    if (i == gbk.size()) break;
    // A run of whole two-byte characters goes to the converter at once.
    std::size_t end = i;
    while (end + 1 < gbk.size() && isGbkLead(byteAt(gbk, end)) && isGbkTrail(byteAt(gbk, end + 1))) end += 2;
    if (end > i) {
      const std::string_view run = gbk.substr(i, end - i);
      if (!platform) platform = std::make_unique<Platform>();  // opened at the first character
      if (platform->run(run, utf8)) {
        i = end;
        continue;
      }
      // Some pair of the run has no character: one pair at a time, up to the first that fails.
      std::size_t pair = 0;
      while (pair < run.size() && platform->converter.run(run.substr(pair, 2), utf8)) pair += 2;
      i += pair;
      if (i == end) continue;
      // The lead byte is no character; its trail byte starts the next one when it is ASCII (a
      // decoder finds its way back at an ASCII byte), else the pair goes as a whole.
      markInvalid(i);
      ++i;
      if (byteAt(gbk, i) >= 0x80) {
        markInvalid(i);
        ++i;
      }
      continue;
    }
    if (byteAt(gbk, i) == 0x80) {  // the euro sign, GBK's one character of one byte above ASCII
      utf8 += kEuroSign;
      ++i;
      continue;
    }
    // A lead byte at the end waits for its trail byte; any other non-ASCII byte is no character.
    if (isGbkLead(byteAt(gbk, i)) && i + 1 == gbk.size() && !final) break;
    markInvalid(i);
    ++i;
  }
  offset += i;
  return i;
}

struct Utf8ToGbk::Platform {
  Converter converter = utf8ToGbkConverter();
};

Utf8ToGbk::Utf8ToGbk() = default;
Utf8ToGbk::~Utf8ToGbk() = default;

Utf8ToGbk::Result Utf8ToGbk::convert(std::string_view utf8, std::string& gbk, bool final) {
  Result result;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t ascii = asciiEnd(utf8, i);
    gbk.append(utf8.data() + i, ascii - i);
    i = ascii;
    if (i == utf8.size()) break;
    // The run of whole non-ASCII characters from here, up to a byte-order mark (which is dropped:
    // an invisible mark, not text, where two texts were joined).
    std::size_t end = i;
    int length = 0;
    char32_t code = 0;
    while (end < utf8.size() && byteAt(utf8, end) >= 0x80 && (length = utf8Character(utf8, end, code)) > 0) {
      if (code == kByteOrderMark) break;
      end += static_cast<std::size_t>(length);
    }
    if (end == i && length == 3 && code == kByteOrderMark) {
      i += 3;
      continue;
    }
    if (end > i) {
      const std::string_view run = utf8.substr(i, end - i);
      if (!platform) platform = std::make_unique<Platform>();  // opened at the first character
      if (!platform->converter.run(run, gbk)) {
        // Find the character that GBK lacks; convert those before it.
        std::size_t at = 0;
        while (at < run.size()) {
          const int n = utf8Character(run, at, code);
          if (!platform->converter.run(run.substr(at, static_cast<std::size_t>(n)), gbk)) break;
          at += static_cast<std::size_t>(n);
        }
        result.used = i + at;
        result.unsupported = code;
        return result;
      }
      i = end;
      continue;
    }
    if (length < 0 && !final) break;  // a character cut at the end of the piece
    result.used = i;
    result.invalid = true;
    return result;
  }
  result.used = i;
  return result;
}

std::size_t validUtf8Prefix(std::string_view bytes, bool final) {
  std::size_t i = 0;
  char32_t code = 0;
  while (i < bytes.size()) {
    if (byteAt(bytes, i) < 0x80) {
      i = asciiEnd(bytes, i);
      continue;
    }
    const int length = utf8Character(bytes, i, code);
    if (length > 0) {
      i += static_cast<std::size_t>(length);
    } else {
      return length < 0 && !final ? bytes.size() : i;
    }
  }
  return i;
}

bool validGbk(std::string_view bytes) {
  GbkToUtf8 converter;
  std::string utf8;
  converter.convert(bytes, utf8, true);
  return converter.invalidBytes() == 0;
}

std::string codePointName(char32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

std::string gbkToUtf8Text(std::string_view gbk) {
  GbkToUtf8 converter;
  std::string utf8;
  converter.convert(gbk, utf8, true);
  return utf8;
}

std::string toGbkText(std::string_view bytes) {
  std::string_view text = bytes;
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  if (validUtf8Prefix(text, true) != text.size()) return std::string(text);
  Utf8ToGbk converter;
  std::string gbk;
  const Utf8ToGbk::Result result = converter.convert(text, gbk, true);
  if (result.used != text.size()) return std::string(text);  // a character GBK lacks: keep the bytes
  return gbk;
}

}  // namespace common
