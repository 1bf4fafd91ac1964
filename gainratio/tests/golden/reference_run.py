#!/usr/bin/env python3
"""An independent re-computation of the whole gainratio run, written apart from the C++ sources.

Reads the Iris file (default: ../../data/iris.csv from here, the committed UCI data) and prints to
standard output, in UTF-8, what the program must print: both repetitions' training and test sets,
result lines and averages. It was used once to write full_run/stdout.txt; its figures agree with the
hand-checked ones in the unit tests (first rows, root gain ratios, 38/45 nodes, 34/39 rules, rates).
    python3 reference_run.py [IRIS_CSV] > full_run/stdout.txt
"""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
csv = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '../../data/iris.csv')
table = [[float(n + 1)] + [float(x) for x in line.strip().split(',')]
         for n, line in enumerate(open(csv)) if line.strip()]


def sort_rows(rows, column):
    """Selection sort: swap row i with the first smallest key from i on (also with itself)."""
    for i in range(len(rows)):
        m = i
        for j in range(i, len(rows)):
            if rows[j][column] < rows[m][column]:
                m = j
        rows[i], rows[m] = rows[m], rows[i]


state = 1


def rand():
    global state
    state = (state * 214013 + 2531011) & 0xffffffff
    return (state >> 16) & 32767


def runs(rows, column):
    """Yields the maximal runs of equal value in `column` of sorted rows."""
    i = 0
    while i < len(rows):
        j = i
        while j < len(rows) and rows[j][column] == rows[i][column]:
            j += 1
        yield rows[i:j]
        i = j


def gain_ratio(rows, a):
    n = len(rows)
    sort_rows(rows, 5)
    h = 0.0
    for run in runs(rows, 5):
        q = len(run)
        h = h - math.log(q / n) * (q / n)
    sort_rows(rows, a + 1)
    si = e = 0.0
    for group in runs(rows, a + 1):
        q = len(group)
        si = si - math.log(q / n) * (q / n)
        hv = 0.0
        for c in (1.0, 2.0, 3.0):
            k = sum(1 for r in group if r[5] == c)
            if k / q != 0:
                hv = hv - math.log(k / q) * (k / q)
        e = (q / n) * hv + e
    return -10000.0 if si == 0.0 else (h - e) / si


def g(x):  # six significant digits, no trailing zeros (no exponent arises here)
    return '%g' % x


for column in (1, 2, 3, 4):
    sort_rows(table, column)

lines = []
figures = []
rule_sum = 0.0
for rep in range(2):
    taken = [False] * 150
    train = []
    for _ in range(120):
        k = rand() % 150
        while taken[k]:
            k = rand() % 150
        train.append(list(table[k]))
        taken[k] = True
    test = [list(table[k]) for k in range(150) if not taken[k]]
    for i, row in enumerate(train):
        row[0] = float(i + 1)
    for i, row in enumerate(test):
        row[0] = float(i + 1)

    nodes = 0

    def subset(path):
        sort_rows(train, 0)
        return [list(r) for r in train if all(r[a + 1] == v for a, v in path.items())]

    def grow(path, attribute):
        """Returns the leaves below a node as (path, class) in left-to-right order."""
        global nodes
        rows = subset(path)
        sort_rows(rows, attribute + 1)
        children = []
        for group in runs(rows, attribute + 1):
            nodes += 1
            children.append({**path, attribute: group[0][attribute + 1]})
        leaves = []
        for child in children:
            rows = subset(child)
            if all(r[5] == rows[0][5] for r in rows):
                leaves.append((child, float(int(rows[0][5]))))
                continue
            best, pick = -1.0, -1
            for a in range(4):
                if a not in child:
                    ratio = gain_ratio(rows, a)
                    if ratio > best:
                        best, pick = ratio, a
            assert pick >= 0
            leaves += grow(child, pick)
        return leaves

    nodes = 1
    best, root_attribute = 0.0, 0
    for a in range(4):
        ratio = gain_ratio(train, a)
        if ratio > best:
            best, root_attribute = ratio, a
    leaves = grow({}, root_attribute)

    lines += [''.join(g(x) + ',' for x in r) for r in train] + [''] * 5
    lines += [''.join(g(x) + ',' for x in r) for r in test]

    right = wrong = cannot = 0
    for row in test:
        for path, klass in leaves:  # the rules, in extraction order
            if all(row[a + 1] == v for a, v in path.items()):
                if row[5] == klass:
                    right += 1
                else:
                    wrong += 1
                break
        else:
            cannot += 1
    lines += ['次数:%d' % rep, 'recog-right:' + g(right / 30.0), 'recog-worng:' + g(wrong / 30.0),
              'recog-cannot:' + g(cannot / 30.0), 'nodenumber:%d' % nodes]
    figures.append((right / 30.0, wrong / 30.0, cannot / 30.0, float(nodes)))
    rule_sum += len(leaves)

for label, i in (('average recog-right:', 0), ('average recog-worng:', 1),
                 ('average recog-cannot:', 2), ('average nodenumber:', 3)):
    lines.append(label + g((figures[0][i] + figures[1][i]) / 2.0))
lines += ['averagerule:' + g(rule_sum / 2.0), 'sss']
sys.stdout.write(''.join(line + '\n' for line in lines))
