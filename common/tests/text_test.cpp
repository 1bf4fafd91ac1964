// The text mode decision and the conversions at the edges: whole texts, streams cut anywhere, and
// the bytes that are no character.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../src/text_streams.hpp"
#include "common/encoding.hpp"
#include "common/text_mode.hpp"

namespace {

using common::TextMode;
using common::detail::TextInputBuffer;
using common::detail::TextOutputBuffer;

// "你好 ok 数据" in both character sets (GBK from the GB 2312 table: 你 C4E3, 好 BAC3, 数 CAFD, 据 BEDD).
const std::string kGbk = "\xC4\xE3\xBA\xC3 ok \xCA\xFD\xBE\xDD\n";
const std::string kUtf8 = "你好 ok 数据\n";

TEST(TextMode, FollowsTheVariableThenTheLocalesCharacterSet) {
  struct Case {
    std::optional<std::string_view> variable;
    std::string_view charset;
    std::optional<TextMode> mode;
  };
  const Case cases[] = {
      {"gbk", "UTF-8", TextMode::kGbk},
      {"utf-8", "ANSI_X3.4-1968", TextMode::kUtf8},
      {std::nullopt, "UTF-8", TextMode::kUtf8},
      {std::nullopt, "utf8", TextMode::kUtf8},
      {"auto", "UTF-8", TextMode::kUtf8},
      {"", "UTF-8", TextMode::kUtf8},
      {std::nullopt, "ANSI_X3.4-1968", TextMode::kGbk},  // the C locale
      {std::nullopt, "GBK", TextMode::kGbk},
      {std::nullopt, "CP936", TextMode::kGbk},
      {std::nullopt, "CP65001", TextMode::kUtf8},  // a Windows console set to UTF-8
      {std::nullopt, "ISO-8859-1", TextMode::kGbk},
      {"UTF8", "ANSI_X3.4-1968", TextMode::kUtf8},  // a value is a character set's name, in any spelling
      {"UTF-8", "ANSI_X3.4-1968", TextMode::kUtf8},
      {"GBK", "UTF-8", TextMode::kGbk},
      {"Auto", "UTF-8", TextMode::kUtf8},
      {"latin1", "UTF-8", std::nullopt},
      {"utf-16", "UTF-8", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::chooseTextMode(c.variable, c.charset), c.mode)
        << (c.variable ? std::string(*c.variable) : "unset") << " / " << c.charset;
  }
}

// A locale that is not installed is judged by its name; SUITE_INPUT takes the same spellings.
TEST(TextMode, ALocaleByItsNameAndTheInputSide) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {"en_US.UTF-8", "UTF-8"},        {"UTF-8", "UTF-8"},      {"de_DE.utf8@euro", "UTF-8"},
      {"zh_CN.GBK", "ANSI_X3.4-1968"}, {"C", "ANSI_X3.4-1968"}, {"", "ANSI_X3.4-1968"},
  };
  for (const auto& [name, charset] : names) EXPECT_EQ(common::charsetOfLocaleName(name), charset) << name;
  using common::InputCharset;
  const std::pair<std::optional<std::string_view>, std::optional<InputCharset>> inputs[] = {
      {std::nullopt, InputCharset::kDecide}, {"", InputCharset::kDecide},    {"auto", InputCharset::kDecide},
      {"gbk", InputCharset::kGbk},           {"UTF-8", InputCharset::kUtf8}, {"big5", std::nullopt},
  };
  for (const auto& [value, input] : inputs) EXPECT_EQ(common::chooseInputCharset(value), input);
}

