#!/usr/bin/env bash
# Runs itemsets and probtally2 in a real terminal (tmux) under a UTF-8 locale, types what a learner
# types (Chinese items included) and reads the screen: each prompt must be there, readable, before
# its answer is typed, and the results must show the Chinese items in GBK order.
#   scripts/terminal_test.sh BUILD_DIR SOURCE_DIR
# Exits 77 (skipped) where tmux cannot run.
set -uo pipefail
build=$1
source=$2
command -v tmux >/dev/null || { echo "SKIPPED: tmux is not installed"; exit 77; }
work=$(mktemp -d)
sockets=()
trap 'for s in "${sockets[@]}"; do LC_ALL=C.UTF-8 tmux -L "$s" kill-server 2>/dev/null; done; rm -rf "$work"' EXIT
failures=0

# The tmux of the program being run, as a UTF-8 client whatever the caller's locale.
t() { LC_ALL=C.UTF-8 tmux -u -L "$socket" "$@"; }
screen() { t capture-pane -p -t run -S -100 2>/dev/null; }

# wait_for TEXT: until the screen shows TEXT (30 s at most: a loaded machine may be slow).
wait_for() {
  for _ in $(seq 300); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAILED: never on the screen: $1"
  echo "---- screen:"
  screen
  echo "----"
  failures=$((failures + 1))
  return 1
}

# start FOLDER COMMAND: runs COMMAND in a fresh 120x50 terminal (a tmux server of its own) under
# C.UTF-8.
start() {
  socket=suite-terminal-$$-${#sockets[@]}
  sockets+=("$socket")
  t -f /dev/null new-session -d -s run -x 120 -y 50 \
    "cd '$1' && env -u SUITE_TEXT LANG=C.UTF-8 LC_ALL=C.UTF-8 $2; echo '[ended with status '\$?']'; sleep 60"
}

type_line() { t send-keys -t run -l -- "$1" && t send-keys -t run Enter; }

echo "== itemsets: the dialogue, with Chinese items typed in UTF-8"
start "$work" "$build/itemsets/itemsets"
wait_for "请输入事务数：" && type_line 2
wait_for "请输入最小阈值：" && type_line 1
wait_for "请输入第　1个事务的项集(123 end)：" && type_line "牛奶 面包 123"
wait_for "请输入第　2个事务的项集(123 end)：" && type_line "牛奶 啤酒 123"
wait_for "最终的频繁项集为："
# The first level in GBK byte order: 面 (C3E6) before 牛 (C5A3) before 啤 (C6A1).
level=$(screen | sed -n '/第 1 级频繁项集为：/,/第 2 级/p' | grep -o '{ [^}]*}' | tr '\n' '|')
[ "$level" = "{ 面包  }|{ 牛奶  }|{ 啤酒  }|" ] || { echo "FAILED: first level shows '$level'"; failures=$((failures + 1)); }
wait_for "请按任意键继续. . ." && t send-keys -t run x
wait_for "[ended with status 0]"

echo "== probtally2: the whole report on the screen while it waits for a character"
cp "$source/probtally/samples/weather.txt" "$work"/
start "$work" "$build/probtally/probtally2"
wait_for "读取原始数据如下:"
sleep 0.5
screen | grep -qF '[ended' && { echo "FAILED: ended before a key was typed"; failures=$((failures + 1)); }
t send-keys -t run x Enter
wait_for "120[ended with status 0]"  # the code of x, written right after the key

[ $failures = 0 ] && echo "the terminal shows and takes Chinese text"
exit $((failures > 0))
