// The command line: its status and messages, and the sources it writes and names.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "common/program.hpp"
#include "common/testing/support.hpp"

using common::testing::TempDir;

namespace {

// Drives the whole command line in-process: a test writes small input files into its own temporary
// folder, passes an argument list to plots::run through runWith, and compares the status and both
// output texts held in Outcome. The cases fix the meaning of the status: 0 for success, 1 when a
// file is missing or cannot be written, 2 when the command line is refused. The source paths are
// expected on the output stream and the refusals on the error stream, so each is checked apart.
struct Outcome {
  int status;
  std::string out, err;
};

// Uses fresh string streams for each call, so the texts returned belong to that run alone. The
// arguments start at PROGRAM, without the executable's name: an empty list stands for plots called
// with nothing.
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
  // Holds the line of a clock-seeded run with the same number in both places, so that a --seed of
  // 4 contradicts the 9 announced here. The plain report above announces no seed.
  const std::string seeded = (folder.path() / "seeded.txt").string();
  common::testing::writeFile(seeded, "medoids: seed 9 (repeat with --seed 9)\n");
  // One cluster whose centre and single point have three coordinates, which makes --dims=1,4 reach
  // just one past the end.
  const std::string points = (folder.path() / "points.txt").string();
  common::testing::writeFile(points, "---- 第1个聚类 ----\n聚类中心：1,2,3\n1,2,3\n\n");
  // This file is never created, and neither is the folder named next; the check after the loop
  // relies on that.
  const std::string missing = (folder.path() / "missing.txt").string();
  const std::string outdir = (folder.path() / "pictures").string();
  // Expected word for word after each message with status 2. The messages with status 1 stand
  // without it, since there the command line itself is well formed.
  const std::string usage =
      "usage: plots itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|gridmap "
      "INPUT OUTDIR [--seed N] [--dims I,J] [--console FILE]\n";
  // Some neighbouring cases differ in one argument to fix which check comes first: probtally3
  // gives status 1 with the missing file but 2 with an existing one. The seed 4294967296 is 2^32,
  // the first value that no longer fits 32 bits. Options appear both as "--seed 4" and as
  // "--seed=-1", so both spellings must reach the same checks.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{}, 2, "plots: PROGRAM INPUT OUTDIR expected\n" + usage},
      {{"infogain", report}, 2, "plots: PROGRAM INPUT OUTDIR expected\n" + usage},
      {{"infogain", report, outdir, "extra"}, 2, "plots: PROGRAM INPUT OUTDIR expected\n" + usage},
      {{"infogain", report, outdir, "--bogus"}, 2, "plots: unknown option --bogus\n" + usage},
      {{"infogain", report, outdir, "--help"}, 2, "plots: --help stands alone\n" + usage},
      {{"infogain", missing, outdir}, 1, "plots: " + missing + " does not exist\n"},
      // The input is checked before the program's name.
      {{"probtally3", missing, outdir}, 1, "plots: " + missing + " does not exist\n"},
      {{"probtally3", report, outdir}, 2, "plots: no pictures for probtally3\n" + usage},
      {{"medoids", report, outdir, "--seed"}, 2, "plots: --seed needs a value\n" + usage},
      {{"medoids", report, outdir, "--seed", "4294967296"},
       2,
       "plots: --seed needs a whole number from 0 to 4294967295\n" + usage},
      {{"medoids", report, outdir, "--seed=-1"},
       2,
       "plots: --seed needs a whole number from 0 to 4294967295\n" + usage},
      {{"infogain", report, outdir, "--seed", "4"},
       2,
       "plots: --seed is for gainratio, medoids and neuronet\n" + usage},
      // The saved output announces seed 9: another --seed would name a seed the run did not have.
      {{"medoids", seeded, outdir, "--seed", "4"},
       2,
       "plots: --seed 4 differs from the seed 9 that the saved output announces\n" + usage},
      {{"medoids", report, outdir, "--dims", "1,2"}, 2, "plots: --dims is for centroids\n" + usage},
      {{"centroids", points, outdir, "--dims", "1,1"},
       2,
       "plots: --dims needs two different coordinates from 1, such as 1,13\n" + usage},
      {{"centroids", points, outdir, "--dims", "0,2"},
       2,
       "plots: --dims needs two different coordinates from 1, such as 1,13\n" + usage},
      {{"centroids", points, outdir, "--dims=1,4"},
       2,
       "plots: --dims names a coordinate the points do not have: they have 3 coordinates\n" + usage},
      {{"infogain", report, outdir, "--console", report}, 2, "plots: --console is for neuronet\n" + usage},
      {{"neuronet", folder.path().string(), outdir, "--console", missing},
       1,
       "plots: " + missing + " does not exist\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome outcome = runWith(c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.out, "");
  }
  // All cases share this folder name, so one check at the end covers them: a refusal must come
  // before the output folder is made.
  EXPECT_FALSE(std::filesystem::exists(outdir));
}

