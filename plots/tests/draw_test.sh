#!/usr/bin/env bash
# Draws every picture from the fixtures and checks that each is a PNG of the size its script asks.
#   draw_test.sh PLOTS_BINARY FIXTURES_FOLDER
set -euo pipefail
tool=$1
fixtures=$2
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

PLOTS=$tool "$here/../draw.sh" neuronet "$fixtures/neuronet" "$out" >/dev/null
PLOTS=$tool "$here/../draw.sh" centroids "$fixtures/centroids-report.txt" "$out" >/dev/null
PLOTS=$tool "$here/../draw.sh" gridmap "$fixtures/gridmap" "$out" >/dev/null

status=0
check() {  # check NAME WIDTH HEIGHT
  local file=$out/$1.png
  if [ ! -s "$file" ]; then
    echo "FAIL $1.png: missing or empty"; status=1; return
  fi
  # The PNG signature, then the IHDR chunk: width and height as 4-byte big-endian numbers.
  local signature width height
  signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
  width=$(( 0x$(od -An -tx1 -j16 -N4 "$file" | tr -d ' \n') ))
  height=$(( 0x$(od -An -tx1 -j20 -N4 "$file" | tr -d ' \n') ))
  if [ "$signature" != 89504e470d0a1a0a ] || [ "$width" != "$2" ] || [ "$height" != "$3" ]; then
    echo "FAIL $1.png: signature $signature, size ${width}x$height, expected $2x$3"; status=1
  else
    echo "ok   $1.png ${width}x$height, $(stat -c %s "$file") bytes"
  fi
}
check neuronet-surface 1100 480
check neuronet-training 900 700
check centroids 800 600
check gridmap-training 900 650
check gridmap-tests 1400 560
exit $status
