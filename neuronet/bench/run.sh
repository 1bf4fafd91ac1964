#!/usr/bin/env bash
# Benchmark of neuronet's training loop (not a test):
#  1. instructions per epoch over epochs 50,001 to 50,200 of a fixed seed, counted exactly by
#     callgrind (the weights after epoch 50,000 are saved natively first, then loaded under
#     valgrind, so only the 200 measured epochs run there);
#  2. the floor under an epoch: its 4,851 calls of the library's exp timed alone;
#  3. the whole training time, on one core, for three fixed seeds.
# Usage: neuronet/bench/run.sh [BUILD_DIR]   (default build/bench-neuronet; needs valgrind)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench-neuronet}
seed=1766000003
seeds="1766000003 12346 12345"  # they stop after 155,007, 193,981 and 225,022 epochs

command -v valgrind >/dev/null || {
  echo "valgrind is missing: apt-get install valgrind" >&2
  exit 1
}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=neuronet >/dev/null
cmake --build "$build" --target neuronet_bench >/dev/null
bench=$build/neuronet/neuronet_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== instructions per epoch, epochs 50001-50200, seed $seed"
"$bench" save "$seed" 50001 "$work/weights.txt"
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/callgrind.out" \
  "$bench" epochs "$work/weights.txt" 200 2>"$work/valgrind.log"
total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.log")
echo "instructions: $total in 200 epochs = $((total / 200)) per epoch"

echo "== the library's exp alone, as often as an epoch calls it"
taskset -c 0 "$bench" exp 2>/dev/null || "$bench" exp

echo "== whole training, one core"
for s in $seeds; do
  taskset -c 0 "$bench" train "$s" 2>/dev/null || "$bench" train "$s"
done
