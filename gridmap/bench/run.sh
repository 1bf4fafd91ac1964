#!/usr/bin/env bash
# Measures gridmap: instructions of one run on the sample letters (valgrind's callgrind), and wall
# time and peak memory (/usr/bin/time -v) on the samples and on two large user files: 50 MB of
# numbers (only the first 910 are read) and 50 MB of blank lines before the letters (all skipped);
# the sample letters again with --steps. The text mode follows SUITE_TEXT and the locale as in any
# run (SUITE_TEXT=gbk reads the files as they are; utf-8 checks and converts them).
#   bench/run.sh [path-to-gridmap]   (default: build/release/gridmap/gridmap)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build/release/gridmap/gridmap}
[ -x "$bin" ] || { echo "no gridmap at $bin: build first" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=相关数据/输入数据

setup() {  # setup NAME: a fresh folder with the sample data
  rm -rf "${work:?}/$1" && mkdir -p "$work/$1" && cp -r "$here/../samples/相关数据" "$work/$1/"
  rm -f "$work/$1/相关数据/输出数据/.gitkeep"
}

measure() {  # measure NAME LABEL [ARG...]
  local name=$1 label=$2
  shift 2
  (cd "$work/$name" && /usr/bin/time -v "$bin" "$@" >/dev/null 2>"$work/$name.time")
  local seconds memory
  seconds=$(grep 'Elapsed (wall clock)' "$work/$name.time" | sed 's/.*: //')
  memory=$(grep 'Maximum resident set size' "$work/$name.time" | sed 's/.*: //')
  printf '%-44s wall %8s   peak memory %6s KB\n' "$label" "$seconds" "$memory"
}

setup samples
measure samples "sample letters"

setup numbers
python3 - "$work/numbers/$input/input.txt" <<'PY'
import sys
line = ' '.join(['0 1'] * 50) + '\n'
with open(sys.argv[1], 'a') as f:
    f.write('\n' + line * (50_000_000 // len(line)))
PY
measure numbers "input.txt + 50 MB of further numbers"

setup blanks
python3 - "$work/blanks/$input/input.txt" <<'PY'
import sys
path = sys.argv[1]
letters = open(path).read()
with open(path, 'w') as f:
    f.write(' \r\n' * (50_000_000 // 3) + letters)
PY
measure blanks "50 MB of blank lines, then input.txt"

setup steps
measure steps "sample letters with --steps" --steps

if command -v valgrind >/dev/null; then
  count() {  # count LABEL [ARG...]: instructions of one run on the sample letters
    local label=$1
    shift
    setup callgrind
    (cd "$work/callgrind" && valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$bin" "$@" \
       >/dev/null 2>"$work/cg.log")
    printf '%-44s %s instructions\n' "$label" "$(grep -o 'Collected : [0-9]*' "$work/cg.log" | grep -o '[0-9]*$')"
  }
  count "sample letters under callgrind"
  count "the same with --steps" --steps
fi
