#!/usr/bin/env python3
"""Points for the medoids benchmark: N points in D dimensions as CSV (columns x1..xD), scattered
around 25 centres with a fixed seed, so every run of the benchmark clusters the same file.
    make_points.py N D > points.csv"""
import random
import sys


def main():
    count, dimensions = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(20260101)
    centres = [[rng.uniform(0, 100) for _ in range(dimensions)] for _ in range(25)]
    out = sys.stdout
    out.write(",".join(f"x{d + 1}" for d in range(dimensions)) + "\n")
    for _ in range(count):
        centre = rng.choice(centres)
        out.write(",".join(f"{rng.gauss(c, 6):.4f}" for c in centre) + "\n")


if __name__ == "__main__":
    main()
