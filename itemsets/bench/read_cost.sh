#!/usr/bin/env bash
# Instructions spent on reading the dialogue, against the whole run: one run of the program under
# callgrind per input file, output to /dev/null, GBK console (SUITE_TEXT=gbk).
#
#   itemsets/bench/read_cost.sh PROGRAM FILE...
#
# Prints, per file, the instructions of the whole run and those of ItemsetMiner::readTransactions
# with everything it calls (the prompts and the refills of the input buffer included).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM FILE..." >&2; exit 2; }
program=$1
shift
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-32s %16s %16s\n' "input" "whole run" "reading"
for file in "$@"; do
  SUITE_TEXT=gbk valgrind --tool=callgrind --callgrind-out-file="$work/out" "$program" <"$file" >/dev/null \
    2>"$work/log"
  total=$(awk '/Collected/ { print $4 }' "$work/log")
  reading=$(callgrind_annotate --inclusive=yes "$work/out" 2>/dev/null |
    awk '/ItemsetMiner::readTransactions\(/ { gsub(",", "", $1); print $1; exit }')
  printf '%-32s %16s %16s\n' "$(basename "$file")" "$total" "${reading:-?}"
done
