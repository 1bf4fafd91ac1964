#!/usr/bin/env bash
# neuronet needs no input; it trains for some seconds (its output, going through a pipe, comes in
# large blocks). Its start value comes from the clock, and a rare one trains for very long: the
# demo stops it after three minutes. The run's --steps lines (the largest error of each record) and
# its seed line go only into CONSOLE, for the picture.
limit=180
timeout "$limit" "$BIN" --steps 2>&1 | tee "${CONSOLE:-/dev/null}" | grep --line-buffered -v '^| '
status=${PIPESTATUS[0]}
if [ "$status" = 124 ]; then
  echo "(the demo stopped neuronet after $limit s: this start trains for very long; run it again)"
fi
