#!/usr/bin/env bash
# Times probtally on a generated weather file of 100,000 records and 10 columns, its report written
# to a file; then naive Bayes on the table of 1,000,000 rows x 8 nominal attributes of 10 values and
# 3 classes (common/bench/make_table.py, 27 MB as ARFF, and as CSV): the run's parts in-process
# (table_bench, best of five), and five whole runs with the report to /dev/null in either text mode.
# Gives the peak memory. Usage: probtally/bench/run.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build/release}")
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target probtally probtally_table_bench -j2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timed() {  # timed LABEL COMMAND...: one run, its report to /dev/null
  local label=$1
  shift
  /usr/bin/time -o "$work/time.txt" -f '%e s elapsed, %U s user, %S s system, %M KiB peak memory' "$@" >/dev/null
  echo "$label: $(cat "$work/time.txt")"
}

echo "== the weather file"
awk -v RECORDS=100000 -v COLUMNS=10 -f "$here/make_weather.awk" >"$work/weather.csv"
echo "input: $(wc -l <"$work/weather.csv") lines, $(wc -c <"$work/weather.csv") bytes"
(
  cd "$work"
  /usr/bin/time -o time.txt -f '%e s elapsed, %U s user, %S s system, %M KiB peak memory' \
    "$build/probtally/probtally" >report.txt
  echo "report: $(wc -l <report.txt) lines, $(wc -c <report.txt) bytes"
  cat time.txt
  rm report.txt
)

echo "== the table of 1,000,000 rows"
python3 "$root/common/bench/make_table.py" 1000000 arff >"$work/table.arff"
python3 "$root/common/bench/make_table.py" 1000000 csv >"$work/table.csv"
for table in table.arff table.csv; do
  echo "$table, $(wc -c <"$work/$table") bytes:"
  "$build/probtally/probtally_table_bench" "$work/$table" 5
  for mode in gbk utf-8; do
    for run in 1 2 3 4 5; do
      SUITE_TEXT=$mode timed "  probtally $table, $mode mode" "$build/probtally/probtally" "$work/$table"
    done
  done
done
SUITE_TEXT=gbk "$build/probtally/probtally" "$work/table.arff" | wc -c | sed 's/^/report of table.arff in GBK mode: /;s/$/ bytes/'
