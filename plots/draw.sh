#!/usr/bin/env bash
# Draws the pictures of one program's run with gnuplot.
#   plots/draw.sh neuronet  FOLDER OUTDIR   the folder neuronet ran in
#   plots/draw.sh centroids REPORT OUTDIR   centroids' console output saved to a file
#   plots/draw.sh gridmap   FOLDER OUTDIR   the folder gridmap ran in
# PLOTS=path/to/plots overrides the tool (default: the release build). Prints each PNG written.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: plots/draw.sh neuronet|centroids|gridmap INPUT OUTDIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
tool=${PLOTS:-$here/../build/release/plots/plots}
command -v gnuplot >/dev/null || { echo "plots: gnuplot is missing (apt-get install gnuplot-nox)" >&2; exit 1; }
"$tool" "$1" "$2" "$3" | while IFS= read -r script; do
  gnuplot "$script"
  echo "${script%.gp}.png"
done
