#!/usr/bin/env bash
# Benchmark of neuronet's training loop (not a test). Two builds of the current sources: one calls
# exp's core without the errno wrapper where the configure check allows it (the program's build),
# one std::exp (NEURONET_USE_EXP_CORE=OFF). Each has two loops: "plain", BpNetwork::trainEpoch, one
# sample after another as the method states it, and "batched", trainEpochBatched, the program's loop
# with the forward passes of consecutive samples together, which gives the same bits. It prints
#  1. instructions per epoch over epochs 50,001 to 50,200 of a fixed seed, counted exactly by
#     callgrind (the weights after epoch 50,000 are saved natively first, then loaded under
#     valgrind, so only the 200 measured epochs run there);
#  2. the time of an epoch's 4,851 calls of the library's exp alone;
#  3. the whole training time, on one core, for three fixed seeds, with every loop of both builds,
#     whether they end with the same weights, and the ratio of the program's loop (batched, exp's
#     core) to the plain loop with std::exp.
# Usage: neuronet/bench/run.sh [BUILD_DIR]   (default build/bench-neuronet; needs valgrind)
#        BENCH_CPU=N picks the core (default 0).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench-neuronet}
cpu=${BENCH_CPU:-0}
seed=1766000003
seeds="1766000003 12346 12345"  # they stop after 155,007, 193,981 and 225,022 epochs

command -v valgrind >/dev/null || {
  echo "valgrind is missing: apt-get install valgrind" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds the driver into $1 with exp's core allowed or not ($2) and says which exp it calls.
build_bench() {
  cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS=neuronet -DSUITE_PLOTS=OFF \
    -DNEURONET_USE_EXP_CORE="$2" >/dev/null
  cmake --build "$1" --target neuronet_bench >/dev/null
  if grep -q 'NEURONET_EXP_CORE=1' "$1/neuronet/CMakeFiles/neuronet_bench.dir/flags.make"; then
    echo "exp's core without the errno wrapper"
  else
    echo "std::exp"
  fi
}

one_core() { taskset -c "$cpu" "$@" 2>/dev/null || "$@"; }

core_exp=$(build_bench "$build" ON)
std_exp=$(build_bench "$build-std-exp" OFF)
bench=$build/neuronet/neuronet_bench
bench_std=$build-std-exp/neuronet/neuronet_bench

echo "== instructions per epoch, epochs 50001-50200, seed $seed"
"$bench" save "$seed" 50001 "$work/weights.txt"
for driver in "$bench_std" "$bench"; do
  [ "$driver" = "$bench" ] && what=$core_exp || what=$std_exp
  for loop in plain batched; do
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/callgrind.out" \
      "$driver" epochs "$loop" "$work/weights.txt" 200 >/dev/null 2>"$work/valgrind.log"
    total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.log")
    echo "$loop, $what: $((total / 200)) per epoch"
  done
done

echo "== the library's exp alone, as often as an epoch calls it"
one_core "$bench" exp

echo "== whole training, core $cpu"
for s in $seeds; do
  old=$(one_core "$bench_std" train "$s")
  new=$(one_core "$bench" train "$s")
  echo "$std_exp: $old"
  echo "$core_exp: $new"
  plain=$(sed -n 's/.*plain \([0-9.]*\) s.*/\1/p' <<<"$old")
  batched=$(sed -n 's/.*batched \([0-9.]*\) s.*/\1/p' <<<"$new")
  awk -v a="$batched" -v b="$plain" -v s="$s" \
    'BEGIN { printf "seed %s: batched with exp'"'"'s core / plain with std::exp = %.2f / %.2f s = %.3f\n", s, a, b, a / b }'
done