TEST(WholeTexts, ConvertBothWaysAndKeepWhatIsNotUtf8) {
  EXPECT_EQ(common::gbkToUtf8Text(kGbk), kUtf8);
  EXPECT_EQ(common::toGbkText(kUtf8), kGbk);
  EXPECT_EQ(common::toGbkText(std::string(common::kUtf8ByteOrderMark) + kUtf8), kGbk);
  EXPECT_EQ(common::toGbkText(kGbk), kGbk);  // GBK bytes are no UTF-8: kept
  // 0x80 is the euro sign, as the input side reads it; a last lead byte is no character.
  EXPECT_EQ(common::gbkToUtf8Text("a\x80z\xC4"), "a€z\xEF\xBF\xBD");
#ifndef _WIN32
  // A1 41 is no character here (code page 936 makes it one of its private-use characters): the lead
  // byte alone is lost, and "A" is itself again.
  EXPECT_EQ(common::gbkToUtf8Text("\xA1\x41\xC4\xE3"),
            "\xEF\xBF\xBD"
            "A你");
#endif
  // A lead byte before an ASCII byte that cannot be its trail: the same on every platform.
  EXPECT_EQ(common::gbkToUtf8Text("\xC4"
                                  "1\xC4\xE3"),
            "\xEF\xBF\xBD"
            "1你");
  EXPECT_EQ(common::gbkToUtf8Text("\xFF\xFF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  // A byte-order mark in the middle (two texts joined) is dropped, not refused.
  EXPECT_EQ(common::toGbkText("a\xEF\xBB\xBF你"), "a\xC4\xE3");
  EXPECT_EQ(common::validUtf8Prefix("ok\xE4\xBD", false), 4u);  // a character still to come
  EXPECT_EQ(common::validUtf8Prefix("ok\xE4\xBD", true), 2u);
  EXPECT_EQ(common::validUtf8Prefix("\xC0\xAF", true), 0u);      // an overlong '/'
  EXPECT_EQ(common::validUtf8Prefix("\xED\xA0\x80", true), 0u);  // a surrogate
}

// A console repeats a few words many times: ten different runs of characters (more than are kept
// converted), each piece converted again and again, always give the same UTF-8.
TEST(WholeTexts, RepeatedRunsConvertAlikeEveryTime) {
  const std::vector<std::pair<std::string, std::string>> chars = {
      {"\xC4\xE3", "你"}, {"\xBA\xC3", "好"}, {"\xCA\xFD", "数"}, {"\xBE\xDD", "据"}};
  std::string gbk;
  std::string utf8;
  for (std::size_t a = 0; a < chars.size(); ++a) {
    gbk += chars[a].first + " ";
    utf8 += chars[a].second + " ";
    for (std::size_t b = 0; b < chars.size(); b += 2) {
      gbk += chars[a].first + chars[(a + b + 1) % chars.size()].first + "|";
      utf8 += chars[a].second + chars[(a + b + 1) % chars.size()].second + "|";
    }
  }
  common::GbkToUtf8 converter;
  for (int round = 0; round < 3; ++round) {
    std::string out;
    EXPECT_EQ(converter.convert(gbk, out, true), gbk.size());
    EXPECT_EQ(out, utf8) << "round " << round;
  }
  EXPECT_EQ(converter.invalidBytes(), 0u);
}

// Writes `gbk` in two pieces cut at `cut`, with a flush between, and returns what reached the target.
std::string writtenInTwo(const std::string& gbk, std::size_t cut, bool toUtf8) {
  std::stringbuf target;
  TextOutputBuffer buffer(&target, toUtf8, true);
  std::ostream out(&buffer);
  out << gbk.substr(0, cut) << std::flush;
  out << gbk.substr(cut);
  buffer.finish();
  return target.str();
}

TEST(ConsoleOutput, ACharacterCutByAFlushComesOutWhole) {
  for (std::size_t cut = 0; cut <= kGbk.size(); ++cut) {
    EXPECT_EQ(writtenInTwo(kGbk, cut, true), kUtf8) << "cut at " << cut;
    EXPECT_EQ(writtenInTwo(kGbk, cut, false), kGbk) << "cut at " << cut;
  }
  // A prompt without its line end is on the target as soon as it is flushed.
  std::stringbuf target;
  TextOutputBuffer buffer(&target, true, true);
  std::ostream out(&buffer);
  out << "\xC4\xE3:" << std::flush;
  EXPECT_EQ(target.str(), "你:");
}

// Every character that the input side takes into GBK comes back out as itself.
TEST(WholeTexts, EveryCharacterGbkHoldsComesBackAsItWent) {
  std::size_t held = 0;
  for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code == 0xFEFF) continue;  // no characters; dropped
#ifdef _WIN32
    if (code >= 0xE000 && code <= 0xF8FF) continue;  // code page 936 maps private use one way only
#endif
    std::string utf8;
    if (code < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
              static_cast<char>(0x80 | (code & 0x3F))};
    }
    common::Utf8ToGbk in;
    std::string gbk;
    if (in.convert(utf8, gbk, true).unsupported) continue;
    ++held;
    ASSERT_EQ(common::gbkToUtf8Text(gbk), utf8) << common::codePointName(code);
  }
  EXPECT_GT(held, 21000u);  // GBK holds some 21,900 characters (ASCII apart)
}

