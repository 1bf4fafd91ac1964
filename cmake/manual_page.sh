#!/bin/sh
# Writes the manual page of one program from its --help and --version with help2man, keeping the
# help's examples as they are written: each block that starts with a line "Example:" or
# "Examples:" (up to the next empty line) goes to the EXAMPLES section, its indented lines set
# verbatim, one command a line.
#   manual_page.sh HELP2MAN PROGRAM PAGE SAMPLES-FOLDER
# The page's one-line description is the help's summary line (the line after the usage). The help
# names SAMPLES-FOLDER (the installed samples) as the place of the samples. A program that cannot be
# run for its help leaves no page, with a warning, and the build goes on.
set -u
help2man=$1 program=$2 page=$3 samples=$4
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! SUITE_TEXT=utf-8 SUITE_SAMPLES="$samples" "$program" --help </dev/null >"$work/help.txt" ||
  ! "$program" --version </dev/null >"$work/version.txt"; then
  echo "warning: no manual page for $name: its --help failed" >&2
  rm -f "$page"
  exit 0
fi
summary=$(sed -n '3{s/\.$//;p;}' "$work/help.txt")
awk -v plain="$work/plain.txt" -v examples="$work/examples.h2m" '
  function roff(text) {
    gsub(/\\/, "\\e", text)
    if (text ~ /^[.\047]/) text = "\\&" text
    return text
  }
  function close_verbatim() { if (verbatim) { print ".fi" > examples; verbatim = 0 } }
  /^Examples?:/ {
    if (!started) print "[EXAMPLES]" > examples
    started = 1; inside = 1
    rest = $0; sub(/^Examples?: */, "", rest)
    if (rest != "") print roff(rest) > examples
    next
  }
  inside && $0 == "" { close_verbatim(); print ".PP" > examples; inside = 0; print "" > plain; next }
  inside && /^ / { if (!verbatim) { print ".nf" > examples; verbatim = 1 } print roff($0) > examples; next }
  inside { close_verbatim(); print roff($0) > examples; next }
  { print > plain }
  END { close_verbatim() }
' "$work/help.txt"
mkdir "$work/bin"
cat >"$work/bin/$name" <<WRAPPER
#!/bin/sh
if [ "\${1:-}" = --version ]; then cat "$work/version.txt"; else cat "$work/plain.txt"; fi
WRAPPER
chmod +x "$work/bin/$name"
include=
[ -s "$work/examples.h2m" ] && include=--include=$work/examples.h2m
if ! "$help2man" --no-info --locale=C.UTF-8 --section=1 "--name=$summary" $include --output="$page" \
  "$work/bin/$name" </dev/null 2>"$work/errors"; then
  echo "warning: no manual page for $name: help2man failed: $(cat "$work/errors")" >&2
  rm -f "$page"
fi
exit 0
