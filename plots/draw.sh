#!/usr/bin/env bash
# Draws the pictures of one program's run as PNG and SVG files with gnuplot and Graphviz dot:
# `plots` writes their sources, this script renders each one twice. --help tells the arguments.
# PLOTS=path/to/plots overrides the tool (default: the plots installed beside this script, as
# plots-draw, else the release build).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
default=$here/../build/release/plots/plots
[ -x "$here/plots" ] && [ ! -d "$here/plots" ] && default=$here/plots
tool=${PLOTS:-$default}
name=plots-draw

usage() {
  echo "usage: $name itemsets|infogain|gainratio|probtally|probtally2|neuronet|centroids|medoids|gridmap INPUT OUTDIR [--seed N] [--dims I,J] [--console FILE]"
}

help() {
  cat <<'HELP'
Usage: plots-draw [-h] [--version] PROGRAM INPUT OUTDIR [--seed N] [--dims I,J] [--console FILE]

Draws the pictures of one program's run as PNG and SVG files, with gnuplot and Graphviz.

PROGRAM is one of itemsets, infogain, gainratio, probtally, probtally2, centroids, medoids,
neuronet and gridmap: the program that ran. INPUT is what it left:
  neuronet     the folder it ran in (its trace and result files); add --console FILE with its
               saved output, of a --steps run for the largest error of each record
  gridmap      the folder it ran in, the one that holds 相关数据
  the others   the console output saved to a file (program > FILE; GBK or UTF-8); with 2>&1
               the file also holds the messages, such as the seed of a clock-seeded run

Each picture goes into OUTDIR (made when missing) as NAME.png and NAME.svg, beside its source
NAME.gp (gnuplot) or NAME.dot (dot); the path of every PNG and SVG is printed. The SVG shows the
same picture, to zoom in a browser. Text is at least 10 pixels high at the PNG's size (titles 16):
a large result grows the picture, up to 2400 x 1800 pixels for the itemsets lattice and 2400 x
2400 for a page of the infogain tree. Beyond that the tree goes on numbered pages
(infogain-tree.png, infogain-tree-2.png, ...) and the lattice keeps the most frequent itemsets of
each level that fit; the title says what is shown.

The pictures:
  itemsets-lattice    the frequent itemsets level by level, each linked to its supersets
  infogain-tree       the ID3 tree; a dashed box goes on on the page it names
  gainratio           recognition rates of both repetitions and their average
  probtally, probtally2  the prior and conditional probabilities of the naive Bayes model
  medoids             the objects drawn to scale of their distances, clusters and medoids
  centroids           the clusters along the two coordinates that separate them most, and
                      (more than two coordinates) along the first two principal components
  neuronet-surface    the target function beside the network's estimate
  neuronet-training   error, samples updated and traced weights on one epoch axis
  gridmap-training    the letter that claimed each node of the map
  gridmap-tests       each letter's winner node in the standard and the non-standard test

It needs gnuplot (gnuplot-nox), Graphviz and the font WenQuanYi Micro Hei (fonts-wqy-microhei),
which sets Chinese in both the PNG and the SVG files. Exit status: 0 when every picture is
drawn; 1 when INPUT is missing, a tool is missing or fails; 2 for a wrong command line.

Examples:
  medoids --seed 4 > medoids.console
  plots-draw medoids medoids.console pictures --seed 4
  mkdir run1 && neuronet --steps -C run1 > run1.console
  plots-draw neuronet run1 pictures --console run1.console
  plots-draw centroids centroids.console pictures --dims 1,13

Options:
  -h, --help       show this help and exit
  --version        show the program's name and the suite's version and exit
  --seed N         gainratio, medoids, neuronet: the seed the run was given with --seed, named
                   in the title (a clock-seeded run's announced seed is read from INPUT or FILE)
  --dims I,J       centroids: draw coordinates I and J (counted from 1)
  --console FILE   neuronet: the run's saved console output

Environment:
  PLOTS        the plots tool that writes the sources (default: the one beside this script)

HELP
}

for argument in "$@"; do
  case "$argument" in
    -h | --help)
      [ $# -eq 1 ] || { echo "$name: $argument stands alone" >&2; usage >&2; exit 2; }
      help
      exit 0
      ;;
    --version)
      [ $# -eq 1 ] || { echo "$name: $argument stands alone" >&2; usage >&2; exit 2; }
      version=$("$tool" --version) || exit 1
      echo "$name ${version##* }"
      exit 0
      ;;
  esac
done
# The tool's messages, its usage line under this script's name.
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
status=0
sources=$("$tool" "$@" 2>"$messages") || status=$?
sed "s/^usage: plots /usage: $name /" "$messages" >&2
[ "$status" = 0 ] || exit "$status"
while IFS= read -r source; do
  case "$source" in
    *.gp)
      command -v gnuplot >/dev/null || { echo "$name: gnuplot is missing (apt-get install gnuplot-nox)" >&2; exit 1; }
      gnuplot "$source"
      gnuplot -e "format='svg'" "$source"
      echo "${source%.gp}.png"
      echo "${source%.gp}.svg"
      ;;
    *.dot)
      command -v dot >/dev/null || { echo "$name: dot is missing (apt-get install graphviz)" >&2; exit 1; }
      dot -Tpng -o "${source%.dot}.png" "$source"
      dot -Tsvg -o "${source%.dot}.svg" "$source"
      echo "${source%.dot}.png"
      echo "${source%.dot}.svg"
      ;;
  esac
done <<<"$sources"
