// The --help text and the options of centroids.
#include "help.hpp"

#include <string>
#include <string_view>

namespace centroids {

namespace {

// Holds what the program tells a user about itself: one constant record with the long help text
// and the description of each option, plus the one function that record needs to judge an option's
// value. Nothing here parses a command line or clusters anything; the function is reached only
// through the check field of --init. The long text states rules that other code carries out, among
// them the limit of 999 passes, the tie going to the lower cluster number and the 50 points whose
// moves are listed, so a change to KMeans::kMaxPasses or KMeans::kListedPoints has to be repeated
// here by hand.
std::string checkInit(std::string_view value) {
  // The result is verdict and message in one: an empty string for the two accepted words,
  // otherwise the words that would have been accepted. The comparison is exact and case-sensitive,
  // so "Random" gives "first or random" back. The two words also stand in the help of --init and
  // in the long text, so a further way to start must be added in all three places.
  return value == "first" || value == "random" ? "" : "first or random";
}

}  // namespace

// help.hpp declares this constant extern; without that include a const at namespace scope would be
// local to this file. The long text is a raw string: its line breaks count as typed and the \n of
// the printf example stays two characters. That example's three passes: from centres (0,0) and
// (0,1), pass 1 puts (10,10) into cluster 2 (181 against 200), along with (10,11) and (0,1); pass
// 2 brings (0,1) back to cluster 1, giving 0,0.5 and 10,10.5; pass 3 moves nothing. The upper
// bound of --k is the largest 32-bit int, as KMeans takes k as an int.
const common::ProgramInfo kProgramInfo{
    .name = "centroids",
    .summary =
        "K-means clustering of the points in observations.txt, or of a CSV or ARFF table, printed "
        "cluster by cluster.",
    .details = R"(centroids reads observations.txt from the working folder (or the folder given with -C DIR)
and clusters its points into k clusters by the K-means method: the first k points are the
starting centres; each pass puts every point into the cluster of its nearest centre (squared
Euclidean distance; a tie goes to the lower cluster number) and then moves every centre to the
mean of its members. The passes stop when a pass moves no centre, or after 999 passes.

observations.txt holds whole and decimal numbers separated by blanks, tabs or line breaks (how
they are spread over lines does not matter):
  n  the number of points (at least 1)
  d  the dimension, the number of coordinates of every point (at least 1)
  k  the number of clusters (from 1 to n)
  then n x d coordinates: those of point 1, then of point 2, and so on.
Coordinates are written like 3, -2.5, .5 or 1e-3. The order of the points matters: the first k
points are the starting centres, and the points are numbered in file order. Anything after the
last coordinate is not read. A file in UTF-8 or GBK, with or without a byte-order mark, is read
alike. A file that cannot be clustered (a count missing or below 1, k greater than n, too few
coordinates, a word that is no number) gets one line that says what is wrong, and nothing is
clustered.

For each cluster j the program prints a heading line (in Chinese: "---- cluster j ----"), the
centre after a Chinese label ("cluster centre:"), every member point on its own line in file
order, and an empty line. A point is printed as its coordinates separated by commas (0,0.5). A
cluster that ends a pass with no member keeps its centre and is printed without member lines.
Numbers are printed with at most six significant digits.

Given a FILE (a CSV file with a header row, or an ARFF file; one numeric column will do) and
--k N, the program clusters the rows of that table instead. Its numeric columns are the coordinates; a column that is not numeric
is the label of each row, kept for the report and not used in the distances: the last such
column, or the column --label names (any column, a numeric one too, such as a class numbered 1
to 3; it is then no coordinate). Other non-numeric columns are not used, and --ignore leaves
out the columns it names (NAME,NAME...). A missing coordinate (?) is refused; a missing label is
the label "?". k is from 1 to the number of rows. As in the classic run the first k rows are the
starting centres; with --init random k different rows are drawn instead, with the suite's
generator (state = state x 214013 + 2531011 mod 2^32, rand() = bits 16 to 30 of the state)
seeded with --seed N, or with the clock, the seed then named on standard error: draw j takes
r = rand() (with more than 32,768 rows left, r = r1 x 32768 + r2, and so on) and picks the row
r % m, counted from 0, of the m rows not drawn yet, in file order.

The report of a table starts with what is clustered (the rows, the coordinates' columns, the
label column, the columns not used) and an empty line; then come the blocks as above, each member
line giving the row number, counted from 1 for the first row below the header (ARFF: the first
row after @data), then ": ", the coordinates and, with a label column, a blank and the label:
  12: 4.8,3.4,1.6,0.2 setosa
With a label column, a table of the labels per cluster follows, as CSV: a header line
"cluster,<label>,<label>..." (the labels in order of first appearance) and for each cluster a
line with its number and its members' count of each label.

--standardise moves every coordinate to mean 0 and scales it to standard deviation 1 before the
clustering: x becomes (x - mean) / sd, the mean and the sd taken over all n rows, the sd as the
square root of the sum of (x - mean)^2 divided by n (dividing by n - 1 instead would scale every
coordinate by the same factor and give the same clusters). This matters because the distance adds
up the squared differences of all coordinates in their own units: one wide column, such as a
concentration in the hundreds beside measurements below 10, decides the clusters on its own
otherwise. A constant column (sd 0) becomes 0 in every row; it cannot tell two rows apart either
way. The report gives every centre in the original units: the mean of its members' original
values.

With --steps the program also prints every pass, on lines that start with "| ", before the
report: the starting centres (and a table's draws, and the mean and sd of each coordinate when
standardised); for each pass how many points changed cluster, the sum of the squared distances
of the points to the centres they joined (added in point order), and every centre after the
update with its number of members; and why the passes ended. With up to 50 points, each point
that changed cluster is named ("point 3 joined cluster 2" in the first pass, "point 2 moved from
cluster 2 to 1" later; "row" for a table). A centre that moved although it prints as before at
six digits is shown with 17 digits, beside the centre it was, so that the pass that follows is
no surprise. Without those lines the output is the same.

The passes run on one thread per core; SUITE_THREADS=N (1 to 1024) sets the number of threads.
The result is the same for every N. An invalid value is named on standard error and the default
is used.

Examples:
  printf '4 2 2\n0 0\n0 1\n10 10\n10 11\n' > observations.txt
  centroids --steps
  centroids {samples}/flowers.csv --k 3
  centroids {samples}/wines.arff --k 3 --standardise
  centroids {samples}/flowers.csv --k 3 --init random --seed 7 --steps
The first two lines cluster the four points into (0,0), (0,1) around 0,0.5 and (10,10), (10,11)
around 10,10.5, after three passes.)",
    .options = {{.name = "--k",
                 .valueName = "N",
                 .maxValue = 2147483647u,
                 .help = "cluster FILE into N clusters (1 to its number of rows)",
                 .minValue = 1},
                {.name = "--label",
                 .valueName = "NAME",
                 .help = "the column of FILE that labels its rows (default: its last non-numeric one)",
                 .kind = common::OptionKind::kWord},
                {.name = "--ignore",
                 .valueName = "LIST",
                 .help = "leave out the columns of FILE named (NAME,NAME...)",
                 .kind = common::OptionKind::kWord},
                {.name = "--standardise",
                 .help = "scale each coordinate of FILE to mean 0 and standard deviation 1 first",
                 .kind = common::OptionKind::kFlag},
                {.name = "--init",
                 .valueName = "HOW",
                 .help =
                     "first: start from the first k rows of FILE (the default); random: from k drawn rows",
                 .kind = common::OptionKind::kWord,
                 .check = checkInit},
                {.name = "--seed",
                 .valueName = "N",
                 .maxValue = 4294967295u,
                 .help = "seed the draws of --init random with N (0 to 4294967295) instead of the clock"}},
    .operands = "[FILE]",
    .maxOperands = 1,
    .samples = "centroids",
};

}  // namespace centroids
