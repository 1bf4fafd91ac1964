#!/usr/bin/env python3
"""Writes a deterministic observations.txt: N points in D dimensions around K centres, shuffled;
or, with csv, the same points as a CSV table with a header x1,...,xD (the counts left out).

usage: generate.py N D K OUTPUT [txt|csv]
"""
import random
import sys

n, d, k, output = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
csv = len(sys.argv) > 5 and sys.argv[5] == "csv"
separator = "," if csv else " "
rng = random.Random(20260101)
centres = [[rng.uniform(-100.0, 100.0) for _ in range(d)] for _ in range(k)]
with open(output, "w") as out:
    if csv:
        out.write(",".join(f"x{j + 1}" for j in range(d)) + "\n")
    else:
        out.write(f"{n} {d} {k}\n")
    lines = []
    for _ in range(n):
        c = centres[rng.randrange(k)]
        lines.append(separator.join(f"{rng.gauss(x, 12.0):.4f}" for x in c))
        if len(lines) == 65536:
            out.write("\n".join(lines) + "\n")
            lines = []
    if lines:
        out.write("\n".join(lines) + "\n")
