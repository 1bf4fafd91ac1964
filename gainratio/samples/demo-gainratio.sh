#!/usr/bin/env bash
# Shows gainratio's results: its 326-line output is mostly the listing of the training and test
# sets, so the full output goes to a file beside the program's demo folder (so it is not listed as
# a file the program wrote) and only the result lines are shown, then the start of its working.
set -uo pipefail
full=../gainratio.console
"$BIN" > "$full"
status=$?
echo "(full output, 326 lines: build/demo/gainratio.console)"
echo "each repetition lists its 120 training rows, 5 empty lines and its 30 test rows; the first begins"
sed -n '1,2p' "$full" | sed 's/^/  training: /'
sed -n '126,127p' "$full" | sed 's/^/  test:     /'
echo "result lines of both repetitions and the averages:"
grep -av ',$' "$full" | grep -av '^$'
echo "with --steps, the working of the first tree begins:"
"$BIN" --steps | grep -a '^| ' | sed -n '2,8p'
exit $status
