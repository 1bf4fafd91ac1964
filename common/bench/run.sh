#!/usr/bin/env bash
# The table reader's speed: writes the 1,000,000-row nominal table (8 attributes of 10 values, a
# class of 3; 27 MB) as ARFF and as CSV, and reads each with table_bench (best of 5).
#   common/bench/run.sh [ROWS]
set -euo pipefail
cd "$(dirname "$0")/../.."
rows=${1:-1000000}
build=build/release
cmake -S . -B $build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build $build --target table_bench --parallel "$(nproc 2>/dev/null || echo 2)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 common/bench/make_table.py "$rows" arff >"$work/table.arff"
python3 common/bench/make_table.py "$rows" csv >"$work/table.csv"
$build/common/table_bench "$work/table.arff"
$build/common/table_bench "$work/table.csv"
