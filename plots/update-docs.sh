#!/usr/bin/env bash
# Redraws the pictures shown in the README (docs/*.png) from a fresh ./demo.sh run. The pictures that
# come from console output are drawn here too, from the outputs demo.sh keeps in build/demo.
set -euo pipefail
cd "$(dirname "$0")/.."
./demo.sh >/dev/null
export PLOTS=build/release/plots/plots
for program in itemsets infogain gainratio probtally probtally2 centroids medoids; do
  if [ -e "build/demo/$program.console" ]; then
    plots/draw.sh "$program" "build/demo/$program.console" build/demo/pictures >/dev/null
  fi
done
mkdir -p docs
cp build/demo/pictures/*.png docs/
ls docs/*.png
