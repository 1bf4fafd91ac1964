#!/usr/bin/env bash
# Benchmark of medoids: instructions of one whole run (callgrind, so other jobs on the machine do
# not disturb the figure) and its peak memory. The input is built in, so one run says it all.
#   medoids/bench/run.sh
# The program is $BIN, default build/release/medoids/medoids (./demo.sh or ./test.sh builds it).
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${BIN:-build/release/medoids/medoids}
[ -x "$bin" ] || { echo "no program at $bin: build first (./demo.sh), or set BIN" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$bin" >/dev/null 2>"$work/cg.txt"
  echo "instructions: $(sed -n 's/.*Collected : //p' "$work/cg.txt")"
else
  echo "instructions: skipped (needs valgrind)"
fi
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v "$bin" >/dev/null 2>"$work/time.txt"
  echo "peak memory: $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt") KiB"
  echo "wall time: $(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")"
else
  echo "peak memory: skipped (needs /usr/bin/time)"
fi
