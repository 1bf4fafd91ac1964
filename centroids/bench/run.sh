#!/usr/bin/env bash
# Benchmark of centroids on a generated file of 1,000,000 points in 4 dimensions with k = 8: read,
# pass and report times (centroids_bench; the passes with each kernel), then the whole program on
# one thread, on two and on every core (median of 5 runs each, report sent to /dev/null), the
# ratios, the peak memory, and a check that 1, 2, 3, 8 and all threads print the same bytes. Then
# the same points as a CSV table (points.csv --k 8): its reading, the whole program against the
# classic file, alternating, on one thread and on every core, its report checked against the
# classic one (but for the heading and the row numbers) and on 1, 3 and all threads.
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
if [ ! -f "$data/points.csv" ]; then
  echo "generating $data/points.csv"
  python3 "$here/generate.py" 1000000 4 8 "$data/points.csv" csv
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

# The CSV path: the same points through the table reader.
echo "CSV table: $(du -h "$data/points.csv" | cut -f1)"
"$build/centroids/centroids_bench" "$data/points.csv" avx "$cores" | grep '^read'
# Alternating whole runs, classic file and table, so that both see the same load; the medians.
alternate() {
  local threads=$1 classic=() table=()
  for _ in 1 2 3 4 5 6 7; do
    classic+=("$(cd "$data" && { /usr/bin/time -f %e env SUITE_THREADS="$threads" "$program" >/dev/null; } 2>&1)")
    table+=("$(cd "$data" && { /usr/bin/time -f %e env SUITE_THREADS="$threads" "$program" points.csv --k 8 \
      >/dev/null; } 2>&1)")
  done
  local c t
  c=$(printf '%s\n' "${classic[@]}" | sort -n | sed -n 4p)
  t=$(printf '%s\n' "${table[@]}" | sort -n | sed -n 4p)
  echo "$threads threads, median of 7: classic file $c s, CSV table $t s, ratio $(echo "scale=2; $t / $c" | bc)"
}
alternate 1
alternate "$cores"
echo "peak memory of the CSV path, $cores threads: $(cd "$data" && { /usr/bin/time -f %M "$program" points.csv --k 8 \
  >/dev/null; } 2>&1) KB"
(cd "$data" && "$program" points.csv --k 8 >"$build/table-report.txt")
if tail -n +4 "$build/table-report.txt" | sed 's/^[0-9]*: //' | cmp -s - "$build/report-1.txt"; then
  echo "CSV table: the classic report but for the heading and the row numbers"
else
  echo "CSV table: the report DIFFERS from the classic one" >&2
  exit 1
fi
for threads in 1 3 "$cores"; do
  if (cd "$data" && SUITE_THREADS=$threads "$program" points.csv --k 8 | cmp -s - "$build/table-report.txt"); then
    echo "CSV table, $threads threads: the same report"
  else
    echo "CSV table, $threads threads: the report DIFFERS" >&2
    exit 1
  fi
done
