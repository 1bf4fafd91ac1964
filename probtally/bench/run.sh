#!/usr/bin/env bash
# Times probtally on a generated weather file of 100,000 records and 10 columns, its report written
# to a file, and gives the peak memory. Usage: probtally/bench/run.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build/release}")
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target probtally -j2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v RECORDS=100000 -v COLUMNS=10 -f "$here/make_weather.awk" >"$work/weather.csv"
echo "input: $(wc -l <"$work/weather.csv") lines, $(wc -c <"$work/weather.csv") bytes"
cd "$work"
/usr/bin/time -o time.txt -f '%e s elapsed, %U s user, %S s system, %M KiB peak memory' \
  "$build/probtally/probtally" >report.txt
echo "report: $(wc -l <report.txt) lines, $(wc -c <report.txt) bytes"
cat time.txt
