// The help text and the options of medoids.
#include "help.hpp"

#include <string>
#include <string_view>

#include "distances.hpp"

namespace medoids {
namespace {

// Describes the command line of the program as data: its summary, the long help text, and a table
// of options with their limits and value checks. The two small functions check word options and
// are hooked into the table through .check, so they have to be declared before it. Each returns an
// empty string for an accepted word and otherwise the list of accepted words. The metric check
// asks metricNamed, which keeps the accepted names the same as those the distance code knows, but
// the list in the returned text is written by hand and has to follow any new metric.
std::string checkMetric(std::string_view value) { return metricNamed(value) ? "" : "euclidean or manhattan"; }

// Unlike the metric, the two ways to start have no lookup function behind them, so the accepted
// words stand here as literals. They appear again in the returned text, in the help of --init and
// in the details. DataRunSettings holds the choice as the single bool build, which has room for
// just these two; a third way would need a wider setting as well as a new word here.
std::string checkInit(std::string_view value) {
  // || binds tighter than ?:, so both comparisons together form the condition. The match is exact
  // and case-sensitive: "build" gives the empty string, "Build" gives "random or build".
  return value == "random" || value == "build" ? "" : "random or build";
}

}  // namespace

// Designated initializers must follow the order in which the members are declared, which is why
// .minValue comes after .help in the --k entry. The details are adjacent literals joined into one
// string, so a line breaks only where \n is written. The top of --seed is the largest 32-bit
// unsigned value and fits DataRunSettings::seed; the top of --k is the largest 32-bit int. The
// table can't hold the other limit on k, below the number of objects, because that number depends
// on the file. Defaults quoted in the text, such as 2 clusters, are not taken from kDefaultK and
// must be changed along with it.
const common::ProgramInfo kProgramInfo{
    .name = "medoids",
    .summary =
        "Cluster objects with PAM (partitioning around medoids): the five built-in objects A to E into "
        "two clusters, or a learner's points or distance matrix into k.",
    .details =
        "Input: none, unless --data names a file (below). The distances between the five objects are\n"
        "built in and printed first as a matrix. No file is written; everything goes to standard output.\n"
        "\n"
        "The program draws two different objects as the initial medoids. It then looks at every\n"
        "swap of a medoid for another object and makes the one that lowers the total distance of\n"
        "the objects to their nearer medoid most; it repeats this until no swap lowers it (a change\n"
        "of 0 stops too). It prints the medoids before and after the search (1 marks a medoid) and\n"
        "the two clusters, each medoid first and then its other objects, as a console shows\n"
        "them {B,A,E} and {C,D}.\n"
        "\n"
        "The initial medoids come from the runtime random generator seeded with the calendar time\n"
        "in seconds: draw r % 5 gives an object, and a second draw equal to the first is drawn\n"
        "again. So two runs may start from different medoids. Without --seed the program writes\n"
        "the seed it used to standard error, as \"medoids: seed S (repeat with --seed S)\"; run\n"
        "it with --seed S to get exactly the same output again.\n"
        "\n"
        "With --steps it also shows the draws, for each scan every swap considered (medoid,\n"
        "candidate, change of the total distance) and the swap taken, and the medoid each object\n"
        "joins.\n"
        "\n"
        "With --data FILE it clusters the objects of a CSV or ARFF file into k clusters (--k, 2 if\n"
        "not given; from 1 to one less than the number of objects). The file holds points: every\n"
        "numeric column is a coordinate, and a column that is not numeric is a label, printed beside\n"
        "each member and not used in the distances (the last such column, or the one --label names;\n"
        "other non-numeric columns are not used). A missing coordinate (?) is refused. Points are\n"
        "named by their row, 1 for the first row below the column names, and their distance is\n"
        "euclidean unless --metric manhattan is given. With --distances the file is a square matrix\n"
        "of distances instead, the objects' names in its header row (a first column holding the\n"
        "same names, as R's write.csv writes it, is skipped); it must be symmetric, with 0 on the\n"
        "diagonal and no negative entry. A file that cannot be used gets one line on standard error\n"
        "naming the file, line and cell, and status 1.\n"
        "\n"
        "The k initial medoids are drawn as the built-in run draws its two, rand() % n for n objects\n"
        "counted from 0, a medoid drawn again being drawn anew (the seed is named on standard error\n"
        "unless --seed gives it), or with --init build chosen by PAM's BUILD: first the object of\n"
        "least total distance, then each time the object that lowers the total distance most (ties\n"
        "to the first object). The swap search is the one above, for k medoids: ties go to the first\n"
        "candidate, then the first medoid. The report names where the objects come from, prints the\n"
        "distance matrix (up to 20 objects), the initial and final medoids with their total\n"
        "distances, and each cluster: its medoid, size and total distance, and a line per member\n"
        "(medoid first, then file order) with its name, label and distance to the medoid. --steps\n"
        "adds the draws or BUILD's choices, each scan (every swap listed up to 20 objects) and each\n"
        "object's nearest medoids. --k, --metric, --init, --label and --distances need --data.\n"
        "\n"
        "Examples:\n"
        "  medoids --seed 4 --steps    start from A and B, one swap (A for C), clusters {B,A,E} {C,D}\n"
        "  medoids --data {samples}/fruit.csv --k 3 --init build\n"
        "  medoids --data {samples}/fruit.csv --k 3 --metric manhattan --seed 7 --steps\n"
        "  medoids --data {samples}/towns.csv --distances --k 2 --init build\n",
    .options = {{.name = "--seed",
                 .valueName = "N",
                 .maxValue = 4294967295u,
                 .help = "seed the generator with N (0 to 4294967295) instead of the clock"},
                {.name = "--data",
                 .valueName = "FILE",
                 .help = "cluster the points (or with --distances the distance matrix) of a CSV or ARFF file",
                 .kind = common::OptionKind::kWord},
                {.name = "--k",
                 .valueName = "N",
                 .maxValue = 2147483647u,
                 .help = "the number of clusters (default 2), fewer than the objects",
                 .minValue = 1},
                {.name = "--distances",
                 .help = "FILE is a square, symmetric matrix of distances, its header naming the objects",
                 .kind = common::OptionKind::kFlag},
                {.name = "--metric",
                 .valueName = "NAME",
                 .help = "euclidean (default) or manhattan: the distance between points",
                 .kind = common::OptionKind::kWord,
                 .check = checkMetric},
                {.name = "--init",
                 .valueName = "NAME",
                 .help = "random (default: drawn with --seed or the clock) or build (PAM's BUILD)",
                 .kind = common::OptionKind::kWord,
                 .check = checkInit},
                {.name = "--label",
                 .valueName = "NAME",
                 .help = "the column of points that labels them (default: the last non-numeric one)",
                 .kind = common::OptionKind::kWord}},
    .samples = "medoids",
};

}  // namespace medoids
