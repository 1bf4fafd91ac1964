#!/usr/bin/env bash
# Shows gainratio's results: its 326-line output is mostly the listing of the training and test
# sets, so the full output goes to a file beside the program's demo folder (so it is not listed as
# a file the program wrote) and only the result lines are shown, then the start of its working, then
# the averages of a run on the sample table commute.arff.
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
"$BIN" --steps | grep -a '^| ' | sed -n '4,10p'
echo "the same method on a table of your own (commute.arff: 24 trips to school, 5 repetitions of 18 training"
echo "and 6 test rows); the averages:"
"$BIN" --data commute.arff --repetitions 5 --train-share 0.75 > ../gainratio-commute.console || status=1
grep -a '^average\|^averagerule' ../gainratio-commute.console
exit $status
