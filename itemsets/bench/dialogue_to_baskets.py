#!/usr/bin/env python3
"""Turns an itemsets dialogue (the two numbers, then baskets each ended by the word 123) into a
basket file with the same baskets: one a line, the items separated by blanks or, with --commas, by
commas.

  dialogue_to_baskets.py [--commas] < dialogue.txt > baskets.txt
"""
import sys


def main():
    separator = b"," if "--commas" in sys.argv[1:] else b" "
    words = sys.stdin.buffer.read().split()[2:]  # after the count and the threshold
    out = sys.stdout.buffer
    basket = []
    for word in words:
        if word == b"123":
            out.write(separator.join(basket) + b"\n")
            basket = []
        else:
            basket.append(word)
    if basket:
        out.write(separator.join(basket) + b"\n")


if __name__ == "__main__":
    main()
