// The help text and the --seed option of medoids.
#include "help.hpp"

namespace medoids {

const common::ProgramInfo kProgramInfo{
    .name = "medoids",
    .summary = "Cluster five objects, A to E, into two clusters with PAM (partitioning around medoids).",
    .details =
        "Input: none. The distances between the five objects are built in and printed first as a\n"
        "matrix. No file is read or written; everything goes to standard output.\n"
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
        "Example:\n"
        "  medoids --seed 4 --steps    start from A and B, one swap (A for C), clusters {B,A,E} {C,D}\n",
    .options = {{.name = "--seed",
                 .valueName = "N",
                 .maxValue = 4294967295u,
                 .help = "seed the generator with N (0 to 4294967295) instead of the clock"}},
};

}  // namespace medoids
