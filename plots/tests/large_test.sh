#!/usr/bin/env bash
# Draws runs of real size (make_large_runs.sh: 2,073 itemsets, a tree of 144 nodes, 178 points of
# 13 coordinates, 155 training records) and checks that every picture stays within its limit with
# readable text, and says what it shows.
#   large_test.sh PLOTS CHECK OUTDIR   the pictures are left in OUTDIR (for the browser check)
set -euo pipefail
tool=$1
checker=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
runs=$out/runs
"$here/make_large_runs.sh" "$runs"
draw() { PLOTS=$tool "$here/../draw.sh" "$@" >/dev/null; }
status=0
# shellcheck source=picture_checks.sh
source "$here/picture_checks.sh"
says() {  # says FILE TEXT: the source holds TEXT
  if grep -qF -- "$2" "$1"; then echo "ok   $(basename "$1") says: $2"; else echo "FAIL $(basename "$1") does not say: $2"; status=1; fi
}

draw itemsets "$runs/itemsets.console" "$out"
picture "$out/itemsets-lattice.png" "frequent itemsets" within 2400 1800
says "$out/itemsets-lattice.dot" "6 levels, 2073 itemsets"
says "$out/itemsets-lattice.dot" "shown: the most frequent itemsets of each level, as many as fit (at most 16)"

draw infogain "$runs/infogain.console" "$out"
pages=$(find "$out" -maxdepth 1 -name "infogain-tree*.png" | wc -l)
[ "$pages" -gt 1 ] || { echo "FAIL infogain: $pages page for a tree of 144 nodes"; status=1; }
for page in "$out"/infogain-tree*.png; do
  picture "$page" "ID3 decision tree" within 2400 2400
done
says "$out/infogain-tree.dot" "ID3 decision tree: 144 nodes, 119 leaves; page 1 of $pages"
says "$out/infogain-tree-$pages.dot" "page $pages of $pages"
# Every node of the tree is drawn on some page: 144 nodes, of which the continued boxes of a page
# are drawn again on the page where they go on.
drawn=$(cat "$out"/infogain-tree*.dot | grep -o '^  n[0-9]* \[' | sort -u | wc -l)
if [ "$drawn" = 144 ]; then
  echo "ok   infogain: all 144 nodes drawn on $pages pages"
else
  echo "FAIL infogain: $drawn of 144 nodes drawn"; status=1
fi

draw centroids "$runs/centroids.console" "$out"
picture "$out/centroids.png" "K-means" exact 1400 640
says "$out/centroids.gp" "set xlabel 'coordinate 13 (9"  # the coordinate that splits the clusters
says "$out/centroids.gp" "principal component 1"

draw neuronet "$runs/neuronet" "$out" --console "$runs/neuronet.console"
picture "$out/neuronet-training.png" "back-propagation" exact 1000 1000
picture "$out/neuronet-surface.png" "target function" exact 1100 480
says "$out/neuronet-training.gp" "seed 1766000003: stopped after 155500 epochs; bound not met"
rm -rf "$runs"
exit $status
