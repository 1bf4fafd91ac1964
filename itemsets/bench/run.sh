#!/usr/bin/env bash
# Speed and memory of itemsets on pasted basket data: 100,000 transactions of 8 to 12 items drawn
# from 1,000 distinct items, at minimum supports of 1% (1000) and 0.2% (200), with ASCII and with
# GBK item names. First checks on a smaller input that the program's output matches the literal
# reference byte for byte. Prints wall seconds, CPU seconds and peak memory (best of 3 runs).
#
#   itemsets/bench/run.sh [path/to/itemsets]      (default: build/release/itemsets/itemsets)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build/release/itemsets/itemsets}
[ -x "$bin" ] || { echo "no program at $bin: build the suite first (./demo.sh or ./test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "cross-check against the literal reference (3,000 transactions, 200 items, support 40)"
python3 "$here/make_baskets.py" 40 --transactions 3000 --items 200 --gbk >"$work/small.txt"
python3 "$here/reference_apriori.py" <"$work/small.txt" >"$work/expected.txt"
"$bin" <"$work/small.txt" >"$work/actual.txt"
cmp "$work/expected.txt" "$work/actual.txt" && echo "  identical ($(wc -l <"$work/actual.txt") lines)"

printf '\n%-22s %9s %9s %9s %10s\n' "input" "support" "wall s" "cpu s" "peak MB"
for names in ascii gbk; do
  for support in 1000 200; do
    flag=""
    [ "$names" = gbk ] && flag=--gbk
    python3 "$here/make_baskets.py" "$support" $flag >"$work/input.txt"
    best=""
    for _ in 1 2 3; do
      /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$bin" <"$work/input.txt" >/dev/null
      read -r wall user sys kb <"$work/time.txt"
      cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
      if [ -z "$best" ] || awk -v a="$wall" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
        best="$wall $cpu $kb"
      fi
    done
    read -r wall cpu kb <<<"$best"
    printf '%-22s %9s %9s %9s %10s\n' "100000 x ~10, $names" "$support" "$wall" "$cpu" \
      "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')"
  done
done
