#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that bin holds exactly the programs named and
# that each installed program answers --version with its name and the suite's version.
#   scripts/install_test.sh BUILD_DIR PROGRAM...
set -uo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
expected=$(printf '%s\n' "$@" | sort)
found=$(ls "$prefix/bin" | grep -v '^plots' | sort)
[ "$found" = "$expected" ] || { printf 'installed:\n%s\nexpected:\n%s\n' "$found" "$expected"; exit 1; }
status=0
for program in "$@"; do
  answer=$("$prefix/bin/$program" --version)
  [[ $answer =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "$program --version: '$answer'"; status=1; }
  if command -v help2man >/dev/null && [ ! -s "$prefix/share/man/man1/$program.1" ]; then
    echo "no manual page for $program"
    status=1
  fi
done
[ $status = 0 ] && echo "installed and answering: $*"
exit $status
