#!/usr/bin/env bash
# Benchmark of centroids on a generated file of 1,000,000 points in 4 dimensions with k = 8:
# read time, passes and time per pass (centroids_bench), then the whole program's time and peak
# memory (/usr/bin/time -v, report sent to /dev/null).
#   centroids/bench/run.sh [BUILD_DIR]     default build/bench-centroids (Release)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/bench-centroids}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=centroids >/dev/null
cmake --build "$build" --target centroids centroids_bench --parallel 2 >/dev/null

data=$build/bench-data
mkdir -p "$data"
if [ ! -f "$data/observations.txt" ]; then
  echo "generating $data/observations.txt"
  python3 "$here/generate.py" 1000000 4 8 "$data/observations.txt"
fi
echo "file: $(du -h "$data/observations.txt" | cut -f1)"

"$build/centroids/centroids_bench" "$data/observations.txt"

echo "whole program (report to /dev/null):"
(cd "$data" && /usr/bin/time -v "$build/centroids/centroids" >/dev/null) 2>&1 |
  grep -E "Elapsed|Maximum resident" | sed 's/^[[:space:]]*/  /'