TEST(Run, AnswersHelpAndVersion) {
  const Outcome help = runWith({"--help"});
  EXPECT_EQ(help.status, 0);
  // Only the start is compared, so the list of options below it can change without touching this
  // test.
  EXPECT_TRUE(help.out.starts_with("Usage: plots [-h] [--version] PROGRAM INPUT OUTDIR"));
  EXPECT_TRUE(help.out.find("\nExamples:\n  plots medoids") != std::string::npos);
  EXPECT_EQ(runWith({"-h"}).out, help.out);
  const Outcome version = runWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "plots " + std::string(common::suiteVersion()) + "\n");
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
  // The order counts: the surface is named before the training curve, one path to a line.
  EXPECT_EQ(neuronet.out, surface.string() + "\n" + training.string() + "\n");
  // One script draws the PNG, or with format='svg' the SVG, at one size in the CJK font.
  const std::string script = common::testing::readFile(training);
  const std::string base = (outdir / "neuronet-training").string();
  // Searched as one unbroken string, so a change of size, font, spacing or branch order fails
  // here. Both branches use the same base path and differ in the extension.
  EXPECT_TRUE(
      script.find("if (format eq 'svg') {\n  set terminal svg size 1000,700 noenhanced font 'WenQuanYi "
                  "Micro Hei,10' fontscale 1.333333 background rgb 'white'\n  set output '" +
                  base +
                  ".svg'\n} else {\n  set terminal pngcairo size 1000,700 noenhanced font "
                  "'WenQuanYi Micro Hei,10'\n  set output '" +
                  base + ".png'\n}\n") != std::string::npos);
  // The order is needed by gnuplot, which refuses to change the output while multiplot is on;
  // unsetting the output then closes the picture file.
  EXPECT_TRUE(script.ends_with("unset multiplot\nunset output\n"));

  // A graph is written as it is, with no output line: dot is told the file's name by draw.sh.
  const std::filesystem::path report = folder.path() / "report.txt";
  common::testing::writeFile(report, "the decision tree is :\nyes\n\ntree_size:1\n");
  // The output folder exists by now from the neuronet run, so this also covers writing into a
  // folder that is already there.
  const Outcome infogain = runWith({"infogain", report.string(), outdir.string()});
  EXPECT_EQ(infogain.status, 0);
  EXPECT_EQ(infogain.out, (outdir / "infogain-tree.dot").string() + "\n");
  EXPECT_TRUE(common::testing::readFile(outdir / "infogain-tree.dot").starts_with("digraph G {\n"));

  // Options before or after the operands; the seed reaches the title.
  const std::filesystem::path medoids = folder.path() / "medoids.txt";
  // The announced seed equals the one passed below, so the two do not conflict. There is no matrix
  // in this file, yet the run must still succeed and write its graph.
  common::testing::writeFile(medoids, "medoids: seed 9 (repeat with --seed 9)\n");
  EXPECT_EQ(runWith({"--seed=9", "medoids", medoids.string(), outdir.string()}).status, 0);
  EXPECT_TRUE(common::testing::readFile(outdir / "medoids.dot").find("label=\"PAM, seed 9:") !=
              std::string::npos);
}

TEST(Run, SaysWhenASourceCannotBeWritten) {
  const TempDir folder;
  const std::filesystem::path report = folder.path() / "report.txt";
  // An empty report is enough for medoids to get as far as writing, so the failure below comes
  // from the output path and not from the input.
  common::testing::writeFile(report, "");
  // The output folder is a file: no folder can be made there, no source written into it.
  const Outcome outcome = runWith({"medoids", report.string(), report.string()});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  // The message names the source that could not be made, not the folder, and no usage follows.
  // Nothing is named on the output stream, because no source was written.
  EXPECT_EQ(outcome.err, "plots: cannot write " + (report / "medoids.dot").string() + "\n");
}
