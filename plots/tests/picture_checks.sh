# Sourced by the drawing tests: checks of one drawn picture, each printing "ok   ..." or "FAIL ..."
# and setting status=1 on a failure. Needs $checker (the picture_check tool) and $status.
#   picture NAME.png TITLE exact W H    the PNG is W x H pixels
#   picture NAME.png TITLE within W H   the PNG is at most W x H pixels (and at least 100 x 100)
# Either also checks the SVG beside it: the same size, text of at least 10 pixels and a title
# line starting with TITLE of at least 14 (picture_check fonts).
# shellcheck shell=bash disable=SC2034,SC2154  # status and checker belong to the script that sources it

png_size() {  # png_size FILE: "WIDTHxHEIGHT" from the IHDR chunk (4-byte big-endian numbers)
  echo "$(( 0x$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n') ))x$(( 0x$(od -An -tx1 -j20 -N4 "$1" | tr -d ' \n') ))"
}

picture() {
  local file=$1 title=$2 mode=$3 width=$4 height=$5 got w h
  if [ ! -s "$file" ] || [ "$(od -An -tx1 -N8 "$file" | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "FAIL $(basename "$file"): missing, empty or not a PNG"; status=1; return 0
  fi
  got=$(png_size "$file"); w=${got%x*}; h=${got#*x}
  if [ "$mode" = exact ] && [ "$got" != "${width}x$height" ]; then
    echo "FAIL $(basename "$file"): size $got, expected ${width}x$height"; status=1; return 0
  fi
  if [ "$mode" = within ] && { [ "$w" -gt "$width" ] || [ "$h" -gt "$height" ] || [ "$w" -lt 100 ] || [ "$h" -lt 100 ]; }; then
    echo "FAIL $(basename "$file"): size $got, expected from 100x100 up to ${width}x$height"; status=1; return 0
  fi
  "$checker" fonts "${file%.png}.svg" "$file" "$title" || status=1
}
