#!/usr/bin/env bash
# Benchmark of infogain's table mode: ID3 on the suite's generated nominal table (ROWS rows of 8
# attributes with 10 values each and a class of 3, 27 MB as ARFF at 1,000,000 rows), RUNS runs:
# the wall time and peak memory of each whole run (reading, coding, growing and printing).
#   infogain/bench/table.sh [ROWS] [arff|csv] [RUNS]
# The program is $BIN, default build/release/infogain/infogain (./demo.sh or ./test.sh builds it);
# its tree goes to /dev/null, and SUITE_TEXT (default gbk) picks the console's character set.
set -euo pipefail
cd "$(dirname "$0")/../.."
rows=${1:-1000000}
form=${2:-arff}
runs=${3:-5}
bin=${BIN:-build/release/infogain/infogain}
[ -x "$bin" ] || { echo "no program at $bin: build first (./demo.sh), or set BIN" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 common/bench/make_table.py "$rows" "$form" >"$work/table.$form"
echo "table: $rows rows, $(wc -c <"$work/table.$form") bytes ($form)"
"$bin" --data "$work/table.$form" | tail -n 1
for run in $(seq "$runs"); do
  SUITE_TEXT=${SUITE_TEXT:-gbk} /usr/bin/time -v -o "$work/time.txt" "$bin" --data "$work/table.$form" >/dev/null
  seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "run $run: wall time (m:ss) $seconds, peak memory $peak KiB"
done
