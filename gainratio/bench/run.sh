#!/usr/bin/env bash
# Measures gainratio: one whole classic run (it has no input to scale), plain and with --steps, by
# the instructions valgrind's callgrind counts and by wall time and peak memory from
# /usr/bin/time -v; then the run on a learner's table (the two default repetitions) on nominal
# tables of 1,000 to 32,768 rows made by common/bench/make_table.py (8 attributes of 10 values, a
# class of 3), by wall time and peak memory.
#   bench/run.sh [path-to-gainratio]   (default: build/release/gainratio/gainratio)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build/release/gainratio/gainratio}
[ -x "$bin" ] || { echo "no gainratio at $bin: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SUITE_TEXT=gbk

timed() {  # timed LABEL ARGS...: wall time and peak memory of one run
  local label=$1
  shift
  /usr/bin/time -v "$bin" "$@" >/dev/null 2>"$work/time"
  printf '%s: wall %s   peak memory %s KB\n' "$label" \
    "$(grep 'Elapsed (wall clock)' "$work/time" | sed 's/.*: //')" \
    "$(grep 'Maximum resident set size' "$work/time" | sed 's/.*: //')"
}

for mode in plain steps; do
  args=()
  [ "$mode" = steps ] && args=(--steps)
  timed "$mode" "${args[@]}"
  if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bin" "${args[@]}" >/dev/null 2>"$work/log"
    total=$(grep -o 'Collected : [0-9]*' "$work/log" | grep -o '[0-9]*$')
    printf '%s: instructions %s\n' "$mode" "$total"
    # The share of the selection sort, which orders the built-in table once before the draws.
    callgrind_annotate "$work/out" 2>/dev/null | grep -m1 'sortRows' | sed "s/^ */$mode: sortRows: /"
  else
    echo "valgrind not installed: no instruction count"
  fi
done

for rows in 1000 4000 16000 32768; do
  python3 "$here/../../common/bench/make_table.py" "$rows" arff >"$work/table.arff"
  timed "table of $rows rows" --data "$work/table.arff"
done
