#!/usr/bin/env bash
# Benchmark of medoids. The built-in run: instructions (callgrind, so other jobs on the machine do
# not disturb the figure), peak memory and wall time from seed 4, with and without --steps. A
# learner's points: 3,000 and 10,000 points in 5 dimensions (make_points.py, fixed seed), k = 10 and
# 20, --init build: medoids_bench times the phases and one scan by the plain scan (scanSwaps), by
# the sums from the nearest medoids (O(k·n²)) and by the fast scan from the same medoids, and checks
# that they take the same swap; then the whole program, best of 3 wall times, and its peak memory.
#   medoids/bench/run.sh [--plain-10000]   (the plain scan of 10,000 points takes some minutes)
# The programs are built in build/bench-medoids (Release).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/bench-medoids
cmake -S . -B $build -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=medoids -DSUITE_PLOTS=OFF >/dev/null
cmake --build $build --target medoids medoids_bench --parallel 8 >/dev/null
bin=$build/medoids/medoids
export SUITE_TEXT=gbk

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # measure LABEL ARG...: one line of figures for the built-in run with these arguments
  local label=$1 instructions=skipped memory=skipped wall=skipped
  shift
  if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$bin" "$@" >/dev/null 2>"$work/cg.txt"
    instructions=$(sed -n 's/.*Collected : //p' "$work/cg.txt")
  fi
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v "$bin" "$@" >/dev/null 2>"$work/time.txt"
    memory="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt") KiB"
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  fi
  printf '%-26s instructions %9s   peak memory %9s   wall time %s\n' "$label" "$instructions" "$memory" "$wall"
}

measure "--seed 4" --seed 4
measure "--seed 4 --steps" --seed 4 --steps
[ -n "$(command -v valgrind)" ] || echo "(instructions need valgrind)"
[ -x /usr/bin/time ] || { echo "(the figures below need /usr/bin/time)"; exit 0; }

data=$build/bench-data
mkdir -p $data
for n in 3000 10000; do
  [ -f $data/points-$n.csv ] || python3 medoids/bench/make_points.py $n 5 >$data/points-$n.csv
done

whole() {  # whole N K: the program on N points with k = K, --init build: best of 3, peak memory
  local best="" memory=0
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %M' -o "$work/time.txt" "$bin" --data $data/points-$1.csv --k $2 --init build >/dev/null
    read -r wall kib <"$work/time.txt"
    if [ -z "$best" ] || awk "BEGIN { exit !($wall < $best) }"; then best=$wall; fi
    [ "$kib" -gt "$memory" ] && memory=$kib
  done
  printf 'whole program, n = %s, k = %s, --init build: %s s (best of 3), peak memory %s MiB\n' "$1" "$2" "$best" \
    $((memory / 1024))
}

$build/medoids/medoids_bench $data/points-3000.csv 10 plain
whole 3000 10
if [ "${1:-}" = --plain-10000 ]; then
  $build/medoids/medoids_bench $data/points-10000.csv 20 plain
else
  $build/medoids/medoids_bench $data/points-10000.csv 20
fi
whole 10000 20
