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
      {"UTF8", "UTF-8", std::nullopt},
      {"latin1", "UTF-8", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::chooseTextMode(c.variable, c.charset), c.mode)
        << (c.variable ? std::string(*c.variable) : "unset") << " / " << c.charset;
  }
}

TEST(WholeTexts, ConvertBothWaysAndKeepWhatIsNotUtf8) {
  EXPECT_EQ(common::gbkToUtf8Text(kGbk), kUtf8);
  EXPECT_EQ(common::toGbkText(kUtf8), kGbk);
  EXPECT_EQ(common::toGbkText(std::string(common::kUtf8ByteOrderMark) + kUtf8), kGbk);
  EXPECT_EQ(common::toGbkText(kGbk), kGbk);  // GBK bytes are no UTF-8: kept
  EXPECT_EQ(common::gbkToUtf8Text("a\x80z\xC4"), "a\xEF\xBF\xBDz\xEF\xBF\xBD");  // no characters
  EXPECT_EQ(common::validUtf8Prefix("ok\xE4\xBD", false), 4u);                   // a character still to come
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

TEST(ConsoleOutput, BytesThatAreNoGbkPassInGbkModeAndAreNamedInUtf8Mode) {
  const std::string cell = "x\x80y\n";  // a data cell with a byte that starts no GBK character
  EXPECT_EQ(writtenInTwo(cell, 2, false), cell);
  std::stringbuf target;
  TextOutputBuffer buffer(&target, true, true);
  std::vector<std::uint64_t> reported;
  buffer.onInvalidGbk = [&](std::uint64_t offset) { reported.push_back(offset); };
  std::ostream out(&buffer);
  out << "ab" << std::flush << cell << cell;
  buffer.finish();
  EXPECT_EQ(target.str(), "abx\xEF\xBF\xBDy\nx\xEF\xBF\xBDy\n");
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
};

ReadBack readThrough(const std::string& bytes, TextInputBuffer::Kind kind, bool trickle) {
  Trickle slow(bytes);
  std::stringbuf whole(bytes);
  TextInputBuffer buffer(trickle ? static_cast<std::streambuf*>(&slow) : &whole, kind);
  ReadBack result;
  buffer.onUnsupported = [&](std::uint64_t line, char32_t code) {
    result.unsupported.emplace_back(line, code);
  };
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
      {kUtf8 + kGbk + kUtf8, Kind::kAuto, kGbk + kGbk + kUtf8},  // from the first GBK line: GBK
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

TEST(ConsoleInput, ACharacterGbkLacksEndsTheInputBeforeItsLine) {
  // U+1F600 (an emoji) has no GBK form: its line and everything after it are not used.
  const ReadBack read = readThrough("a b\n牛奶 \xF0\x9F\x98\x80 c\nd\n", TextInputBuffer::Kind::kUtf8, true);
  EXPECT_EQ(read.text, "a b\n");
  ASSERT_EQ(read.unsupported.size(), 1u);
  EXPECT_EQ(read.unsupported[0].first, 2u);
  EXPECT_EQ(read.unsupported[0].second, U'\U0001F600');
}

}  // namespace
