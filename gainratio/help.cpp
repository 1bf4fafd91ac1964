// The --help text of gainratio, written for a learner: what the experiment does and what it prints.
#include "help.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "run.hpp"

namespace gainratio {
namespace {

/// --train-share takes a decimal strictly between 0 and 1.
std::string checkShare(std::string_view text) {
  // The result is an optional, so text that yields no number stays distinct from text that yields
  // 0. Both end in the same message, but the presence of a value has to be tested before the value
  // itself, since reading an empty std::optional with * is undefined behaviour. The number is
  // dropped once the test is done: the check hands back only a string, so whoever needs the share
  // later must get it from the option's text again, and should read it by the same rules, or a
  // text accepted here could mean another number there.
  const std::optional<double> share = common::parseDecimal(text);
  // The empty string means the text is accepted. Both bounds are strict because 0 would leave no
  // training row and 1 no test row, whatever the table; a NaN fails both comparisons and is
  // refused too. The row count is not known here, so passing this test does not yet make a share
  // usable: with 150 rows, 0.001 gives 0.15, which rounds to 0 training rows, and 0.999 gives
  // 149.85, which rounds to 150 and leaves no test row. Such shares are refused later by
  // trainingRowsFor, which sees the table's size.
  if (share && *share > 0 && *share < 1) return "";
  // Text without a number and numbers out of range get the same answer: 0, 1, 1.5 and -0.2 all end
  // here. The answer is a phrase naming the wanted value, without the option's name, the rejected
  // text or a full stop, so a rewording should keep that shape. It must not become empty, because
  // an empty string is how this check reports success. The range is written out here, in the
  // comparison above and in the help of --train-share, so a change to it has to reach all three
  // places.
  return "a decimal strictly between 0 and 1, such as 0.8";
}

}  // namespace

// The declaration in help.hpp gives this constant external linkage; without that include a const
// at namespace scope would be local to this file and main.cpp could not link to it. The prose
// repeats figures the code holds elsewhere, and nothing ties them together: 120, 30 and two runs
// (kTrainingRows, kTestRows, kRepetitionCount), -10000 (kSingleValueRatio), 32768
// (kMostSampleRows) and the limit of 1000 beside kMostRepetitions. Change them together. Adjacent
// literals join without a break, so each line of the details needs its own \n. Designated
// initializers must keep the order in which the members are declared.
const common::ProgramInfo kProgramInfo{
    .name = "gainratio",
    .summary =
        "Grows gain-ratio decision trees on the built-in Iris data or on a table of your own, and tests "
        "them.",
    .details =
        "The 150 samples of the Iris flower data set are built into the program: sepal length, sepal\n"
        "width, petal length and petal width in cm, and the class (1 setosa, 2 versicolor, 3 virginica).\n"
        "The program writes no file; everything goes to standard output. Without --data it reads no input.\n"
        "\n"
        "The experiment runs twice. Each repetition draws 120 samples at random as the training set and\n"
        "keeps the other 30 as the test set. It grows a tree on the training set: every node tests the\n"
        "attribute with the largest gain ratio (information gain / split information) and gets one\n"
        "branch for every value that attribute takes among the node's rows (no thresholds, no pruning);\n"
        "a node whose rows all have one class is a leaf. Every leaf gives one rule: the values fixed on\n"
        "its path, and its class. Each test sample is recognised by the first rule it meets.\n"
        "\n"
        "To check it by hand: all logarithms are natural, so every entropy, gain and split information\n"
        "is in nats. At a node of n rows, H = -sum p ln p over its classes (p: a class's share of the\n"
        "rows). An attribute cuts the rows into groups of equal value, of q rows each: its split\n"
        "information is SI = -sum (q/n) ln(q/n), its expected entropy E = sum (q/n) Hv (Hv: the group's\n"
        "H), its gain H - E and its gain ratio (H - E) / SI, or -10000 when all rows share one value\n"
        "(SI = 0). The root tests the largest gain ratio above 0 (the first attribute when none is); a\n"
        "node below it the largest among the attributes not yet on its path; of equal ratios the first\n"
        "attribute wins. A node whose rows agree on every attribute left but not on the class is a leaf\n"
        "of its first row's class. Each rate is a count of test rows divided by the number of test rows\n"
        "(20 of 30 right is 0.666667).\n"
        "\n"
        "Output of each repetition: the training rows, five empty lines and the test rows (each row: its\n"
        "number, the attribute values and the class, each followed by a comma); then the repetition\n"
        "number, the shares of test samples recognised right (recog-right), wrongly (recog-worng) and\n"
        "not at all (recog-cannot: no rule matched), and the number of tree nodes (nodenumber). After\n"
        "the last repetition: the averages of these four figures and of the number of rules\n"
        "(averagerule), and the closing line sss.\n"
        "\n"
        "The draws come from the classic C runtime's generator, which starts from seed 1, so every run\n"
        "without --seed draws the same splits; --seed 1 gives exactly that run, and another seed other\n"
        "splits. All repetitions draw from the one sequence, so their splits differ. The rows are first\n"
        "sorted by each attribute in turn, the last one last, by a selection sort; a draw picks row\n"
        "rand() % rows of that order, again while that row is taken; the rows not drawn are the test\n"
        "rows, in that order.\n"
        "\n"
        "A table of your own: --data FILE runs the same experiment on a CSV file (a row of column names,\n"
        "then a row per sample) or an ARFF file. The class is the last column, or the one --class names;\n"
        "--ignore leaves columns out (an identifier would otherwise split best of all); every other\n"
        "column is an attribute. A column of numbers is taken as numbers, each distinct number a value\n"
        "with its own branch, as in the built-in table (no thresholds); the values of any other column\n"
        "are its cells as written, their branches in order of first appearance. A missing value ? is a\n"
        "value of its own (in a column of numbers it comes after every number); a row whose class is ?\n"
        "is refused. Classes are taken as written, in order of first appearance.\n"
        "\n"
        "Each repetition draws S x rows training rows (--train-share S, default 0.8; rounded to the\n"
        "nearest row, halves up) the way the built-in run draws, so the built-in table written as a CSV\n"
        "file with a row of column names gives the classic run's sets, rates and node counts for the same\n"
        "seed; --repetitions N (1 to 1000, default 2) sets the number of repetitions. The listing writes\n"
        "numbers in the default format (5.0 as 5) and other values as written; each repetition's result\n"
        "lines are followed by the accuracy line and confusion matrix that every classifier of the suite\n"
        "prints (actual classes as rows, predicted ones as columns).\n"
        "\n"
        "A file that cannot be read, or a table that cannot be used, is one line on standard error and\n"
        "status 1, with nothing computed: a class column of one class, no attribute left, more than\n"
        "32768 rows (a draw takes rand() % rows), or a share that leaves no row for training or none for\n"
        "testing.\n"
        "\n"
        "With --steps, lines starting with \"| \" show the working where it happens: first the formulas\n"
        "above, in nats; for each node of a tree (in the order it was grown, before the listing of the\n"
        "sets) how many training rows reach it and how many of each class, at an inner node its H and for\n"
        "each attribute not yet on its path E, the gain, split information and gain ratio, then the\n"
        "attribute chosen and why (or why the node is a leaf), with the full digits of any ratio that\n"
        "prints like the chosen one at six digits without being equal; then every rule on one line, its\n"
        "conditions as the recognition compares them (\"-\": any value); and for each test sample the\n"
        "rule that matched it and whether its class is right, or that no rule did. Without those lines\n"
        "the output is exactly that of the run without --steps.\n"
        "\n"
        "Examples:\n"
        "  gainratio --seed 7 --steps | grep '^| rule'     the rules of both trees for seed 7\n"
        "  gainratio --data {samples}/iris.csv --seed 7     the run of --seed 7, from a file\n"
        "  gainratio --data {samples}/commute.arff --repetitions 5 --train-share 0.75\n",
    .options = {{.name = "--data",
                 .valueName = "FILE",
                 .help = "grow the trees on the table in FILE (CSV, or ARFF) instead of the built-in one",
                 .kind = common::OptionKind::kWord},
                {.name = "--class",
                 .valueName = "NAME",
                 .help = "with --data: the class column (default: the last column)",
                 .kind = common::OptionKind::kWord},
                {.name = "--ignore",
                 .valueName = "LIST",
                 .help = "with --data: leave out the columns of LIST, names separated by commas",
                 .kind = common::OptionKind::kWord},
                {.name = "--train-share",
                 .valueName = "S",
                 .help = "with --data: the share of the rows drawn for training (0 < S < 1, default 0.8)",
                 .kind = common::OptionKind::kWord,
                 .check = checkShare},
                {.name = "--repetitions",
                 .valueName = "N",
                 .maxValue = kMostRepetitions,
                 .help = "with --data: the number of repetitions (1 to 1000, default 2)",
                 .minValue = 1},
                {.name = "--seed",
                 .valueName = "N",
                 .maxValue = 4294967295u,
                 .help = "seed the random draws with N (0 to 4294967295); without it, as seed 1"}},
    .samples = "gainratio"};

}  // namespace gainratio
