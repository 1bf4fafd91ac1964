#!/usr/bin/env bash
# Opens every SVG picture in the given folders in headless Chromium, as a person would in a
# browser, and checks the screenshot: the picture shows at the size of its PNG, and is no blank.
#   browser_test.sh CHECK FOLDER...
# Chromium is the one named by SUITE_CHROMIUM, else chromium (or chromium-browser) on PATH;
# without it the check is skipped (status 77). Each picture is shown on a green page, so that the
# screenshot tells the picture from the page (picture_check screenshot).
set -uo pipefail
checker=$1
shift
browser=${SUITE_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$browser" ] || [ ! -x "$browser" ]; then
  echo "SKIPPED: Chromium is not installed (apt-get install chromium, or SUITE_CHROMIUM=path): the pictures are not checked in a browser"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --hide-scrollbars "--user-data-dir=$work/profile")
[ "$(id -u)" = 0 ] && flags+=(--no-sandbox)  # Chromium's sandbox refuses to run as root
here=$(cd "$(dirname "$0")" && pwd)
source "$here/picture_checks.sh"  # png_size
status=0
count=0
for folder in "$@"; do
  for svg in "$folder"/*.svg; do
    [ -e "$svg" ] || continue
    name=$(basename "$svg" .svg)
    IFS=x read -r width height < <(png_size "${svg%.svg}.png")
    page=$work/$name.html
    printf '<!DOCTYPE html><html><body style="margin:0;background:#00ff00"><img src="file://%s" style="display:block"></body></html>\n' \
      "$(cd "$(dirname "$svg")" && pwd)/$(basename "$svg")" >"$page"
    shot=$work/$name-screenshot.png
    timeout 60 "$browser" "${flags[@]}" "--window-size=$((width + 40)),$((height + 40))" "--screenshot=$shot" \
      "file://$page" >"$work/log" 2>&1
    if [ ! -s "$shot" ]; then
      echo "FAIL $name.svg: Chromium made no screenshot: $(tail -2 "$work/log")"
      status=1
      continue
    fi
    "$checker" screenshot "$shot" "$width" "$height"
    case $? in
      0) count=$((count + 1)) ;;
      77) exit 77 ;;
      *) status=1 ;;
    esac
  done
done
[ "$count" -gt 0 ] || [ "$status" != 0 ] || { echo "FAIL no SVG picture found in $*"; status=1; }
echo "$count pictures seen in $("$browser" --version 2>/dev/null || echo Chromium)"
exit $status
