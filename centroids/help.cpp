// The --help text of centroids.
#include "help.hpp"

namespace centroids {

const common::ProgramInfo kProgramInfo{
    "centroids",
    "K-means clustering of the points in observations.txt, printed cluster by cluster.",
    R"(centroids reads observations.txt from the working folder (or the folder given with -C DIR)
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

With --steps the program also prints every pass, on lines that start with "| ", before the
report: the starting centres; for each pass how many points changed cluster, the sum of the
squared distances of the points to the centres they joined (added in point order), and every
centre after the update with its number of members; and why the passes ended. With up to 50
points, each point that changed cluster is named ("point 3 joined cluster 2" in the first pass,
"point 2 moved from cluster 2 to 1" later). A centre that moved although it prints as before at
six digits is shown with 17 digits, beside the centre it was, so that the pass that follows is
no surprise. Without those lines the output is the same.

The passes run on one thread per core; SUITE_THREADS=N (1 to 1024) sets the number of threads.
The result is the same for every N. An invalid value is named on standard error and the default
is used.

Example:
  printf '4 2 2\n0 0\n0 1\n10 10\n10 11\n' > observations.txt
  centroids --steps
clusters the four points into (0,0), (0,1) around 0,0.5 and (10,10), (10,11) around 10,10.5,
after three passes.)",
    {},
};

}  // namespace centroids
