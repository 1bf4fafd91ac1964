#!/usr/bin/env bash
# gridmap on the sample letters: the console's weight listing in short, the passes each letter
# needed, the two recognition reports side by side, and the training steps of the letter A.
set -uo pipefail
console=$("$BIN")
out=相关数据/输出数据
echo "console: the trained weights of all 96 nodes, then of the taken ones ($(printf '%s\n' "$console" | grep -c .) rows of five); the first node:"
printf '%s\n' "$console" | grep . | head -7
if [ ! -f "$out/迭代次数.txt" ]; then
  printf '%s\n' "$console" | grep -v '^[0-9. -]*$'
  exit 0
fi
echo
echo "$out/迭代次数.txt (passes per letter):"
grep . "$out/迭代次数.txt" | paste -d' ' - - - - - - - | sed 's/^/  /'
echo
echo "$out/标准测试.txt against 非标准测试.txt (the distorted letters of 非标准数据测试.txt):"
paste <(grep . "$out/标准测试.txt") <(grep . "$out/非标准测试.txt") |
  awk -F'\t' '{
    split($1, s, " is "); split($2, n, " is ")
    letter = substr($1, 1, 1)
    verdict = (s[2] == n[2]) ? "recognised" : "NOT at its own node"
    if (s[2] == n[2]) kept++
    printf "  %s  standard %-11s  distorted %-11s  %s\n", letter, s[2], n[2], verdict
  } END { printf "%d of %d distorted letters were still recognised as their own node.\n", kept, NR }'
echo
echo "how A was trained, from a second run with --steps (the lines that start with \"| \"):"
"$BIN" --steps | grep '^| A '
