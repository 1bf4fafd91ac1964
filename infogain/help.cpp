// infogain's help text: what it reads, what it prints, and the rules its input must follow.
#include "help.hpp"

namespace infogain {

// Holds the constant data that main hands to common::runProgram: the help text and the four
// table-mode options, which runOnConsole later looks up through the same name constants from
// help.hpp. Including that header is also what lets main.cpp link, since a const at namespace
// scope stays local to its file unless an extern declaration comes first. The raw string keeps its
// line breaks and quotes as typed and ends at the first )help followed by a quote, so the text
// can't contain that sequence. Option names, the 10,000,000 limit (kMaxTreeNodes) and the tie
// rules are spelled out by hand there, so a change in code needs the same change here.
const common::ProgramInfo kProgramInfo{
    "infogain",
    "Grows an ID3 decision tree by information gain and prints it, for the weather problem or a table "
    "of your own.",
    R"help(Without --data, infogain reads a weather table on standard input (type it, or
redirect a file with <); no file is read or written. Words are separated by
blanks, tabs or line ends; every six words make one row, however the lines
fall:
  identifier  Outlook  Temperature  Humidity  Wind  class
The first row holds the column names. Its second to fifth words must be the
four attribute names Outlook, Temperature, Humidity and Wind (exactly so, in
any order); the first and last words are free titles. Every further row is one
sample: an identifier, its four attribute values, and its class, which is yes
or no (lower case). The word end where a row would begin ends the table; so
does the end of input, which drops a row it cuts short. Words are compared byte
for byte: Yes, YES and yes are three different words.

Output: "the decision tree is :", the tree as an outline indented by tabs (an
attribute, under it each of its values, under each value the node it leads to:
another attribute or a class), an empty line, and "tree_size:" with the number
of nodes. Every value of an attribute in the whole table gets a branch; a value
that no sample of a node has is a leaf of that node's majority class.

The rules of the tree: a node whose samples are all yes (or all no) is a leaf
of that class; one with no attribute left is a leaf of its majority (a tie goes
to yes); every other node splits on the attribute of the largest information
gain (of equal gains the one earlier in Outlook, Temperature, Humidity, Wind;
the first when no gain is above 0). The purity test counts the column-names row
too, as the method does: with a class column titled yes or no, a node may be a
leaf although one sample has the other class, or split although all have one.

Warnings on standard error: an attribute name missing from the column names,
each class word other than yes and no with the first line it stands on, and a
table of column names only (its tree is a single leaf). The tree is grown all
the same: an attribute without its column gets no branches, and another class
word counts as not yes. A tree that would pass 10,000,000 nodes is refused
(status 1).

With --data FILE, infogain grows the tree of a table of your own, a CSV file
(a header row of column names, cells separated by commas, double quotes around
a cell that holds commas, quotes or line ends) or an ARFF file (by the .arff
extension or an @relation line). The class is the last column, or the column
--class names; every other column is an attribute, but those --ignore lists (an
identifier column such as Day would otherwise be the best split of all). Names
and values are your own, as written, in the tree, the steps and the test
report. The rules are the classic ones: values in order of first appearance
(top to bottom), a branch for every value, the earliest column on a tie of
gains, an empty branch a leaf of its parent's majority. A node is a leaf when
all its rows have one class (the column names are never counted as a row); a
majority tie goes to the class that appears first in the file; a missing value
? is a value like any other; a numeric column (ARFF numeric, or a CSV column of
numbers only) has a value per distinct number (1 and 1.0 are one value), with
no ranges. A file that cannot be used is named in one line with what is wrong
(status 1), before anything is computed; so is a class column with one class.

With --test FILE (a table holding the same columns, by name), every test row
is classified by the tree; then "accuracy: C of N test rows (P %)", "cannot
classify: U" (the rows that reach a value the tree has no branch for) and the
confusion matrix, actual classes as rows and predicted classes as columns, in
order of first appearance in the training file.

With --steps, lines starting with "| " show the working as the tree grows. The
first names the unit: entropies in bits (log2). Then at each node: the rows
reaching it (the identifiers, or in a table the row numbers, 1 the first row
below the column names), their classes (as [P+, N-] with P yes and N any other
class, or the count of each class) and their entropy; for each attribute left,
its gain = the node's entropy minus the sum over its values of weight (the
value's share of the node's rows, as a fraction) times that value's entropy,
with each value's rows and classes; the attribute chosen and why; where two
gains print alike to 6 decimals, enough digits to tell them apart; and at a
leaf why it is one. In a table run each test row's way down the tree follows.
Entropies, gains and weights are shown to 6 decimals.

Examples:
  infogain < {samples}/stdin-infogain.txt
  infogain --data {samples}/play-tennis.csv --ignore Day
  infogain --data {samples}/contact-lenses.arff --test {samples}/contact-lenses-test.csv
  infogain --steps < weather.txt
with weather.txt holding
  Day Outlook Temperature Humidity Wind PlayTennis
  1 sunny hot high weak no
  2 overcast hot high weak yes
  3 rain mild high strong no
  end
)help",
    {
        {.name = kDataOption,
         .valueName = "FILE",
         .help = "grow the tree of this CSV or ARFF table instead of standard input",
         .kind = common::OptionKind::kWord},
        {.name = kClassOption,
         .valueName = "NAME",
         .help = "the class column (default: the last column)",
         .kind = common::OptionKind::kWord},
        {.name = kIgnoreOption,
         .valueName = "LIST",
         .help = "leave out the columns of this comma-separated list of names",
         .kind = common::OptionKind::kWord},
        {.name = kTestOption,
         .valueName = "FILE",
         .help = "classify the rows of this table and show the accuracy",
         .kind = common::OptionKind::kWord},
    },
    {},
    0,
    "infogain",
};

}  // namespace infogain
