#!/usr/bin/env python3
"""Runs a program on a dialogue file several times and prints the median wall time and the peak
memory of the runs.

  measure.py RUNS INPUT PROGRAM...      prints "<median ms> <peak MB>"

Each run reads INPUT as its standard input and writes to /dev/null, as a user piping a file would.
"""
import os
import statistics
import shutil
import sys
import tempfile
import time


def peak_memory(program, path, actions):
    """The peak memory in kilobytes of one more run, measured by /usr/bin/time: a child spawned
    from Python would count this interpreter's memory as its own."""
    with tempfile.NamedTemporaryFile("r") as report:
        timer = ["/usr/bin/time", "-f", "%M", "-o", report.name] + program
        pid = os.posix_spawn(timer[0], timer, os.environ, file_actions=actions)
        os.waitpid(pid, 0)
        return int(report.read().split()[-1])


def main():
    runs, path, program = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    walls = []
    executable = shutil.which(program[0]) or program[0]
    # posix_spawn starts the child without copying this interpreter, so the time is the program's.
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, path, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
    ]
    for _ in range(runs):
        start = time.perf_counter()
        pid = os.posix_spawn(executable, program, os.environ, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        walls.append(time.perf_counter() - start)
        if status != 0:
            sys.exit("%s ended with status %d" % (program[0], status))
    peak = peak_memory(program, path, actions)
    print("%.1f %.1f" % (statistics.median(walls) * 1000, peak / 1024))


if __name__ == "__main__":
    main()
