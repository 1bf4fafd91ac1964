#!/usr/bin/env bash
# Speed and memory of itemsets on pasted basket data, the current program against an earlier one.
#
#   itemsets/bench/run.sh [NEW [OLD]]
#
# NEW defaults to build/release/itemsets/itemsets. OLD is built from the commit OLD_REV (default
# e8b9b4f, the last one that counted with per-item transaction lists) unless given. Both write
# GBK (SUITE_TEXT=gbk). Steps:
#   1. the new program's output against the literal reference on a small file (byte for byte);
#   2. old and new output compared on every golden input and on each benchmark file;
#   3. median wall time of 5 runs and peak memory for each file, old and new, with the ratio;
#   4. instruction counts of one run each (valgrind's callgrind, when installed);
#   5. the engine table: the new program's whole run with each counting engine left out of the
#      choice (itemsets_engines, built beside NEW) against the run with all of them, on the three
#      files and on a wide one: median wall time of 5 runs, peak memory, instructions.
# Files: a dense one shaped like a supermarket's baskets (4,627 baskets, about 20 of 217 items, no
# repeats, support count 694 = 15 %) and 100,000 baskets of 8 to 12 of 1,000 items with repeats at
# support counts 1,000 (1 %) and 200 (0.2 %); for the engine table also a wide one, 50,000 baskets
# of 8 to 12 of 10,000 items at support count 4, where thousands of items are frequent and only the
# pair counters' memory stays small.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
new=${1:-$repo/build/release/itemsets/itemsets}
old=${2:-}
[ -x "$new" ] || { echo "no program at $new: build the suite first (./demo.sh or ./test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SUITE_TEXT=gbk

if [ -z "$old" ]; then
  rev=${OLD_REV:-e8b9b4f}
  echo "building the old program from $rev"
  mkdir -p "$work/old-src"
  git -C "$repo" archive "$rev" | tar -x -C "$work/old-src"
  cmake -S "$work/old-src" -B "$work/old-build" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=itemsets \
    -DSUITE_PLOTS=OFF >/dev/null
  cmake --build "$work/old-build" --parallel 4 --target itemsets >/dev/null
  old=$work/old-build/itemsets/itemsets
fi

echo "cross-check against the literal reference (3,000 transactions, 200 items, support 40)"
python3 "$here/make_baskets.py" 40 --transactions 3000 --items 200 --gbk >"$work/small.txt"
python3 "$here/reference_apriori.py" <"$work/small.txt" >"$work/expected.txt"
"$new" <"$work/small.txt" >"$work/actual.txt"
cmp "$work/expected.txt" "$work/actual.txt" && echo "  identical ($(wc -l <"$work/actual.txt") lines)"

echo "old and new on the golden inputs"
for input in "$repo"/itemsets/tests/golden/*/stdin.txt "$repo"/itemsets/samples/stdin-itemsets.txt /dev/null; do
  "$old" <"$input" >"$work/old.txt"
  "$new" <"$input" >"$work/new.txt"
  cmp "$work/old.txt" "$work/new.txt" && echo "  identical: ${input#"$repo"/}"
done

python3 "$here/make_dense_baskets.py" 694 >"$work/dense.txt"
python3 "$here/make_baskets.py" 1000 >"$work/sparse-1.txt"
python3 "$here/make_baskets.py" 200 >"$work/sparse-0.2.txt"
files=(dense sparse-1 sparse-0.2)
declare -A names=([dense]="4627 dense, 15 %" [sparse-1]="100000 x ~10, 1 %" [sparse-0.2]="100000 x ~10, 0.2 %")

echo "old and new on the benchmark files"
for f in "${files[@]}"; do
  "$old" <"$work/$f.txt" >"$work/old.txt"
  "$new" <"$work/$f.txt" >"$work/new.txt"
  cmp "$work/old.txt" "$work/new.txt" && echo "  identical: ${names[$f]} ($(wc -l <"$work/new.txt") lines)"
done

printf '\n%-22s %10s %10s %8s %10s %10s\n' "input" "old ms" "new ms" "ratio" "old MB" "new MB"
for f in "${files[@]}"; do
  read -r old_ms old_mb < <(python3 "$here/measure.py" 5 "$work/$f.txt" "$old")
  read -r new_ms new_mb < <(python3 "$here/measure.py" 5 "$work/$f.txt" "$new")
  printf '%-22s %10s %10s %8s %10s %10s\n' "${names[$f]}" "$old_ms" "$new_ms" \
    "$(awk -v a="$old_ms" -v b="$new_ms" 'BEGIN { printf "%.1fx", a / b }')" "$old_mb" "$new_mb"
done

if command -v valgrind >/dev/null; then
  printf '\n%-22s %16s %16s %8s\n' "input" "old instructions" "new instructions" "ratio"
  for f in "${files[@]}"; do
    count() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <"$2" 2>&1 >/dev/null | awk '/Collected/ { print $4 }'; }
    old_ir=$(count "$old" "$work/$f.txt")
    new_ir=$(count "$new" "$work/$f.txt")
    printf '%-22s %16s %16s %8s\n' "${names[$f]}" "$old_ir" "$new_ir" \
      "$(awk -v a="$old_ir" -v b="$new_ir" 'BEGIN { printf "%.1fx", a / b }')"
  done
fi

# The build tree of NEW, where itemsets_engines is built on request.
tree=$(cd "$(dirname "$new")" && pwd)
while [ "$tree" != / ] && [ ! -f "$tree/CMakeCache.txt" ]; do tree=$(dirname "$tree"); done
if [ ! -f "$tree/CMakeCache.txt" ]; then
  echo "no build tree above $new: the engine table needs NEW from a CMake build" >&2
  exit 0
fi
cmake --build "$tree" --parallel 4 --target itemsets_engines >/dev/null
engines=$tree/itemsets/itemsets_engines
python3 "$here/make_baskets.py" 4 --transactions 50000 --items 10000 >"$work/wide.txt"
files+=(wide)
names[wide]="50000 x ~10 of 10000, 4"

echo
echo "itemsets_engines with nothing left out against the program"
for f in "${files[@]}"; do
  "$new" <"$work/$f.txt" >"$work/new.txt"
  "$engines" <"$work/$f.txt" >"$work/engines.txt"
  cmp "$work/new.txt" "$work/engines.txt" && echo "  identical: ${names[$f]}"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2fx", a / b; else print "-" }'; }
printf '\n%-26s %-14s %9s %7s %8s %15s %7s\n' "input" "left out" "ms" "ratio" "MB" "instructions" "ratio"
for f in "${files[@]}"; do
  for without in "" bitsets pair-counters walk; do
    args=()
    [ -n "$without" ] && args=(--without "$without")
    read -r ms mb < <(python3 "$here/measure.py" 5 "$work/$f.txt" "$engines" "${args[@]}")
    ir=-
    if command -v valgrind >/dev/null; then
      ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$engines" "${args[@]}" <"$work/$f.txt" 2>&1 \
        >/dev/null | awk '/Collected/ { print $4 }')
    fi
    if [ -z "$without" ]; then
      all_ms=$ms all_ir=$ir
    fi
    printf '%-26s %-14s %9s %7s %8s %15s %7s\n' "${names[$f]}" "${without:-nothing}" "$ms" "$(ratio "$ms" "$all_ms")" \
      "$mb" "$ir" "$(ratio "$ir" "$all_ir")"
  done
done
