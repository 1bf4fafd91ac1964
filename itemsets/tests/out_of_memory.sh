#!/bin/sh
# itemsets out of memory: one basket of 23 distinct items at support 1 holds 2^23 - 1 frequent
# itemsets, which 1 GB of address space cannot hold. Through the dialogue and through a basket file,
# the run ends with status 1 and one line naming the level it was counting.
#   out_of_memory.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
items="a b c d e f g h i j k l m n o p q r s t u v w"
echo "$items" >"$work/one.txt"
printf '1 1\n%s 123\n' "$items" >"$work/dialogue.txt"
status=0
check() {  # check WHAT: the last run's status and standard error
  if [ "$code" != 1 ]; then
    echo "FAIL $1: status $code, not 1"
    status=1
  elif ! grep -qx 'itemsets: out of memory while counting level [0-9]*; the run stops here' "$work/err"; then
    echo "FAIL $1: standard error was:"
    cat "$work/err"
    status=1
  else
    echo "ok   $1: $(cat "$work/err")"
  fi
}
(ulimit -v 1000000 && SUITE_TEXT=gbk "$program" --baskets "$work/one.txt" --support 1 >/dev/null 2>"$work/err")
code=$?
check "basket file"
(ulimit -v 1000000 && SUITE_TEXT=gbk "$program" <"$work/dialogue.txt" >/dev/null 2>"$work/err")
code=$?
check "dialogue"
exit $status
