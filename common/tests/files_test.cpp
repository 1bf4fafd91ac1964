#include "common/files.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/testing/support.hpp"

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

  auto lost = common::openOutputFile(common::dataPath(dir.path(), {u8"missing", u8"x.txt"}));
  EXPECT_FALSE(lost.is_open());
  lost << "dropped" << 1.0;  // must be harmless
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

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
}
