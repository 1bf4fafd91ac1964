#!/usr/bin/env python3
"""Writes a deterministic itemsets dialogue: the transaction count, the minimum support, then the
baskets, each ended by the word 123.

  make_baskets.py MIN_SUPPORT [--gbk] [--transactions N] [--items N] > dialogue.txt

Each basket holds 8 to 12 items drawn, with repeats allowed, from a catalogue with a Zipf-like
popularity (item r is chosen with weight 1 / (r + 1)), so that some pairs and triples are frequent.
Items are ASCII names (i0001 ...) or, with --gbk, two-character Chinese names in GBK.
"""
import argparse
import bisect
import sys


class Lcg:
    """The classic 32-bit linear congruential generator, so the data never depend on Python's."""

    def __init__(self, seed):
        self.state = seed

    def next(self, bound):
        self.state = (self.state * 214013 + 2531011) % 2**32
        high = (self.state >> 16) & 0x7FFF
        self.state = (self.state * 214013 + 2531011) % 2**32
        low = (self.state >> 16) & 0x7FFF
        return ((high << 15) | low) % bound


def catalogue(count, gbk):
    if not gbk:
        return [b"i%04d" % r for r in range(count)]
    # Pairs of common characters: GBK double-byte names, some with trail bytes below 0x80.
    chars = "米面油盐酱醋茶糖奶蛋肉鱼虾菜果瓜豆饼酒水纸笔刀杯碗盘勺筷灯伞鞋帽衣裤袜包"
    names = [(a + b).encode("gbk") for a in chars for b in chars]
    return names[:count]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("min_support", type=int)
    parser.add_argument("--gbk", action="store_true")
    parser.add_argument("--transactions", type=int, default=100000)
    parser.add_argument("--items", type=int, default=1000)
    args = parser.parse_args()

    names = catalogue(args.items, args.gbk)
    cumulative = []
    total = 0.0
    for r in range(len(names)):
        total += 1.0 / (r + 1)
        cumulative.append(total)
    scale = 1 << 30
    rng = Lcg(20240601)
    out = sys.stdout.buffer
    out.write(b"%d\n%d\n" % (args.transactions, args.min_support))
    for _ in range(args.transactions):
        size = 8 + rng.next(5)
        basket = []
        for _ in range(size):
            u = rng.next(scale) / scale * total
            basket.append(names[min(bisect.bisect_right(cumulative, u), len(names) - 1)])
        out.write(b" ".join(basket) + b" 123\n")


if __name__ == "__main__":
    main()
