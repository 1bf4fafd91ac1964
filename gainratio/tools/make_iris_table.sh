#!/usr/bin/env bash
# Writes iris_table.cpp from the UCI Iris file (sepal length, sepal width, petal length, petal width,
# class code 1-3 per line, in stored order). The values are copied as written, so the compiler reads
# the same decimals a file reader would; column 0 becomes the line number. The result goes through
# clang-format with the repository's style, so it matches the committed file byte for byte.
#   tools/make_iris_table.sh [IRIS_CSV] > iris_table.cpp   (default: data/iris.csv beside tools/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
csv=${1:-$here/../data/iris.csv}
{
cat <<'HEAD'
// The 150 Iris samples of the UCI version, in stored order: sample number, sepal length, sepal width,
// petal length, petal width (cm), class code (1 setosa, 2 versicolor, 3 virginica).
// Written by tools/make_iris_table.sh; do not edit by hand.
#include "iris_table.hpp"

namespace gainratio {

const std::array<IrisRow, kSampleCount> kIrisTable = {{
HEAD
awk -F, 'NF == 5 { sub(/\r$/, "", $5); printf "    {%d, %s, %s, %s, %s, %s},\n", NR, $1, $2, $3, $4, $5; n++ }
         END { if (n != 150) { print "expected 150 samples, found " n > "/dev/stderr"; exit 1 } }' "$csv"
cat <<'TAIL'
}};

}  // namespace gainratio
TAIL
} | clang-format --assume-filename="$here/../iris_table.cpp"
