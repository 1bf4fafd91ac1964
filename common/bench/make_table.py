#!/usr/bin/env python3
"""Writes a nominal table for the readers' and classifiers' benchmarks: ROWS rows of 8 attributes
with 10 values each and a class of 3, as ARFF (default) or CSV. The values are drawn with a fixed
seed, the class depends on two attributes (with some noise) so that a tree has something to find.

usage: make_table.py ROWS arff|csv > table.arff
"""
import random
import sys


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    form = sys.argv[2] if len(sys.argv) > 2 else "arff"
    rng = random.Random(20261225)
    names = ["a%d" % i for i in range(1, 9)]
    values = ["v%d" % v for v in range(10)]
    classes = ["c0", "c1", "c2"]
    out = sys.stdout
    if form == "arff":
        out.write("@relation bench\n")
        for name in names:
            out.write("@attribute %s {%s}\n" % (name, ",".join(values)))
        out.write("@attribute class {%s}\n@data\n" % ",".join(classes))
    else:
        out.write(",".join(names + ["class"]) + "\n")
    lines = []
    for _ in range(rows):
        cells = [rng.randrange(10) for _ in names]
        label = (cells[0] + cells[3]) % 3 if rng.random() < 0.9 else rng.randrange(3)
        lines.append(",".join(values[c] for c in cells) + "," + classes[label] + "\n")
        if len(lines) == 10000:
            out.write("".join(lines))
            lines = []
    out.write("".join(lines))


if __name__ == "__main__":
    main()
