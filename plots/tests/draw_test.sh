#!/usr/bin/env bash
# Draws every picture from the hand-written fixtures with draw.sh and checks each PNG and SVG.
#   draw_test.sh PLOTS CHECK FIXTURES gnuplot   the gnuplot pictures: exactly their size
#   draw_test.sh PLOTS CHECK FIXTURES dot       the Graphviz pictures: within their box, and
#                                               Chinese labels set in the CJK font
# PLOTS is the plots tool, CHECK the picture_check tool (see picture_checks.sh for the checks).
set -euo pipefail
tool=$1
checker=$2
fixtures=$3
kind=$4
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
draw() { PLOTS=$tool "$here/../draw.sh" "$@" "$out" >/dev/null; }
status=0
# shellcheck source=picture_checks.sh
source "$here/picture_checks.sh"

if [ "$kind" = gnuplot ]; then
  draw neuronet "$fixtures/neuronet"
  draw centroids "$fixtures/centroids-report.txt"
  draw gridmap "$fixtures/gridmap"
  draw gainratio "$fixtures/gainratio-report.txt"  # GBK
  draw probtally "$fixtures/probtally-report.txt"  # UTF-8
  picture "$out/neuronet-surface.png" "target function" exact 1100 480
  picture "$out/neuronet-training.png" "back-propagation" exact 1000 700
  picture "$out/centroids.png" "K-means" exact 800 600
  picture "$out/gridmap-training.png" "self-organising map" exact 900 650
  picture "$out/gridmap-tests.png" "standard test" exact 1400 560
  picture "$out/gainratio.png" "C4.5" exact 900 560
  picture "$out/probtally.png" "naive Bayes" exact 840 380  # two panels (the prior, one attribute)
  # The Chinese values are set in the CJK font in both: the SVG names it for every text.
  if ! grep -q '"晴"' "$out/probtally.gp" || ! grep -q 'font-family="WenQuanYi Micro Hei"' "$out/probtally.svg" ||
    grep 'font-family=' "$out/probtally.svg" | grep -vq 'font-family="WenQuanYi Micro Hei"'; then
    echo "FAIL probtally.svg: the Chinese values are not all set in the CJK font"; status=1
  else
    echo "ok   probtally.svg: every text set in WenQuanYi Micro Hei"
  fi
else
  draw itemsets "$fixtures/itemsets-report.txt"  # GBK, Chinese items
  draw infogain "$fixtures/infogain-report.txt"
  draw medoids "$fixtures/medoids-report.txt"
  picture "$out/itemsets-lattice.png" "frequent itemsets" within 2400 1800
  picture "$out/infogain-tree.png" "ID3 decision tree" within 2400 2400
  picture "$out/medoids.png" "PAM" within 1000 900
  # Every itemset label (three of one item, two of two) is laid out in the CJK font, in the PNG as
  # in the SVG (both come from the same layout).
  labels=$(grep '<text' "$out/itemsets-lattice.svg" | grep -c 'font-family="WenQuanYi Micro Hei"[^>]*>\(尿布\|牛奶\|啤酒\)')
  if [ "$labels" != 5 ]; then
    echo "FAIL itemsets-lattice: $labels of the 5 itemset labels set in WenQuanYi Micro Hei"; status=1
  else
    echo "ok   itemsets-lattice: the 5 itemset labels are set in WenQuanYi Micro Hei"
  fi
fi
# The command line of draw.sh: its help, version and refusals, in the programs' layout.
command_line() {  # command_line WANTED-STATUS PATTERN ARGS...: the status, and PATTERN in the output
  local wanted=$1 pattern=$2 got=0 said
  shift 2
  said=$(PLOTS=$tool "$here/../draw.sh" "$@" 2>&1) || got=$?
  if [ "$got" != "$wanted" ] || ! grep -q -- "$pattern" <<<"$said"; then
    echo "FAIL draw.sh $*: status $got, said: $said"; status=1
  else
    echo "ok   draw.sh $*: status $got"
  fi
}
if [ "$kind" = gnuplot ]; then
  command_line 0 '^Usage: plots-draw \[-h\] \[--version\] PROGRAM INPUT OUTDIR' --help
  command_line 0 '^Examples:$' -h
  command_line 0 '^plots-draw [0-9]*\.[0-9]*\.[0-9]*$' --version
  command_line 2 '^usage: plots-draw itemsets|' centroids
  command_line 2 '^plots: --dims is for centroids$' medoids "$fixtures/medoids-report.txt" "$out" --dims 1,2
  command_line 1 'does not exist' medoids "$fixtures/missing.txt" "$out"
fi
if ! fc-list :lang=zh family | grep -q 'WenQuanYi Micro Hei'; then
  echo "FAIL the CJK font WenQuanYi Micro Hei is not installed (apt-get install fonts-wqy-microhei)"; status=1
fi
exit $status
