#!/usr/bin/env bash
# Measures one whole gainratio run (it has no input to scale), plain and with --steps: instructions
# counted by valgrind's callgrind, and wall time and peak memory from /usr/bin/time -v.
#   bench/run.sh [path-to-gainratio]   (default: build/release/gainratio/gainratio)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build/release/gainratio/gainratio}
[ -x "$bin" ] || { echo "no gainratio at $bin: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SUITE_TEXT=gbk

for mode in plain steps; do
  args=()
  [ "$mode" = steps ] && args=(--steps)
  /usr/bin/time -v "$bin" "${args[@]}" >/dev/null 2>"$work/time"
  printf '%s: wall %s   peak memory %s KB\n' "$mode" \
    "$(grep 'Elapsed (wall clock)' "$work/time" | sed 's/.*: //')" \
    "$(grep 'Maximum resident set size' "$work/time" | sed 's/.*: //')"

  if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bin" "${args[@]}" >/dev/null 2>"$work/log"
    total=$(grep -o 'Collected : [0-9]*' "$work/log" | grep -o '[0-9]*$')
    printf '%s: instructions %s\n' "$mode" "$total"
    # The share of the selection sort, which every path subset and gain ratio runs on 120 rows.
    callgrind_annotate "$work/out" 2>/dev/null | grep -m1 'sortRows' | sed "s/^ */$mode: sortRows: /"
  else
    echo "valgrind not installed: no instruction count"
  fi
done
