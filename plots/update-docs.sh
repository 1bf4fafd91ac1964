#!/usr/bin/env bash
# Redraws the pictures shown in the README (docs/*.png, with docs/*.svg beside them) from a fresh
# ./demo.sh run, and the pictures of runs of real size shown in plots/README.md (plots/examples).
# medoids is drawn from the seed of its help's example (--seed 4), and neuronet from a --steps run
# of the seed of its help's example, so that the training picture has the largest error of each
# record and stays the same from one update to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
./demo.sh >/dev/null
export PLOTS=build/release/plots/plots
demo=build/demo
pictures=$demo/pictures
build/release/medoids/medoids --seed 4 >"$demo/medoids-seed-4.console"
plots/draw.sh medoids "$demo/medoids-seed-4.console" "$pictures" --seed 4 >/dev/null
rm -rf "$demo/neuronet-steps" && mkdir -p "$demo/neuronet-steps"
build/release/neuronet/neuronet --seed 1766000003 --steps -C "$demo/neuronet-steps" \
  >"$demo/neuronet-steps.console" 2>&1
plots/draw.sh neuronet "$demo/neuronet-steps" "$pictures" --console "$demo/neuronet-steps.console" --seed 1766000003 >/dev/null
mkdir -p docs
cp "$pictures"/*.png "$pictures"/*.svg docs/

# Runs of real size (written by the drawing tests' generator), as PNG only.
large=$demo/large
rm -rf "$large" plots/examples
plots/tests/make_large_runs.sh "$large/runs" >/dev/null
for program in itemsets infogain centroids; do
  plots/draw.sh "$program" "$large/runs/$program.console" "$large" >/dev/null
done
plots/draw.sh neuronet "$large/runs/neuronet" "$large" --console "$large/runs/neuronet.console" >/dev/null
mkdir -p plots/examples
cp "$large"/itemsets-lattice.png "$large"/infogain-tree*.png "$large"/centroids.png \
  "$large"/neuronet-training.png plots/examples/
ls docs/*.png docs/*.svg plots/examples/*.png
