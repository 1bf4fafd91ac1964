#include "common/files.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "common/encoding.hpp"
#include "common/testing/support.hpp"
#include "common/text_mode.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using common::testing::readFile;
using common::testing::TempDir;

TEST(DataPath, JoinsUtf8PartsIntoFolders) {
  TempDir dir;
  const auto path = common::dataPath(dir.path(), {u8"相关数据", u8"输出数据", u8"向量模式.txt"});
  std::filesystem::create_directories(path.parent_path());
  {
    auto file = common::openOutputFile(path);
    file << "x";
  }
  // The folder names reach the file system under their own names: UTF-8 bytes on POSIX, the
  // matching wide names on Windows.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / std::u8string(u8"相关数据")));
#ifndef _WIN32
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "\xe7\x9b\xb8\xe5\x85\xb3\xe6\x95\xb0\xe6\x8d\xae"));
#endif
  EXPECT_EQ(readFile(path), "x");
  EXPECT_EQ(common::dataPath({u8"weather.csv"}), std::filesystem::path("weather.csv"));
}

TEST(OpenOutputFile, TruncatesAndDropsOutputWhenTheFolderIsMissing) {
  TempDir dir;
  const auto path = common::dataPath(dir.path(), {u8"out.txt"});
  {
    auto file = common::openOutputFile(path);
    file << "a long first version\n";
  }
  {
    auto file = common::openOutputFile(path);
    file << 0.5 << '\n';
  }
  EXPECT_EQ(readFile(path), common::testing::textLines("0.5\n"));
  {
    // A file taken over by assignment closes the one it held and writes with the same number format.
    auto file = common::openOutputFile(path);
    file = common::openOutputFile(dir.path() / "other.txt");
    file << 1e6 << '\n';
  }
  EXPECT_EQ(readFile(path), "");
  EXPECT_EQ(readFile(dir.path() / "other.txt"), common::testing::textLines("1e+006\n"));

  auto lost = common::openOutputFile(common::dataPath(dir.path(), {u8"missing", u8"x.txt"}));
  EXPECT_FALSE(lost.is_open());
  lost << "dropped" << 1.0;  // must be harmless
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

namespace {

// The run's text mode for one test, and the file-error stream captured.
class FileRun {
 public:
  explicit FileRun(common::TextMode mode) : previousMode(common::textMode()) {
    common::setTextMode(mode);
    previousErrors = common::setFileErrorStream(&errors);
  }
  ~FileRun() {
    common::setTextMode(previousMode);
    common::setFileErrorStream(previousErrors);
  }
  std::string messages() const { return errors.str(); }

 private:
  common::TextMode previousMode;
  std::ostream* previousErrors;
  std::ostringstream errors;
};

// "数据" in GBK and UTF-8.
const std::string kGbkWord = "\xCA\xFD\xBE\xDD";
const std::string kUtf8Word = "数据";

}  // namespace

TEST(OpenOutputFile, NamesEveryFileItCouldNotWriteOnceAndCountsIt) {
  TempDir dir;
  struct Case {
    std::string what;
    std::filesystem::path path;
    bool applies;
  };
  std::vector<Case> cases = {{"a missing folder", dir.path() / "missing" / "out.txt", true}};
#ifndef _WIN32
  const auto locked = dir.path() / "locked";
  std::filesystem::create_directory(locked);
  chmod(locked.c_str(), 0500);
  cases.push_back({"a read-only folder", locked / "out.txt", geteuid() != 0});  // root writes anyway
  cases.push_back({"a full device", "/dev/full", std::filesystem::exists("/dev/full")});
#endif
  for (const Case& c : cases) {
    if (!c.applies) continue;
    FileRun run(common::TextMode::kGbk);
    const std::uint64_t before = common::outputFileFailures();
    {
      auto file = common::openOutputFile(c.path);
      for (int i = 0; i < 10000; ++i) file << "a line of results " << i << '\n';  // more than a buffer
    }
    EXPECT_EQ(common::outputFileFailures(), before + 1) << c.what;
    const std::string messages = run.messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << c.what << ": " << messages;
    EXPECT_NE(messages.find("cannot write " + c.path.string() + ": "), std::string::npos) << messages;
  }
  FileRun run(common::TextMode::kGbk);
  const std::uint64_t before = common::outputFileFailures();
  {
    auto fine = common::openOutputFile(dir.path() / "fine.txt");
    fine << "ok\n";
  }
  EXPECT_EQ(common::outputFileFailures(), before);
  EXPECT_EQ(run.messages(), "");
}

TEST(OpenOutputFile, WritesUtf8InUtf8Mode) {
  TempDir dir;
  for (const auto mode : {common::TextMode::kGbk, common::TextMode::kUtf8}) {
    FileRun run(mode);
    const auto path = dir.path() / "out.txt";
    {
      auto file = common::openOutputFile(path);
      file << kGbkWord.substr(0, 1) << std::flush << kGbkWord.substr(1) << ' ' << 1e6 << '\n';
    }
    const std::string word = mode == common::TextMode::kUtf8 ? kUtf8Word : kGbkWord;
    EXPECT_EQ(readFile(path), common::testing::textLines(word + " 1e+006\n"));
  }
}

TEST(OpenInputFile, ReadsUtf8AsGbkAndEverythingElseAsItsBytes) {
  TempDir dir;
  const std::string mark(common::kUtf8ByteOrderMark);
  const std::string asUtf8 =
      ": its text reads as UTF-8 and as GBK alike; taken as UTF-8 (SUITE_INPUT=gbk takes it as GBK)\n";
  const std::string asGbk =
      ": its text reads as UTF-8 and as GBK alike; taken as GBK (SUITE_INPUT=utf-8 takes it as UTF-8)\n";
  using common::InputCharset;
  using common::TextMode;
  struct Case {
    TextMode mode;
    InputCharset input;
    std::string bytes;
    std::string read;
    std::string note;  // the line about it, after the file's name; "" for none
  };
  // 数据 in UTF-8 (E6 95 B0 E6 8D AE) is GBK text too (E695 B0E6 8DAE): a file of it is both.
  const Case cases[] = {
      {TextMode::kGbk, InputCharset::kDecide, kGbkWord + ",a\n", kGbkWord + ",a\n", ""},
      {TextMode::kGbk, InputCharset::kDecide, mark + kUtf8Word + ",a\n", kGbkWord + ",a\n",
       ""},                                                                             // a spreadsheet's
      {TextMode::kGbk, InputCharset::kDecide, kUtf8Word + "\n", kUtf8Word + "\n", ""},  // no mark: the bytes
      {TextMode::kGbk, InputCharset::kUtf8, kUtf8Word + "\n", kGbkWord + "\n", ""},     // unless told
      {TextMode::kUtf8, InputCharset::kDecide, kUtf8Word + "\n" + kUtf8Word, kGbkWord + "\n" + kGbkWord,
       asUtf8},
      {TextMode::kUtf8, InputCharset::kGbk, kUtf8Word + "\n", kUtf8Word + "\n", ""},  // told: no note
      {TextMode::kUtf8, InputCharset::kDecide, mark + "age\n", "age\n", ""},
      {TextMode::kUtf8, InputCharset::kDecide, kGbkWord + "\n" + kGbkWord, kGbkWord + "\n" + kGbkWord,
       ""},  // GBK
      {TextMode::kUtf8, InputCharset::kDecide, kUtf8Word + "\n" + kGbkWord, kUtf8Word + "\n" + kGbkWord, ""},
      // UTF-8 of U+1F600, which GBK lacks, is the GBK text 馃榾: taken as GBK, and said so.
      {TextMode::kUtf8, InputCharset::kDecide, "ok\n\xF0\x9F\x98\x80\n", "ok\n\xF0\x9F\x98\x80\n", asGbk},
      {TextMode::kUtf8, InputCharset::kDecide, "a" + mark + "b\n", "ab\n", ""},  // a mark inside: dropped
  };
  for (const Case& c : cases) {
    FileRun run(c.mode);
    common::runState().input = c.input;
    const auto path = dir.path() / "in.txt";
    common::testing::writeFile(path, c.bytes);
    auto file = common::openInputFile(path, std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string read((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(read, c.read) << c.bytes;
    EXPECT_EQ(run.messages(), c.note.empty() ? "" : path.string() + c.note) << c.bytes;
    common::runState().input = InputCharset::kDecide;
  }
  // U+2603 is no GBK character and its bytes are no GBK text: the file ends before its line.
  FileRun run(TextMode::kUtf8);
  common::runState().inputCut = false;
  common::testing::writeFile(dir.path() / "snow.txt", "ok\n\xE2\x98\x83\nmore\n");
  auto file = common::openInputFile(dir.path() / "snow.txt");
  std::string first, second;
  EXPECT_TRUE(std::getline(file, first));
  EXPECT_FALSE(std::getline(file, second));
  EXPECT_EQ(first, "ok");
  EXPECT_NE(run.messages().find("line 2 holds U+2603"), std::string::npos) << run.messages();
  EXPECT_TRUE(common::runState().inputCut);
  common::runState().inputCut = false;
  EXPECT_FALSE(common::openInputFile(dir.path() / "none.txt").is_open());
  EXPECT_FALSE(common::openInputFile(dir.path()).is_open());  // a folder
}

#ifndef _WIN32
// A FIFO cannot seek back: whatever is read ahead to decide what it holds is still read, in either
// mode; and opening it to read never holds a write end of it.
TEST(OpenInputFile, ReadsAFifoWhole) {
  TempDir dir;
  const auto fifo = dir.path() / "pipe.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const auto mode : {common::TextMode::kGbk, common::TextMode::kUtf8}) {
    for (const bool creating : {false, true}) {
      FileRun run(mode);
      std::thread writer([&] { common::testing::writeFile(fifo, "ab\n" + kUtf8Word + "\n"); });
      auto file = creating ? common::openReadCreating(fifo) : common::openInputFile(fifo);
      const std::string read((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      writer.join();
      EXPECT_EQ(read, "ab\n" + (mode == common::TextMode::kUtf8 ? kGbkWord : kUtf8Word) + "\n");
    }
  }
}
#endif

TEST(OpenReadCreating, CreatesAMissingFileEmptyAndReadsAnExistingOne) {
  TempDir dir;
  const auto fresh = common::dataPath(dir.path(), {u8"input.txt"});
  {
    auto file = common::openReadCreating(fresh);
    ASSERT_TRUE(file.is_open());
    int value = 7;
    EXPECT_FALSE(file >> value);
  }
  EXPECT_TRUE(std::filesystem::exists(fresh));
  EXPECT_EQ(readFile(fresh), "");

  common::testing::writeFile(fresh, "1 2 3");
  auto file = common::openReadCreating(fresh);
  int a = 0, b = 0, c = 0;
  file >> a >> b >> c;
  EXPECT_EQ(a + b + c, 6);

  auto none = common::openReadCreating(common::dataPath(dir.path(), {u8"no", u8"x.txt"}));
  EXPECT_FALSE(none.is_open());
  // An existing file is only read: never written, not even touched.
  common::testing::writeFile(fresh, "4 5");
  const auto before = std::filesystem::last_write_time(fresh);
  { auto again = common::openReadCreating(fresh); }
  EXPECT_EQ(readFile(fresh), "4 5");
  EXPECT_EQ(std::filesystem::last_write_time(fresh), before);
}
