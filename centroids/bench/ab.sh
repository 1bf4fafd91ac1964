#!/usr/bin/env bash
# A/B runs of centroids against variants of itself, built from a copy of the sources with one
# constant changed, on the benchmark file of run.sh: the whole program (report sent to /dev/null),
# the two builds alternating, RUNS times each; the minimum and the median of each.
#   pipeline  the pipelined step on every thread count (the windowed one never)
#   windows   the windowed step from 2 threads
#   report    the member lines always formatted on one thread
#   centroids/bench/ab.sh VARIANT THREADS [RUNS] [BUILD_DIR]    default 10 runs, build/bench-centroids
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
variant=${1:?usage: ab.sh pipeline|windows|report THREADS [RUNS] [BUILD_DIR]}
threads=${2:?usage: ab.sh pipeline|windows|report THREADS [RUNS] [BUILD_DIR]}
runs=${3:-10}
build=${4:-$root/build/bench-centroids}
export SUITE_TEXT=gbk

case $variant in
  pipeline) file=assignment_step.hpp from='kWindowedThreads = 10;' to='kWindowedThreads = 1025;' ;;
  windows) file=assignment_step.hpp from='kWindowedThreads = 10;' to='kWindowedThreads = 2;' ;;
  report) file=member_lines.cpp from='return pool.size() > 1 &&' to='return false \&\& pool.size() > 1 \&\&' ;;
  *) echo "unknown variant $variant" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=centroids -DSUITE_PLOTS=OFF >/dev/null
cmake --build "$build" --target centroids --parallel 2 >/dev/null
data=$build/bench-data
if [ ! -f "$data/observations.txt" ]; then
  mkdir -p "$data"
  python3 "$here/generate.py" 1000000 4 8 "$data/observations.txt"
fi

# The variant: the sources copied, the constant changed (the copy must differ), built alike.
copy=$build/ab-$variant
rm -rf "$copy/src"
mkdir -p "$copy/src"
cp -r "$root/CMakeLists.txt" "$root/cmake" "$root/common" "$root/centroids" "$copy/src/"
sed -i "s/$from/$to/" "$copy/src/centroids/$file"
if cmp -s "$root/centroids/$file" "$copy/src/centroids/$file"; then
  echo "ab.sh: '$from' is no longer in centroids/$file" >&2
  exit 1
fi
cmake -S "$copy/src" -B "$copy/build" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=centroids -DSUITE_PLOTS=OFF \
  >/dev/null
cmake --build "$copy/build" --target centroids --parallel 2 >/dev/null

a=$build/centroids/centroids
b=$copy/build/centroids/centroids
seconds() { (cd "$data" && { /usr/bin/time -f %e env SUITE_THREADS="$threads" "$1" >/dev/null; } 2>&1); }
summary() {  # min and median of the numbers on standard input
  sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                      printf "min %.2f s, median %.2f s", v[1], m }'
}
as=() bs=()
for ((i = 0; i < runs; i++)); do
  as+=("$(seconds "$a")")
  bs+=("$(seconds "$b")")
done
echo "$threads threads, $runs alternating runs each, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %s   (%s)\n' "as built" "$(printf '%s\n' "${as[@]}" | summary)" "${as[*]}"
printf '%-9s %s   (%s)\n' "$variant" "$(printf '%s\n' "${bs[@]}" | summary)" "${bs[*]}"
