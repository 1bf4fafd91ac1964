#!/usr/bin/env bash
# Shows gainratio's results: its 326-line output is mostly the listing of the training and test
# sets, so the full output goes to a file in the demo folder and only the result lines are shown.
set -uo pipefail
"$BIN" > gainratio-output.txt
status=$?
echo "(full output, 326 lines: build/demo/gainratio/gainratio-output.txt, GBK)"
echo "each repetition lists its 120 training rows, 5 empty lines and its 30 test rows; the first begins"
sed -n '1,2p' gainratio-output.txt | sed 's/^/  training: /'
sed -n '126,127p' gainratio-output.txt | sed 's/^/  test:     /'
echo "result lines of both repetitions and the averages:"
grep -av ',$' gainratio-output.txt | grep -av '^$' | show
exit $status
