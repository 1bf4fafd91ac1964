#!/usr/bin/env bash
# Draws the pictures of one program's run with gnuplot and Graphviz dot.
#   plots/draw.sh neuronet  FOLDER OUTDIR   the folder neuronet ran in
#   plots/draw.sh gridmap   FOLDER OUTDIR   the folder gridmap ran in
#   plots/draw.sh PROGRAM   REPORT OUTDIR   the console output of itemsets, infogain, gainratio,
#                                           probtally, probtally2, centroids or medoids saved to a
#                                           file (GBK or UTF-8), e.g. ./itemsets < in.txt > report.txt
# PLOTS=path/to/plots overrides the tool (default: the plots installed beside this script, as
# plots-draw, else the release build). Prints each PNG written.
set -euo pipefail
[ $# -eq 3 ] || {
  echo "usage: plots/draw.sh itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|gridmap INPUT OUTDIR" >&2
  exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
default=$here/../build/release/plots/plots
[ -x "$here/plots" ] && [ ! -d "$here/plots" ] && default=$here/plots
tool=${PLOTS:-$default}
sources=$("$tool" "$1" "$2" "$3")
while IFS= read -r source; do
  case "$source" in
    *.gp)
      command -v gnuplot >/dev/null || { echo "plots: gnuplot is missing (apt-get install gnuplot-nox)" >&2; exit 1; }
      gnuplot "$source"
      echo "${source%.gp}.png"
      ;;
    *.dot)
      command -v dot >/dev/null || { echo "plots: dot is missing (apt-get install graphviz)" >&2; exit 1; }
      dot -Tpng -o "${source%.dot}.png" "$source"
      echo "${source%.dot}.png"
      ;;
  esac
done <<<"$sources"