TEST(ConsoleOutput, BytesThatAreNoGbkPassInGbkModeAndAreNamedInUtf8Mode) {
  const std::string cell = "x\xFFy\n";  // a data cell with a byte that starts no GBK character
  EXPECT_EQ(writtenInTwo(cell, 2, false), cell);
  std::stringbuf target;
  TextOutputBuffer buffer(&target, true, true);
  std::vector<std::uint64_t> reported;
  buffer.onInvalidGbk = [&](std::uint64_t offset) { reported.push_back(offset); };
  std::ostream out(&buffer);
  out << "ab" << std::flush << cell << cell;
  buffer.finish();
  EXPECT_EQ(target.str(), "abx\xEF\xBF\xBDy\nx\xEF\xBF\xBDy\n");
  std::stringbuf euro;
  TextOutputBuffer euroBuffer(&euro, true, true);
  std::ostream(&euroBuffer) << "5\x80";
  euroBuffer.finish();
  EXPECT_EQ(euro.str(), "5€");
  EXPECT_EQ(reported, std::vector<std::uint64_t>{3});  // once, at the first such byte
}

// A source that hands out one byte per read, as a slow pipe might.
class Trickle : public std::streambuf {
 public:
  explicit Trickle(std::string bytes) : bytes(std::move(bytes)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next == bytes.size()) return traits_type::eof();
    setg(&bytes[next], &bytes[next], &bytes[next] + 1);
    ++next;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string bytes;
  std::size_t next = 0;
};

struct ReadBack {
  std::string text;
  std::vector<std::pair<std::uint64_t, char32_t>> unsupported;
  std::vector<std::uint64_t> gbkLines;  // where onGbkLine was called
};

ReadBack readThrough(const std::string& bytes, TextInputBuffer::Kind kind, bool trickle) {
  Trickle slow(bytes);
  std::stringbuf whole(bytes);
  TextInputBuffer buffer(trickle ? static_cast<std::streambuf*>(&slow) : &whole, kind);
  ReadBack result;
  buffer.onUnsupported = [&](std::uint64_t line, char32_t code) {
    result.unsupported.emplace_back(line, code);
  };
  buffer.onGbkLine = [&](std::uint64_t line) { result.gbkLines.push_back(line); };
  std::istream in(&buffer);
  result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return result;
}

