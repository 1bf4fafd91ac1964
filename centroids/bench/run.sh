#!/usr/bin/env bash
# Benchmark of centroids on a generated file of 1,000,000 points in 4 dimensions with k = 8: read,
# pass and report times (centroids_bench; the passes with each kernel), then the whole program on
# one thread, on two and on every core (median of 5 runs each, report sent to /dev/null), the
# ratios, the peak memory, and a check that 1, 2, 3, 8 and all threads print the same bytes.
#   centroids/bench/run.sh [BUILD_DIR]     default build/bench-centroids (Release)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/bench-centroids}
export SUITE_TEXT=gbk
unset SUITE_THREADS

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=centroids -DSUITE_PLOTS=OFF >/dev/null
cmake --build "$build" --target centroids centroids_bench --parallel 2 >/dev/null
program=$build/centroids/centroids

data=$build/bench-data
mkdir -p "$data"
if [ ! -f "$data/observations.txt" ]; then
  echo "generating $data/observations.txt"
  python3 "$here/generate.py" 1000000 4 8 "$data/observations.txt"
fi
cores=$(nproc)
echo "file: $(du -h "$data/observations.txt" | cut -f1), cores: $cores"

"$build/centroids/centroids_bench" "$data/observations.txt"
"$build/centroids/centroids_bench" "$data/observations.txt" avx "$cores" | tail -2
# The other kernels on one thread: SSE2 (builds without AVX), and point by point.
for kernel in sse2 scalar; do
  echo "$kernel: $("$build/centroids/centroids_bench" "$data/observations.txt" "$kernel" 1 | grep '^passes')"
done

# The median wall time of five whole runs with SUITE_THREADS=$1 (and any launcher after it, such as
# taskset to keep the run on two cores).
median() {
  local threads=$1 times=()
  shift
  for _ in 1 2 3 4 5; do
    times+=("$(cd "$data" && { /usr/bin/time -f %e env SUITE_THREADS="$threads" "$@" "$program" >/dev/null; } 2>&1)")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}
one=$(median 1)
two=$(median 2)
all=$(median "$cores")
echo "whole program, median of 5: 1 thread $one s, 2 threads $two s, $cores threads $all s"
echo "ratios: 2 threads $(echo "scale=2; $two / $one" | bc), $cores threads $(echo "scale=2; $all / $one" | bc)"
# A two-core machine, as far as this one can be one: both runs kept on cores 0 and 1.
if command -v taskset >/dev/null && [ "$cores" -ge 2 ]; then
  pinnedOne=$(median 1 taskset -c 0,1)
  pinnedTwo=$(median 2 taskset -c 0,1)
  echo "on two cores (taskset -c 0,1): 1 thread $pinnedOne s, 2 threads $pinnedTwo s," \
    "ratio $(echo "scale=2; $pinnedTwo / $pinnedOne" | bc)"
fi
echo "peak memory, $cores threads: $(cd "$data" && { /usr/bin/time -f %M "$program" >/dev/null; } 2>&1) KB"

(cd "$data" && SUITE_THREADS=1 "$program" >"$build/report-1.txt")
for threads in 2 3 8 "$cores"; do
  (cd "$data" && SUITE_THREADS=$threads "$program" >"$build/report-$threads.txt")
  if cmp -s "$build/report-1.txt" "$build/report-$threads.txt"; then
    echo "$threads threads: the same report as 1 thread"
  else
    echo "$threads threads: the report DIFFERS from 1 thread" >&2
    exit 1
  fi
done
