#!/usr/bin/env python3
"""Expected result files of a network whose weights and thresholds are all 0: every neuron puts
out sigmoid(0) = 0.5, so every estimate N is 3 * 0.5 = 1.5, and only the grid and the exact
values F = (x1 - 1)^4 + 2 x2^2 vary. Writes the thirteen files into the folder given.

    results_reference.py OUT_FOLDER
"""
import math
import os
import re
import sys


def g(v):
    # %g with six significant digits, the exponent widened to three digits (6.25e-006).
    return re.sub(r"e([+-])(\d\d)$", r"e\g<1>0\2", "%g" % v)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    xs1 = [i * 0.05 for i in range(21)]
    xs2 = [1.0 - i * 0.05 for i in range(21)]
    f = lambda a, b: math.pow(a - 1, 4) + 2 * math.pow(b, 2)
    n = g(3 * 0.5)
    files = {name: [] for name in ["Out_x1", "Out_x2", "Out_Net", "Out_Exp", "W_End", "Q_End",
                                   "Array", "x1", "x2", "result1", "x11", "x22", "result2"]}
    for i in range(21):
        for j in range(21):
            a, b = xs1[i], xs2[j]
            files["x1"].append(g(a) + ",")
            files["x2"].append(g(b) + ",")
            files["result1"].append(n + ",")
            files["Out_x1"].append(g(a) + ",")
            files["Out_x2"].append(g(b) + ",")
            files["Out_Net"].append(n + ",")
            files["Out_Exp"].append(g(f(a, b)) + ",")
            sep = " " * 9
            files["Array"].append(g(a) + sep + g(b) + sep + g(f(a, b)) + sep + n + sep + "\n")
        for name in ["Out_x1", "Out_x2", "x1", "x2", "result1"]:
            files[name].append("\n")
    for j in range(21):
        for i in range(21):
            files["x11"].append(g(xs1[i]) + ",")
            files["x22"].append(g(xs2[j]) + ",")
            files["result2"].append(n + ",")
        for name in ["x11", "x22", "result2"]:
            files[name].append("\n")
    files["W_End"].append("0," * 45)
    for name, parts in files.items():
        with open(os.path.join(out, name + ".txt"), "w", newline="") as fh:
            fh.write("".join(parts))


main()