TEST(ConsoleInput, Utf8IsReadAsGbkHoweverItArrives) {
  using Kind = TextInputBuffer::Kind;
  const std::string mark(common::kUtf8ByteOrderMark);
  struct Case {
    std::string bytes;
    Kind kind;
    std::string gbk;
  };
  const Case cases[] = {
      {kUtf8 + kUtf8, Kind::kUtf8, kGbk + kGbk},
      {kUtf8 + "no end", Kind::kAuto, kGbk + "no end"},
      {mark + kUtf8, Kind::kGbk, kGbk},          // a byte-order mark makes even GBK-mode input UTF-8
      {kGbk + kUtf8, Kind::kGbk, kGbk + kUtf8},  // GBK mode, no mark: the bytes as they are
      {kUtf8 + kGbk + kUtf8, Kind::kAuto, kGbk + kGbk + kGbk},  // each line judged on its own
      // UTF-8 of a character GBK lacks that is GBK text (U+1F600 reads as GBK 馃榾): GBK it is.
      {"\xF0\x9F\x98\x80\n", Kind::kAuto, "\xF0\x9F\x98\x80\n"},
      // A line is judged whole, however long: one stray byte at its end keeps all of it GBK.
      {std::string(3 << 20, 'x') + "你\xFF\n" + kUtf8, Kind::kAuto,
       std::string(3 << 20, 'x') + "你\xFF\n" + kGbk},
      {"a\n" + mark + kUtf8, Kind::kAuto, "a\n" + kGbk},  // a mark in the middle is dropped
      // 牛奶 in GBK (C5A3 C4CC): its first two bytes read as UTF-8 U+0163, which GBK lacks; the
      // line as a whole is no UTF-8, so it is GBK and nothing is refused.
      {"\xC5\xA3\xC4\xCC 123\n", Kind::kAuto, "\xC5\xA3\xC4\xCC 123\n"},
      {mark, Kind::kAuto, ""},
      {"", Kind::kAuto, ""},
  };
  for (const Case& c : cases) {
    for (const bool trickle : {false, true}) {
      const ReadBack read = readThrough(c.bytes, c.kind, trickle);
      EXPECT_EQ(read.text, c.gbk) << (trickle ? "a byte at a time: " : "at once: ") << c.bytes;
      EXPECT_TRUE(read.unsupported.empty());
    }
  }
}

// The first line taken as GBK in UTF-8 mode is reported, once.
TEST(ConsoleInput, TheFirstLineTakenAsGbkIsReportedOnce) {
  const ReadBack read = readThrough(kUtf8 + kGbk + kUtf8 + kGbk, TextInputBuffer::Kind::kAuto, false);
  EXPECT_EQ(read.gbkLines, std::vector<std::uint64_t>{2});
  EXPECT_TRUE(readThrough(kGbk, TextInputBuffer::Kind::kGbk, false).gbkLines.empty());
}

// A source whose reads fail, as a folder given as standard input does.
class Failing : public std::streambuf {
 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }
};

TEST(ConsoleInput, AReadThatFailsEndsTheInputAndIsReported) {
  Failing source;
  TextInputBuffer buffer(&source, TextInputBuffer::Kind::kGbk);
  std::vector<std::string> reasons;
  buffer.onReadError = [&](const std::string& reason) { reasons.push_back(reason); };
  std::istream in(&buffer);
  std::string word;
  EXPECT_FALSE(in >> word);
  EXPECT_EQ(buffer.sgetc(), std::char_traits<char>::eof());  // and it stays ended
  EXPECT_EQ(reasons.size(), 1u);
}

TEST(ConsoleInput, ACharacterGbkLacksEndsTheInputBeforeItsLine) {
  // U+2603 (a snowman) has no GBK form, and its bytes are no GBK text either: in either kind of
  // UTF-8 input its line and everything after it are not used.
  for (const auto kind : {TextInputBuffer::Kind::kUtf8, TextInputBuffer::Kind::kAuto}) {
    const ReadBack read = readThrough("a b\n牛奶 \xE2\x98\x83 c\nd\n", kind, true);
    EXPECT_EQ(read.text, "a b\n");
    ASSERT_EQ(read.unsupported.size(), 1u);
    EXPECT_EQ(read.unsupported[0].first, 2u);
    EXPECT_EQ(read.unsupported[0].second, U'\u2603');
  }
}

}  // namespace
