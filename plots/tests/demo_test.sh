#!/usr/bin/env bash
# Runs every program of the build on its sample data as the demo does, draws every picture of the
# runs with draw.sh, and checks each PNG and SVG (picture_checks.sh).
#   demo_test.sh BUILD SOURCE PLOTS CHECK OUTDIR
# BUILD is the build folder (BUILD/<folder>/<program>), SOURCE the source tree with the samples;
# the pictures are left in OUTDIR/pictures for the browser check. A program not built is left out.
# medoids runs with --seed 4 and neuronet with --seed 1766000003, --max-epochs 20000 and --steps,
# so that the pictures are the same every time and the check is short.
set -euo pipefail
build=$1
source_root=$2
tool=$3
checker=$4
out=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/pictures"
pictures=$out/pictures
export SUITE_TEXT=gbk  # the classic bytes
status=0
# shellcheck source=picture_checks.sh
source "$here/picture_checks.sh"
draw() { PLOTS=$tool "$here/../draw.sh" "$@" >/dev/null; }
program() {  # program FOLDER NAME: the binary, or nothing when it is not built
  [ -x "$build/$1/$2" ] && echo "$build/$1/$2"
}
work() {  # work NAME: a fresh folder with the program's samples
  rm -rf "${out:?}/$1" && mkdir -p "$out/$1"
  [ -d "$source_root/$2/samples" ] && cp -r "$source_root/$2/samples/." "$out/$1/"
  echo "$out/$1"
}

if bin=$(program itemsets itemsets); then
  "$bin" <"$source_root/itemsets/samples/stdin-itemsets.txt" >"$out/itemsets.console"
  draw itemsets "$out/itemsets.console" "$pictures"
  picture "$pictures/itemsets-lattice.png" "frequent itemsets" within 2400 1800
fi
if bin=$(program infogain infogain); then
  "$bin" <"$source_root/infogain/samples/stdin-infogain.txt" >"$out/infogain.console"
  draw infogain "$out/infogain.console" "$pictures"
  picture "$pictures/infogain-tree.png" "ID3 decision tree" within 2400 2400
fi
if bin=$(program gainratio gainratio); then
  "$bin" </dev/null >"$out/gainratio.console"
  draw gainratio "$out/gainratio.console" "$pictures"
  picture "$pictures/gainratio.png" "C4.5" exact 900 560
fi
if bin=$(program probtally probtally); then
  folder=$(work probtally probtally)
  "$bin" -C "$folder" </dev/null >"$out/probtally.console"
  draw probtally "$out/probtally.console" "$pictures"
  picture "$pictures/probtally.png" "naive Bayes" within 1260 1400
fi
if bin=$(program probtally probtally2); then
  folder=$(work probtally2 probtally)
  "$bin" -C "$folder" <"$source_root/probtally/samples/stdin-probtally2.txt" >"$out/probtally2.console"
  draw probtally2 "$out/probtally2.console" "$pictures"
  picture "$pictures/probtally2.png" "naive Bayes" within 1260 1400
fi
if bin=$(program centroids centroids); then
  folder=$(work centroids centroids)
  "$bin" -C "$folder" </dev/null >"$out/centroids.console"
  draw centroids "$out/centroids.console" "$pictures"
  picture "$pictures/centroids.png" "K-means" exact 800 600
fi
if bin=$(program medoids medoids); then
  "$bin" --seed 4 </dev/null >"$out/medoids.console"
  draw medoids "$out/medoids.console" "$pictures" --seed 4
  picture "$pictures/medoids.png" "PAM, seed 4" within 1000 900
fi
if bin=$(program neuronet neuronet); then
  folder=$(work neuronet neuronet)
  "$bin" --seed 1766000003 --max-epochs 20000 --steps -C "$folder" </dev/null >"$out/neuronet.console" 2>&1 || true
  draw neuronet "$folder" "$pictures" --console "$out/neuronet.console" --seed 1766000003
  picture "$pictures/neuronet-surface.png" "target function" exact 1100 480
  picture "$pictures/neuronet-training.png" "back-propagation training, seed 1766000003" exact 1000 1000
fi
if bin=$(program gridmap gridmap); then
  folder=$(work gridmap gridmap)
  (cd "$folder" && "$bin" </dev/null >"$out/gridmap.console")
  draw gridmap "$folder" "$pictures"
  picture "$pictures/gridmap-training.png" "self-organising map" exact 900 650
  picture "$pictures/gridmap-tests.png" "standard test" exact 1400 560
fi
exit $status
