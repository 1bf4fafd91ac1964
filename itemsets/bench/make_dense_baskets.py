#!/usr/bin/env python3
"""Writes a deterministic itemsets dialogue of dense baskets, shaped like a small supermarket's
till rolls: few distinct items, many of them in every basket, no item twice in one basket.

  make_dense_baskets.py MIN_SUPPORT [--transactions N] [--items N] > dialogue.txt

Every basket comes from one of eight shopper kinds. Each kind buys the twenty staples of the
shop with a high chance, its own twenty favourites with a middling one and everything else
rarely, which gives about 20 items per basket of 217 and frequent itemsets several levels deep
at a support of 15 %. Item names are ASCII (d001 ...).
"""
import argparse
import sys

from make_baskets import Lcg


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("min_support", type=int)
    parser.add_argument("--transactions", type=int, default=4627)
    parser.add_argument("--items", type=int, default=217)
    args = parser.parse_args()

    names = [b"d%03d" % r for r in range(args.items)]
    rng = Lcg(20261222)
    staples = range(20)
    kinds = []
    for kind in range(8):
        chance = [0.02] * args.items  # per mille chances below, as integers
        for s in staples:
            chance[s] = 0.7 - 0.02 * s
        for f in range(20):
            chance[20 + (kind * 17 + f * 7) % (args.items - 20)] = 0.4
        kinds.append([int(c * 1000) for c in chance])

    out = sys.stdout.buffer
    out.write(b"%d\n%d\n" % (args.transactions, args.min_support))
    for _ in range(args.transactions):
        chance = kinds[rng.next(len(kinds))]
        basket = [names[i] for i in range(args.items) if rng.next(1000) < chance[i]]
        out.write(b" ".join(basket) + b" 123\n")


if __name__ == "__main__":
    main()
