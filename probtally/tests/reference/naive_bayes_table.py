#!/usr/bin/env python3
"""Independent reference for the table runs' golden expectations: naive Bayes on a CSV or ARFF
table, written from the textbook formulas (UTF-8 output, LF line ends).

    python3 naive_bayes_table.py [--laplace] [--class NAME] [--ignore A,B] [--test FILE] FILE

The rules it follows: every column nominal; a missing value (unquoted ?) is counted under "Aj=?|T=c"
in the counts only and is no factor; a conditional is count / (rows of the class that know the
attribute), with --laplace (count + 1) / (those rows + values of the attribute); a value never seen
0, with --laplace 1 / (rows + values + 1); products 1.0 * prior * each conditional in attribute
order (the same double operations in the same order, so the same bits); numbers as C's %g with a
three-digit exponent; then accuracy and the confusion matrix, classes in order of first
appearance. Only what the samples use: ASCII, quoted cells without line ends, no ARFF quoting.
"""
import argparse
import re
import sys


def fmt(x):
    return re.sub(r"e([+-])(\d\d)$", r"e\g<1>0\2", "%g" % x)


def csv_cells(line):
    cells, cell, quoted, i = [], "", False, 0
    was_quoted = False
    while i < len(line):
        ch = line[i]
        if quoted:
            if ch == '"' and i + 1 < len(line) and line[i + 1] == '"':
                cell += '"'
                i += 1
            elif ch == '"':
                quoted = False
            else:
                cell += ch
        elif ch == '"':
            quoted, was_quoted = True, True
        elif ch == ",":
            cells.append((cell, was_quoted))
            cell, was_quoted = "", False
        else:
            cell += ch
        i += 1
    cells.append((cell, was_quoted))
    return cells


def read_table(path):
    """Column names and rows; a cell is (text, missing)."""
    text = open(path, "rb").read().decode("utf-8-sig")
    lines = [l[:-1] if l.endswith("\r") else l for l in text.split("\n")]
    if path.lower().endswith(".arff"):
        names, rows, data = [], [], False
        for line in lines:
            stripped = line.strip()
            if not stripped or stripped.startswith("%"):
                continue
            if not data:
                word = stripped.split()[0].lower()
                if word == "@attribute":
                    names.append(stripped.split()[1])
                elif word == "@data":
                    data = True
                continue
            rows.append([(c.strip(), c.strip() == "?") for c in stripped.split(",")])
        return names, rows
    lines = [l for l in lines if l != ""]
    names = [c for c, _ in csv_cells(lines[0])]
    rows = [[(c, c == "?" and not q) for c, q in csv_cells(l)] for l in lines[1:]]
    return names, rows


def csv_text(cell, missing):
    if any(ch in cell for ch in ',"\r\n') or (cell == "?" and not missing):
        return '"' + cell.replace('"', '""') + '"'
    return cell


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--laplace", action="store_true")
    parser.add_argument("--class", dest="klass")
    parser.add_argument("--ignore")
    parser.add_argument("--test")
    parser.add_argument("file")
    args = parser.parse_args()

    names, rows = read_table(args.file)
    out = ["读取原始数据如下:", ",".join(csv_text(n, False) for n in names)]
    out += [",".join(csv_text(c, m) for c, m in row) for row in rows]

    k = names.index(args.klass) if args.klass else len(names) - 1
    ignored = set(names.index(n) for n in args.ignore.split(",")) if args.ignore else set()
    attrs = [j for j in range(len(names)) if j != k and j not in ignored]
    title = names[k]
    counted = [r for r in rows if not r[k][1]]
    classes = []
    for r in counted:
        if r[k][0] not in classes:
            classes.append(r[k][0])
    n = {c: sum(1 for r in counted if r[k][0] == c) for c in classes}
    values = {j: [] for j in attrs}
    for r in counted:
        for j in attrs:
            if not r[j][1] and r[j][0] not in values[j]:
                values[j].append(r[j][0])
    count = {}
    missing = {}
    for r in counted:
        c = r[k][0]
        for j in attrs:
            if r[j][1]:
                missing[(j, c)] = missing.get((j, c), 0) + 1
            else:
                count[(j, r[j][0], c)] = count.get((j, r[j][0], c), 0) + 1

    def known(j, c):
        return n[c] - missing.get((j, c), 0)

    def conditional(j, v, c):
        seen = v in values[j]
        kk = count.get((j, v, c), 0)
        if args.laplace:
            return (kk + 1) / (known(j, c) + len(values[j]) + (0 if seen else 1))
        return kk / known(j, c) if known(j, c) else 0.0

    entries = []  # key, count, probability or None
    for c in classes:
        entries.append(("%s=%s" % (title, c), n[c], n[c] / len(counted)))
    for j in attrs:
        for c in classes:
            if missing.get((j, c), 0):
                entries.append(("%s=?|%s=%s" % (names[j], title, c), missing[(j, c)], None))
            for v in values[j]:
                kk = count.get((j, v, c), 0)
                if kk or args.laplace:
                    entries.append(("%s=%s|%s=%s" % (names[j], v, title, c), kk, conditional(j, v, c)))
    entries.sort(key=lambda e: e[0].encode("latin-1"))
    out.append("统计过程如下:")
    out += ["%s:%d" % (key, kk) for key, kk, _ in entries]
    out.append("计算概率过程如下:")
    out += ["%s:%s" % (key, fmt(p)) for key, _, p in entries if p is not None]

    if args.test:
        test_names, scored = read_table(args.test)
        test_k = test_names.index(title)
        test_attrs = [test_names.index(names[j]) for j in attrs]
        out.append("The test rows of %s classified:" % args.test.split("/")[-1])
    else:
        scored, test_k, test_attrs = rows, k, attrs
        out.append("经过简单贝叶斯算法重新分类的结果如下:")
    by_name = sorted(classes, key=lambda c: c.encode("latin-1"))
    matrix_classes = list(classes)
    matrix = {}
    unclassified = tested = 0
    for r in scored:
        line = "".join(r[t][0] + " " for t in test_attrs) + "后验概率:"
        best, top = None, 0.0
        for c in by_name:
            p = 1.0
            p *= n[c] / len(counted)
            for j, t in zip(attrs, test_attrs):
                if not r[t][1]:
                    p *= conditional(j, r[t][0], c)
            line += "%s:%s " % (c, fmt(p))
            if p > top:
                best, top = c, p
        out.append(line + "归类:%s=%s" % (title, best or ""))
        if r[test_k][1]:
            continue
        actual = r[test_k][0]
        if actual not in matrix_classes:
            matrix_classes.append(actual)
        tested += 1
        if best is None:
            unclassified += 1
        else:
            matrix[(actual, best)] = matrix.get((actual, best), 0) + 1
    correct = sum(matrix.get((c, c), 0) for c in matrix_classes)
    out.append("accuracy: %d of %d test rows (%s %%)" % (correct, tested, fmt(100.0 * correct / tested)))
    out.append("cannot classify: %d" % unclassified)
    out.append("confusion matrix (rows: actual class, columns: predicted class):")
    cells = [[""] + matrix_classes] + [[a] + [str(matrix.get((a, p), 0)) for p in matrix_classes]
                                       for a in matrix_classes]
    widths = [max(len(row[i]) for row in cells) for i in range(len(cells[0]))]
    for row in cells:
        parts = [row[0].ljust(widths[0])] + [row[i].rjust(widths[i]) for i in range(1, len(row))]
        out.append("  ".join(parts).rstrip())
    sys.stdout.write("\n".join(out) + "\n")


main()
