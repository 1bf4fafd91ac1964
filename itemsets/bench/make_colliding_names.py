#!/usr/bin/env python3
"""Writes an itemsets dialogue of distinct eight-byte names, ten to a transaction, at a threshold
that nothing reaches: the cost of the run is the name table's.

  make_colliding_names.py [--random] [--count N] > dialogue.txt

By default the names are crafted against the hash the name table once used, (head ^ 8) times
0x9E3779B97F4A7C15: every name's hash has its top 20 bits zero, so that all of them started their
probes at the first slot, whatever the table's size. With --random they are drawn at random. No
name holds white space, a comma, a quote or a NUL byte, so the same names serve a basket file.
"""
import argparse
import random
import sys

GOLDEN = 0x9E3779B97F4A7C15
MASK = 2**64 - 1
AVOIDED = set(b" \t\n\v\f\r,\"\0")


def crafted(count):
    inverse = pow(GOLDEN, -1, 2**64)
    names, value = [], 0
    while len(names) < count:
        head = ((value * inverse) & MASK) ^ 8  # (head ^ 8) * GOLDEN == value, below 2^44
        name = head.to_bytes(8, "little")
        if not set(name) & AVOIDED:
            names.append(name)
        value += 1
    return names


def drawn(count):
    rng = random.Random(20240601)
    names, seen = [], set()
    while len(names) < count:
        name = bytes(rng.randrange(256) for _ in range(8))
        if not set(name) & AVOIDED and name not in seen:
            seen.add(name)
            names.append(name)
    return names  # in the order drawn, unsorted like the crafted ones


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--random", action="store_true")
    parser.add_argument("--count", type=int, default=160000)
    args = parser.parse_args()
    names = drawn(args.count) if args.random else crafted(args.count)
    out = sys.stdout.buffer
    out.write(b"%d\n2\n" % ((len(names) + 9) // 10))
    for i in range(0, len(names), 10):
        out.write(b" ".join(names[i:i + 10]) + b" 123\n")


if __name__ == "__main__":
    main()
