#!/usr/bin/env bash
# Benchmark of infogain on a large generated weather table: wall time and peak memory of one run.
#   infogain/bench/run.sh [ROWS] [DISTINCT]
# ROWS sample rows (default 20000) are drawn deterministically. Without DISTINCT the attributes take
# the play-tennis values and the class follows the play-tennis rule with 10% of the days flipped,
# so the tree grows to full depth. With DISTINCT, every attribute takes that many values (a user's
# file with many values per column, where each split scans the node's rows once per value and
# gives every value a branch: with thousands of values the tree passes its node limit and is
# refused after the program has grown it that far).
# The program is $BIN, default build/release/infogain/infogain (./demo.sh or ./test.sh builds it).
# With STEPS=1 it runs with --steps, and the step lines are counted apart from the tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
rows=${1:-20000}
distinct=${2:-}
bin=${BIN:-build/release/infogain/infogain}
steps=()
[ "${STEPS:-}" = 1 ] && steps=(--steps)
[ -x "$bin" ] || { echo "no program at $bin: build first (./demo.sh), or set BIN" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The runtime generator's recurrence keeps every product below 2^53, so awk's doubles stay exact.
awk -v rows="$rows" -v distinct="$distinct" '
  function draw(n) { state = (state * 214013 + 2531011) % 4294967296; return int(state / 65536) % 32768 % n }
  BEGIN {
    state = 1
    split("sunny overcast rain", outlook, " "); split("hot mild cool", temperature, " ")
    split("high normal", humidity, " "); split("weak strong", wind, " ")
    print "Day Outlook Temperature Humidity Wind PlayTennis"
    for (r = 1; r <= rows; ++r) {
      if (distinct != "") {
        o = "o" draw(distinct); t = "t" draw(distinct); h = "h" draw(distinct); w = "w" draw(distinct)
        play = draw(2) ? "yes" : "no"
      } else {
        o = outlook[draw(3) + 1]; t = temperature[draw(3) + 1]
        h = humidity[draw(2) + 1]; w = wind[draw(2) + 1]
        play = (o == "overcast" || (o == "sunny" && h == "normal") || (o == "rain" && w == "weak"))
        if (draw(10) == 0) play = !play
        play = play ? "yes" : "no"
      }
      print r, o, t, h, w, play
    }
    print "end"
  }' >"$work/input.txt"

/usr/bin/time -v -o "$work/time.txt" "$bin" "${steps[@]}" <"$work/input.txt" >"$work/all.txt" 2>"$work/stderr.txt"
grep -v '^| ' "$work/all.txt" >"$work/stdout.txt" || true
seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
echo "rows: $rows${distinct:+, $distinct values per attribute}"
[ ${#steps[@]} -eq 0 ] || echo "step lines: $(grep -c '^| ' "$work/all.txt"), $(grep '^| ' "$work/all.txt" | wc -c) bytes"
if [ -s "$work/stdout.txt" ]; then
  echo "$(tail -n 1 "$work/stdout.txt"), $(($(wc -l <"$work/stdout.txt") - 3)) tree lines"
else  # a tree past the node limit is refused on standard error
  echo "no tree: $(head -n 1 "$work/stderr.txt")"
fi
echo "wall time (m:ss): $seconds"
echo "peak memory: $peak KiB"
