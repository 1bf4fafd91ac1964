#!/usr/bin/env bash
# neuronet needs no input; it trains for some seconds. Each line is shown as it comes, so the
# progress records (one per 1000 epochs) show that it is alive. Its start value comes from the
# clock, and a rare one trains for very long: the demo stops it after three minutes.
limit=180
timeout "$limit" "$BIN"
status=$?
if [ "$status" = 124 ]; then
  echo "(the demo stopped neuronet after $limit s: this start trains for very long; run it again)"
fi
