#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that bin holds exactly the programs named,
# that each has its manual page (where help2man is installed) with an example command on a line of
# its own, that the samples are installed where each help says they are, and that each installed
# program answers the command line as the option table below says: the options every program
# takes, the ones of its own, and what is refused (status 2 with the usage line, nothing read or
# written).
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
fail() { echo "FAILED: $*"; status=1; }

# check PROGRAM WANTED-STATUS ARGS...: runs it in an empty folder with no input; a refusal (2) must
# say why and give the usage line on standard error, print nothing and write nothing.
check() {
  local program=$1 wanted=$2
  shift 2
  local work out err got
  work=$(mktemp -d)
  (cd "$work" && SUITE_TEXT=gbk "$prefix/bin/$program" "$@" </dev/null >"$work.out" 2>"$work.err")
  got=$?
  out=$(cat "$work.out")
  err=$(cat "$work.err")
  [ "$got" = "$wanted" ] || fail "$program $*: status $got, expected $wanted"
  if [ "$wanted" = 2 ]; then
    [ -z "$out" ] || fail "$program $*: printed something"
    grep -q "^usage: $program " <<<"$err" || [[ $err == *"no such folder"* ]] || fail "$program $*: no usage line: $err"
    [ -z "$(ls -A "$work")" ] || fail "$program $*: wrote $(ls -A "$work")"
  fi
  rm -rf "$work" "$work.out" "$work.err"
}

for program in "$@"; do
  answer=$("$prefix/bin/$program" --version)
  [[ $answer =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$program --version: '$answer'"
  if command -v help2man >/dev/null && [ ! -s "$prefix/share/man/man1/$program.1" ]; then
    fail "no manual page for $program"
  fi
  if command -v help2man >/dev/null && command -v man >/dev/null; then
    # The examples as written: a command naming the program on a line of its own.
    examples=$(MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1" 2>/dev/null | sed -n '/^EXAMPLES/,/^[A-Z]/p')
    grep -Eq "^ +([^ ].* )?$program( |$)" <<<"$examples" || fail "$program: no example command in its manual page"
  fi
  # The samples the help names are installed there.
  samples=$("$prefix/bin/$program" --help | sed -n 's/^Sample data: //p')
  if [ -n "$samples" ]; then
    [ -d "$samples" ] && [[ $samples == "$prefix"/share/data-mining-suite/samples/* ]] ||
      fail "$program --help names samples at '$samples', not installed there"
  fi
  check "$program" 0 --help
  check "$program" 0 -h
  check "$program" 0 --steps --help
  check "$program" 0 -C / --version
  check "$program" 2 --bogus
  check "$program" 2 -x
  if ! "$prefix/bin/$program" --help | head -1 | grep -q 'FILE\]'; then  # no file named on the line
    check "$program" 2 stray
    check "$program" 2 -- stray
  fi
  check "$program" 2 -C
  check "$program" 2 -C /no/such/folder
  check "$program" 2 --steps=1
  case $program in
    neuronet | medoids | gainratio)
      check "$program" 0 --seed 0 --help
      check "$program" 0 --seed=4294967295 --help
      check "$program" 2 --seed
      check "$program" 2 --seed 4294967296
      check "$program" 2 --seed -1
      check "$program" 2 --seed x
      ;;
    *)
      check "$program" 2 --seed 1
      ;;
  esac
  if [ "$program" = neuronet ]; then
    check neuronet 0 --max-epochs 1 --help
    check neuronet 2 --max-epochs 0
    check neuronet 2 --max-epochs
  else
    check "$program" 2 --max-epochs 5
  fi
done
[ $status = 0 ] && echo "installed, and answering the option table: $*"
exit $status
