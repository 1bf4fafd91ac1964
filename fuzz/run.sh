#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for the given number of seconds, from its seed corpus (the samples and golden inputs).
# Fails when any target finds a crash, a hang (10 s per input), a leak or a sanitizer report; the
# finding is left in build/fuzz/findings/<target>/.
#   fuzz/run.sh [seconds-per-target]   (default 60; FUZZ_MAX_LEN sets the longest input, 8192)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=$(pwd)/build/fuzz  # absolute: the targets change their working folder
CC=clang CXX=clang++ cmake -S . -B $build -DSUITE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_PLOTS=OFF >/dev/null &&
  cmake --build $build --target fuzz_targets --parallel "$(nproc 2>/dev/null || echo 2)" >/dev/null || {
  echo "fuzz build failed" >&2
  exit 1
}
status=0
for target in $build/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target" _fuzz)
  corpus=$build/corpus/$name findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  log=$build/$name.log
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=${FUZZ_MAX_LEN:-8192} \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$build/seeds/$name" >"$log" 2>&1
  result=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  if [ $result -eq 0 ]; then
    printf '%-15s ok      %10s executions in %s s\n' "$name" "${runs:-?}" "$seconds"
  else
    printf '%-15s FAILED  see %s and %s\n' "$name" "$log" "$findings"
    status=1
  fi
done
exit $status
