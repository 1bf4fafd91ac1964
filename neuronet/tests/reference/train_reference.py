#!/usr/bin/env python3
"""Independent reference for the network tests: the same training, written from the formulas in
plain Python floats (IEEE doubles, math.exp and math.pow of the C library), one sample at a time.

    train_reference.py SEED EPOCHS

prints, after EPOCHS epochs from SEED, the squared error of sample (20, 20) in the last epoch and
all 45 weights in listing order, as hexadecimal floats (exact) and in %g form (as printed).
"""
import math
import sys

SIZES = [2, 4, 4, 2, 1]


class Lcg:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def rand(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


def target(x1, x2):
    return math.pow(x1 - 1, 4) + 2 * math.pow(x2, 2)


def main():
    seed, epochs = int(sys.argv[1]), int(sys.argv[2])
    rng = Lcg(seed)
    # w[l][j] = [input weights..., threshold]
    w = [None] + [[[rng.rand() / 32767.0 for _ in range(SIZES[l - 1] + 1)]
                   for _ in range(SIZES[l])] for l in range(1, 5)]
    xs1 = [i * 0.05 for i in range(21)]
    xs2 = [1.0 - i * 0.05 for i in range(21)]
    targets = [[target(xs1[i], xs2[j]) / 3.0 for j in range(21)] for i in range(21)]
    e = None
    for _ in range(epochs):
        for i in range(21):
            for j in range(21):
                out = [[xs1[i], xs2[j]]]
                for l in range(1, 5):
                    layer = []
                    for n in range(SIZES[l]):
                        net = 0.0
                        for k in range(SIZES[l - 1]):
                            net += out[l - 1][k] * w[l][n][k]
                        net = net - w[l][n][SIZES[l - 1]]
                        layer.append(1 / (math.exp(-net) + 1))
                    out.append(layer)
                o = out[4][0]
                t = targets[i][j]
                e = math.pow(o - t, 2)
                if e < 0.0001:
                    continue
                # Error terms from the weights before the update.
                d = [None] * 5
                d[4] = [(1 - o) * o * (o - t)]
                for l in range(4, 1, -1):
                    d[l - 1] = []
                    for k in range(SIZES[l - 1]):
                        s = 0.0
                        for n in range(SIZES[l]):
                            s += w[l][n][k] * d[l][n]
                        a = out[l - 1][k]
                        d[l - 1].append((1 - a) * a * s)
                for l in range(1, 5):
                    for n in range(SIZES[l]):
                        for k in range(SIZES[l - 1]):
                            w[l][n][k] = w[l][n][k] - 0.5 * d[l][n] * out[l - 1][k]
                        m = SIZES[l - 1]
                        w[l][n][m] = 0.5 * d[l][n] + w[l][n][m]
    print("error", e.hex(), "%g" % e)
    for l in range(1, 5):
        for n in range(SIZES[l]):
            for k in range(SIZES[l - 1] + 1):
                print("W[%d][%d][%d]" % (l, n, k), w[l][n][k].hex(), "%g" % w[l][n][k])


main()
