#!/usr/bin/env bash
# Benchmark of medoids: instructions of one whole run (callgrind, so other jobs on the machine do
# not disturb the figure), its peak memory and wall time, for the run from seed 4 with and without
# --steps. The input is built in, so one run says it all.
#   medoids/bench/run.sh
# The program is $BIN, default build/release/medoids/medoids (./demo.sh or ./test.sh builds it).
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${BIN:-build/release/medoids/medoids}
[ -x "$bin" ] || { echo "no program at $bin: build first (./demo.sh), or set BIN" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # measure LABEL ARG...: one line of figures for the run with these arguments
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
[ -x /usr/bin/time ] || echo "(peak memory and wall time need /usr/bin/time)"
