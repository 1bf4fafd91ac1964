#!/usr/bin/env bash
# Draws every picture from the fixtures and checks that each is a PNG of the size its source asks.
#   draw_test.sh PLOTS_BINARY FIXTURES_FOLDER gnuplot   the gnuplot pictures: exactly their size
#   draw_test.sh PLOTS_BINARY FIXTURES_FOLDER dot       the Graphviz pictures: within their box, and
#                                                       Chinese labels set in the CJK font
set -euo pipefail
tool=$1
fixtures=$2
kind=$3
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
draw() { PLOTS=$tool "$here/../draw.sh" "$@" "$out" >/dev/null; }

status=0
size() {  # size FILE: "WIDTHxHEIGHT" from the IHDR chunk (4-byte big-endian numbers)
  echo "$(( 0x$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n') ))x$(( 0x$(od -An -tx1 -j20 -N4 "$1" | tr -d ' \n') ))"
}
png() {  # png NAME: the file exists and starts with the PNG signature
  local file=$out/$1.png
  if [ ! -s "$file" ] || [ "$(od -An -tx1 -N8 "$file" | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "FAIL $1.png: missing, empty or not a PNG"; status=1; return 1
  fi
}
check() {  # check NAME WIDTH HEIGHT: exactly this size
  png "$1" || return 0
  local got; got=$(size "$out/$1.png")
  if [ "$got" != "$2x$3" ]; then
    echo "FAIL $1.png: size $got, expected $2x$3"; status=1
  else
    echo "ok   $1.png $got, $(stat -c %s "$out/$1.png") bytes"
  fi
}
within() {  # within NAME WIDTH HEIGHT: no larger than this box, and not a speck
  png "$1" || return 0
  local got w h; got=$(size "$out/$1.png"); w=${got%x*}; h=${got#*x}
  if [ "$w" -gt "$2" ] || [ "$h" -gt "$3" ] || [ "$w" -lt 100 ] || [ "$h" -lt 100 ]; then
    echo "FAIL $1.png: size $got, expected from 100x100 up to $2x$3"; status=1
  else
    echo "ok   $1.png $got (box $2x$3), $(stat -c %s "$out/$1.png") bytes"
  fi
}

if [ "$kind" = gnuplot ]; then
  draw neuronet "$fixtures/neuronet"
  draw centroids "$fixtures/centroids-report.txt"
  draw gridmap "$fixtures/gridmap"
  draw gainratio "$fixtures/gainratio-report.txt"            # GBK
  draw probtally "$fixtures/probtally-report.txt"            # UTF-8
  check neuronet-surface 1100 480
  check neuronet-training 900 700
  check centroids 800 600
  check gridmap-training 900 650
  check gridmap-tests 1400 560
  check gainratio 900 560
  check probtally 840 380  # two panels (the prior, one attribute) side by side
  # The Chinese values are set in the CJK font: the script's terminal names it.
  if ! grep -q "^set terminal pngcairo .* font 'WenQuanYi Micro Hei,10'" "$out/probtally.gp" ||
    ! grep -q '"晴"' "$out/probtally.gp"; then
    echo "FAIL probtally.gp: the Chinese values are not set in the CJK font"; status=1
  fi
else
  draw itemsets "$fixtures/itemsets-report.txt"  # GBK, Chinese items
  draw infogain "$fixtures/infogain-report.txt"
  draw medoids "$fixtures/medoids-report.txt"
  within itemsets-lattice 1200 800
  within infogain-tree 1200 800
  within medoids 900 700
  # Every itemset label (three of one item, two of two) is laid out in the CJK font, and that font is installed with Chinese.
  labels=$(dot -Tsvg "$out/itemsets-lattice.dot" | grep '<text' | grep -c 'font-family="WenQuanYi Micro Hei"[^>]*>\(尿布\|牛奶\|啤酒\)')
  if [ "$labels" != 5 ]; then
    echo "FAIL itemsets-lattice: $labels of the 5 itemset labels set in WenQuanYi Micro Hei"; status=1
  else
    echo "ok   itemsets-lattice: the 5 itemset labels are set in WenQuanYi Micro Hei"
  fi
  if ! fc-list :lang=zh family | grep -q 'WenQuanYi Micro Hei'; then
    echo "FAIL the CJK font WenQuanYi Micro Hei is not installed (apt-get install fonts-wqy-microhei)"; status=1
  fi
fi
exit $status
