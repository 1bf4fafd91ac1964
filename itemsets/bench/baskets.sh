#!/usr/bin/env bash
# Speed and memory of itemsets on basket files, in one run of this script:
#
#   itemsets/bench/baskets.sh [PROGRAM]
#
# PROGRAM defaults to build/release/itemsets/itemsets; it runs in GBK mode (SUITE_TEXT=gbk).
#   1. The 100,000 baskets of 8 to 12 of 1,000 items (make_baskets.py) at 1 % (count 1000): the
#      dialogue, and the same baskets as a file with blanks and with commas. The levels are
#      compared byte for byte from the first level on; then the median wall time of 21 runs of
#      each, taking turns, and the peak memory.
#   2. The association rules at confidence 0.5 on the dense baskets (make_dense_baskets.py, 4,627
#      baskets of about 20 of 217 items) at 5 %, and at 2 % and 1 %, where there are millions of
#      candidate rules: median wall time of 5 runs with and without --rules, peak memory, and the
#      rules' heading.
#   3. The name table: 160,000 eight-byte names crafted so that the hash the table once used put
#      them all at one slot, against 160,000 random names (make_colliding_names.py), through the
#      dialogue and through a file: median wall time of 5 runs, taking turns.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
program=${1:-$repo/build/release/itemsets/itemsets}
[ -x "$program" ] || { echo "no program at $program: build the suite first (./demo.sh or ./test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SUITE_TEXT=gbk
cd "$work"

echo "1. the dialogue and a basket file, the same 100,000 baskets at 1 %"
python3 "$here/make_baskets.py" 1000 >sparse.dlg
python3 "$here/dialogue_to_baskets.py" <sparse.dlg >sparse.txt
python3 "$here/dialogue_to_baskets.py" --commas <sparse.dlg >sparse.csv
# The dialogue's report after its first line (the prompts and the result rule), without the pause
# line at its end; the file's after its two opening lines.
"$program" <sparse.dlg | sed '1d;$d' >dialogue.out
for form in txt csv; do
  "$program" --baskets "sparse.$form" --support 1% | sed '1,2d' >"file-$form.out"
  cmp dialogue.out "file-$form.out" && echo "  the same levels through sparse.$form ($(wc -l <dialogue.out) lines)"
done
printf '  %-34s %9s %8s\n' "" "ms" "MB"
paste <(printf '%s\n' "dialogue" "file, blanks (--support 1000)" "file, commas (--support 1%)") \
  <(python3 "$here/alternate.py" 21 -- sparse.dlg "$program" -- /dev/null "$program" --baskets sparse.txt --support 1000 \
    -- /dev/null "$program" --baskets sparse.csv --support 1%) |
  while IFS=$'\t' read -r what figures; do
    read -r ms mb <<<"$figures"
    printf '  %-34s %9s %8s\n' "$what" "$ms" "$mb"
  done

echo
echo "2. association rules at confidence 0.5 on the dense baskets"
python3 "$here/make_dense_baskets.py" 1 | python3 "$here/dialogue_to_baskets.py" >dense.txt
printf '  %-8s %12s %12s %8s  %s\n' "support" "levels ms" "rules ms" "MB" "rules"
for support in 5% 2% 1%; do
  heading=$("$program" --baskets dense.txt --support "$support" --rules 0.5 | grep '^association rules')
  read -r levels_ms _ < <(python3 "$here/measure.py" 5 /dev/null "$program" --baskets dense.txt --support "$support")
  read -r rules_ms rules_mb < <(python3 "$here/measure.py" 5 /dev/null "$program" --baskets dense.txt --support "$support" \
    --rules 0.5)
  printf '  %-8s %12s %12s %8s  %s\n' "$support" "$levels_ms" "$rules_ms" "$rules_mb" "${heading#association rules with a }"
done

echo
echo "3. the name table: 160,000 names crafted against the former hash, and random ones"
python3 "$here/make_colliding_names.py" >crafted.dlg
python3 "$here/make_colliding_names.py" --random >random.dlg
python3 "$here/dialogue_to_baskets.py" <crafted.dlg >crafted.txt
python3 "$here/dialogue_to_baskets.py" <random.dlg >random.txt
printf '  %-24s %9s %9s %8s\n' "" "crafted" "random" "ratio"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
{ read -r crafted_dialogue _; read -r random_dialogue _; read -r crafted_file _; read -r random_file _; } < <(
  python3 "$here/alternate.py" 5 -- crafted.dlg "$program" -- random.dlg "$program" \
    -- /dev/null "$program" --baskets crafted.txt --support 2 -- /dev/null "$program" --baskets random.txt --support 2)
printf '  %-24s %9s %9s %8s\n' "dialogue (ms)" "$crafted_dialogue" "$random_dialogue" "$(ratio "$crafted_dialogue" "$random_dialogue")"
printf '  %-24s %9s %9s %8s\n' "basket file (ms)" "$crafted_file" "$random_file" "$(ratio "$crafted_file" "$random_file")"
