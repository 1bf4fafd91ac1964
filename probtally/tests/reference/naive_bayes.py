#!/usr/bin/env python3
"""Independent reference for the golden expectations: the naive Bayes report of a weather
file, written from the textbook formulas (UTF-8 output, LF line ends).

    python3 naive_bayes.py FILE > stdout.txt

Counts per class key "T=c" and attribute key "Aj=v|T=c"; conditional = count / class count, prior
= class count / N; posterior = 1.0 * prior * each conditional in column order (the same double
operations in the same order, so the same bits); numbers as C's %g with a three-digit
exponent. Cells must be ASCII; the file must be one that the programs accept.
"""
import re
import sys


def fmt(x):
    text = "%g" % x
    return re.sub(r"e([+-])(\d\d)$", r"e\g<1>0\2", text)


def main(path):
    data = open(path, "rb").read().decode("latin-1")
    pieces = data.split("\n")
    last = pieces.pop()  # after the final line feed: "" or a last line without one
    lines = [p[:-1] if p.endswith("\r") else p for p in pieces] + ([last] if last else [])
    out = ["读取原始数据如下:"] + lines
    rows = [[c for c in l.split(",") if c] for l in lines if l]
    header, records = rows[0], rows[1:]
    title = header[-1]
    counts = {}
    for r in records:
        for j, v in enumerate(r[:-1]):
            key = "%s=%s|%s=%s" % (header[j], v, title, r[-1])
            counts[key] = counts.get(key, 0.0) + 1.0
        key = "%s=%s" % (title, r[-1])
        counts[key] = counts.get(key, 0.0) + 1.0
    keys = sorted(counts, key=lambda k: k.encode("latin-1"))
    out.append("统计过程如下:")
    probs = {}
    for k in keys:
        out.append("%s:%s" % (k, fmt(counts[k])))
        probs[k] = counts[k] / counts[k.split("|", 1)[1]] if "|" in k else counts[k]
    out.append("计算概率过程如下:")
    for k in keys:
        if "|" not in k:
            probs[k] = probs[k] / float(len(records))
        out.append("%s:%s" % (k, fmt(probs[k])))
    out.append("经过简单贝叶斯算法重新分类的结果如下:")
    classes = sorted({r[-1] for r in records}, key=lambda c: c.encode("latin-1"))
    for r in records:
        line = "".join(v + " " for v in r[:-1]) + "后验概率:"
        best, top = "", 0.0
        for c in classes:
            p = 1.0
            p *= probs.get("%s=%s" % (title, c), 0.0)
            for j, v in enumerate(r[:-1]):
                p *= probs.get("%s=%s|%s=%s" % (header[j], v, title, c), 0.0)
            line += "%s:%s " % (c, fmt(p))
            if p > top:
                best, top = c, p
        out.append(line + "归类:%s=%s" % (title, best))
    sys.stdout.write("\n".join(out) + "\n")


main(sys.argv[1])
