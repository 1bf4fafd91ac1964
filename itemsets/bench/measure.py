#!/usr/bin/env python3
"""Runs a program on a dialogue file several times and prints the median wall time and the peak
memory of the runs.

  measure.py RUNS INPUT PROGRAM...      prints "<median ms> <peak MB>"

Each run reads INPUT as its standard input and writes to /dev/null, as a user piping a file would.
"""
import os
import statistics
import subprocess
import sys
import time


def main():
    runs, path, program = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    walls, peak = [], 0
    for _ in range(runs):
        with open(path, "rb") as stdin, open(os.devnull, "wb") as stdout:
            start = time.perf_counter()
            child = subprocess.Popen(program, stdin=stdin, stdout=stdout)
            _, status, usage = os.wait4(child.pid, 0)
            walls.append(time.perf_counter() - start)
        if status != 0:
            sys.exit("%s ended with status %d" % (program[0], status))
        peak = max(peak, usage.ru_maxrss)  # kilobytes on Linux
    print("%.1f %.1f" % (statistics.median(walls) * 1000, peak / 1024))


if __name__ == "__main__":
    main()
