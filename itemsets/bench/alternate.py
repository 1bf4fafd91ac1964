#!/usr/bin/env python3
"""Runs several commands in turn, round after round, and prints for each the median wall time of
its runs and the peak memory of one more run: taking turns spreads the machine's changing load
over all of them alike.

  alternate.py RUNS -- INPUT PROGRAM [ARG...] [-- INPUT PROGRAM [ARG...]]...

Each command reads INPUT as its standard input and writes to /dev/null. Prints one line per
command: "<median ms> <peak MB>".
"""
import os
import shutil
import statistics
import sys
import time

from measure import peak_memory


def main():
    runs = int(sys.argv[1])
    commands = []
    for word in sys.argv[2:]:
        if word == "--":
            commands.append([])
        else:
            commands[-1].append(word)
    walls = [[] for _ in commands]
    for _ in range(runs):
        for i, (path, *program) in enumerate(commands):
            actions = [
                (os.POSIX_SPAWN_OPEN, 0, path, os.O_RDONLY, 0),
                (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            ]
            executable = shutil.which(program[0]) or program[0]
            start = time.perf_counter()
            pid = os.posix_spawn(executable, program, os.environ, file_actions=actions)
            _, status = os.waitpid(pid, 0)
            walls[i].append(time.perf_counter() - start)
            if status != 0:
                sys.exit("%s ended with status %d" % (" ".join(program), status))
    for (path, *program), wall in zip(commands, walls):
        actions = [
            (os.POSIX_SPAWN_OPEN, 0, path, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        ]
        peak = peak_memory(program, path, actions)
        print("%.1f %.1f" % (statistics.median(wall) * 1000, peak / 1024))


if __name__ == "__main__":
    main()
