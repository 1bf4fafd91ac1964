// The fast writers of the texts with one number, against common::writeFields: the same bytes for
// every number and text, and the stream left as ostream::write leaves it.
#include "field_writers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "common/text_template.hpp"

namespace {

// A GBK character whose trail byte is a brace (81 7B) before the field: "{}" only where a
// character starts. A text longer than the one-write buffer. A text with no field: the number goes
// at the end.
const std::vector<std::string> kTexts = {"level {} of 9", "\x81{}{}!", "{}",
                                         "x" + std::string(300, '-') + "{}y", "no field"};

}  // namespace

TEST(Filled, WritesWhatWriteFieldsWrites) {
  const std::int64_t values[] = {0,
                                 1,
                                 -7,
                                 1234567890123,
                                 std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()};
  for (const std::string& text : kTexts) {
    for (const std::int64_t value : values) {
      SCOPED_TRACE(text + " with " + std::to_string(value));
      std::ostringstream fast;
      itemsets::Filled(text).write(fast, value);
      std::ostringstream plain;
      common::writeFields(plain, text, value);
      EXPECT_EQ(fast.str(), plain.str());
    }
  }
  std::ostringstream out;
  itemsets::Filled("\x81{}{}!").write(out, 42);
  EXPECT_EQ(out.str(), "\x81{}42!");
}

TEST(Numbered, WritesWhatWriteFieldsWritesInEveryText) {
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    itemsets::Numbered prompt(text);
    std::ostringstream fast;
    std::ostringstream plain;
    for (int i = 1; i <= 12; ++i, prompt.advance()) {
      prompt.write(fast);
      common::writeFields(plain, text, i);
    }
    EXPECT_EQ(fast.str(), plain.str());
  }
}

// The prompt with its number counted up in place, across every carry up to 1,001, against the
// plain filler; the first lines also as written by hand.
TEST(Numbered, WritesWhatWriteFieldsWritesForEachNumberInTurn) {
  itemsets::Numbered prompt("<{}>");
  std::ostringstream out;
  std::ostringstream plain;
  for (int i = 1; i <= 1001; ++i) {
    prompt.write(out);
    prompt.advance();
    common::writeFields(plain, "<{}>", i);
  }
  EXPECT_EQ(out.str(), plain.str());
  EXPECT_EQ(out.str().substr(0, 30), "<1><2><3><4><5><6><7><8><9><10");
}

namespace {

// A buffer with room for `room` bytes at a time that takes at most `limit` bytes in all.
class Narrow : public std::streambuf {
 public:
  Narrow(std::size_t room, std::size_t limit) : space(room), limit(limit) {
    setp(space.data(), space.data() + room);
  }
  std::string taken() {
    drain();
    return kept;
  }
  int syncs = 0;

 protected:
  int sync() override {
    ++syncs;
    drain();
    return 0;
  }
  int_type overflow(int_type c) override {
    drain();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (kept.size() >= limit) return traits_type::eof();
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

 private:
  void drain() {
    const std::size_t held = static_cast<std::size_t>(pptr() - pbase());
    const std::size_t kept_now = std::min(held, limit - std::min(limit, kept.size()));
    kept.append(pbase(), kept_now);
    setp(space.data(), space.data() + space.size());
  }
  std::vector<char> space;
  std::size_t limit;
  std::string kept;
};

}  // namespace

// Written straight into the buffer or not, a prompt leaves the stream as ostream::write does:
// the same bytes taken, the same state, a tied stream flushed first.
TEST(Numbered, LeavesTheStreamAsOstreamWriteDoes) {
  const std::string line = "request 1 of many";
  struct Setup {
    const char* what;
    std::size_t room;
    std::size_t limit;
    std::ios::iostate state;
    bool tied;
  };
  const std::vector<Setup> setups = {
      {"room for the whole line", 64, 1000, std::ios::goodbit, false},
      {"room for three bytes at a time", 3, 1000, std::ios::goodbit, false},
      {"a write that fails midway", 3, 10, std::ios::goodbit, false},
      {"a stream that failed before", 64, 1000, std::ios::failbit, false},
      {"a stream gone bad before", 64, 1000, std::ios::badbit, false},
      {"a tied stream", 64, 1000, std::ios::goodbit, true},
  };
  for (const Setup& s : setups) {
    SCOPED_TRACE(s.what);
    Narrow viaWrite(s.room, s.limit);
    Narrow viaPrompt(s.room, s.limit);
    std::ostream reference(&viaWrite);
    std::ostream out(&viaPrompt);
    Narrow tiedToReference(64, 1000);
    Narrow tiedToOut(64, 1000);
    std::ostream tiedReference(&tiedToReference);
    std::ostream tied(&tiedToOut);
    if (s.tied) {
      reference.tie(&tiedReference);
      out.tie(&tied);
    }
    reference.setstate(s.state);
    out.setstate(s.state);
    reference.write(line.data(), static_cast<std::streamsize>(line.size()));
    itemsets::Numbered("request {} of many").write(out);
    EXPECT_EQ(out.rdstate(), reference.rdstate());
    EXPECT_EQ(viaPrompt.taken(), viaWrite.taken());
    EXPECT_EQ(tiedToOut.syncs, tiedToReference.syncs);
    EXPECT_EQ(tiedToOut.syncs, s.tied ? 1 : 0);
  }
}
