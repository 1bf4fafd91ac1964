// The command line: its status and messages, and the sources it writes and names.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/support.hpp"

using common::testing::TempDir;

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome runWith(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = plots::run(arguments, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(Run, RefusesWhatItCannotDraw) {
  const TempDir folder;
  const std::string report = (folder.path() / "report.txt").string();
  common::testing::writeFile(report, "tree_size:1\n");
  const std::string missing = (folder.path() / "missing.txt").string();
  const std::string outdir = (folder.path() / "pictures").string();
  const std::string usage =
      "usage: plots itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|gridmap "
      "INPUT "
      "OUTDIR\n";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{}, 2, usage},
      {{"infogain", report}, 2, usage},
      {{"infogain", report, outdir, "extra"}, 2, usage},
      {{"infogain", missing, outdir}, 1, "plots: " + missing + " does not exist\n"},
      // The input is checked before the program's name.
      {{"probtally3", missing, outdir}, 1, "plots: " + missing + " does not exist\n"},
      {{"probtally3", report, outdir}, 2, "plots: no pictures for probtally3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome outcome = runWith(c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(outdir));
}

TEST(Run, WritesEachSourceIntoTheOutputFolderAndNamesIt) {
  const TempDir folder;
  const std::filesystem::path outdir = folder.path() / "new" / "pictures";  // made as needed
  // neuronet from a folder it never ran in: both pictures, each saying it has no records.
  const Outcome neuronet = runWith({"neuronet", folder.path().string(), outdir.string()});
  EXPECT_EQ(neuronet.status, 0);
  EXPECT_EQ(neuronet.err, "");
  const std::filesystem::path surface = outdir / "neuronet-surface.gp",
                              training = outdir / "neuronet-training.gp";
  EXPECT_EQ(neuronet.out, surface.string() + "\n" + training.string() + "\n");
  const std::string script = common::testing::readFile(training);
  EXPECT_EQ(script.substr(0, script.find('\n', script.find('\n') + 1) + 1),
            "set terminal pngcairo size 900,700 noenhanced font 'sans,10'\nset output '" +
                (outdir / "neuronet-training.png").string() + "'\n");
  EXPECT_TRUE(script.ends_with("unset multiplot\nunset output\n"));

  // A graph is written as it is, with no output line: dot is told the PNG's name by draw.sh.
  const std::filesystem::path report = folder.path() / "report.txt";
  common::testing::writeFile(report, "the decision tree is :\nyes\n\ntree_size:1\n");
  const Outcome infogain = runWith({"infogain", report.string(), outdir.string()});
  EXPECT_EQ(infogain.status, 0);
  EXPECT_EQ(infogain.out, (outdir / "infogain-tree.dot").string() + "\n");
  EXPECT_TRUE(common::testing::readFile(outdir / "infogain-tree.dot").starts_with("digraph G {\n"));
}

TEST(Run, SaysWhenASourceCannotBeWritten) {
  const TempDir folder;
  const std::filesystem::path report = folder.path() / "report.txt";
  common::testing::writeFile(report, "");
  // The output folder is a file: no folder can be made there, no source written into it.
  const Outcome outcome = runWith({"medoids", report.string(), report.string()});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "plots: cannot write " + (report / "medoids.dot").string() + "\n");
}
