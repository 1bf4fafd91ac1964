#!/usr/bin/env bash
# Builds the suite (Release) and runs every program once on its bundled sample data, each in a
# scratch folder under build/demo, showing its console output and the files it wrote. The programs
# speak the locale's character set themselves (UTF-8 on a UTF-8 terminal, GBK otherwise).
set -uo pipefail
cd "$(dirname "$0")"
root=$(pwd)
source scripts/setup.sh
ensure_packages cmake g++ make libgtest-dev gnuplot-nox graphviz fonts-wqy-microhei help2man

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null &&
  cmake --build build/release --parallel "$(nproc 2>/dev/null || echo 2)" >/dev/null || {
  echo "build failed" >&2
  exit 1
}

# program:folder, in the order of the README's table.
programs="itemsets:itemsets infogain:infogain gainratio:gainratio probtally:probtally
          probtally2:probtally neuronet:neuronet centroids:centroids medoids:medoids gridmap:gridmap"

for entry in $programs; do
  program=${entry%%:*}
  folder=${entry#*:}
  bin=$root/build/release/$folder/$program
  [ -x "$bin" ] || continue
  work=$root/build/demo/$program
  rm -rf "$work" && mkdir -p "$work"
  samples=$root/$folder/samples
  printf '\n======== %s ========\n' "$program"
  # Sample files are copied in; stdin-<program>.txt, if any, is fed on standard input.
  if [ -d "$samples" ]; then
    find "$samples" -mindepth 1 -maxdepth 1 ! -name 'stdin-*' ! -name 'demo-*' -exec cp -rp {} "$work"/ \;
  fi
  touch "$work/.start"
  input=/dev/null
  [ -f "$samples/stdin-$program.txt" ] && input=$samples/stdin-$program.txt
  if [ -x "$samples/demo-$program.sh" ]; then
    # A program's own way of showing its run: it gets the binary, standard input and the samples.
    # It may keep the console output for the pictures in CONSOLE.
    (cd "$work" && BIN=$bin SAMPLES=$samples CONSOLE=$root/build/demo/$program.console \
      "$samples/demo-$program.sh" <"$input")
  else
    # The console output is also kept, as printed, for the pictures below (medoids' with the line
    # that names its clock seed, for the picture's title).
    if [ "$program" = medoids ]; then
      (cd "$work" && "$bin" <"$input" 2>&1) | tee "$root/build/demo/$program.console"
    else
      (cd "$work" && "$bin" <"$input") | tee "$root/build/demo/$program.console"
    fi
  fi
  written=$(cd "$work" && find . -type f -newer .start ! -name .start | sed 's|^\./||' | sort)
  if [ -n "$written" ]; then
    echo "-- files written by $program (in build/demo/$program):"
    echo "$written" | sed 's/^/   /'
  fi
done

# Pictures of the runs that leave something to look at.
pictures=$root/build/demo/pictures
if [ -x "$root/build/release/plots/plots" ] && command -v gnuplot >/dev/null && command -v dot >/dev/null; then
  rm -rf "$pictures"
  drawn=""
  draw() {  # draw PROGRAM INPUT [OPTIONS...]
    [ -e "$2" ] || return 0
    drawn+=$(PLOTS=$root/build/release/plots/plots "$root/plots/draw.sh" "$1" "$2" "$pictures" "${@:3}" |
      sed 's|.*/|   |')$'\n'
  }
  if [ -e "$root/build/demo/neuronet/Array.txt" ]; then
    draw neuronet "$root/build/demo/neuronet" --console "$root/build/demo/neuronet.console"
  fi
  # The programs whose pictures come from their console output, saved above as PROGRAM.console.
  for program in itemsets infogain gainratio probtally probtally2 centroids medoids; do
    draw "$program" "$root/build/demo/$program.console"
  done
  [ -d "$root/build/demo/gridmap" ] && draw gridmap "$root/build/demo/gridmap"
  if [ -n "$drawn" ]; then
    printf '\n======== pictures (in build/demo/pictures) ========\n%s' "$drawn"
  fi
fi
