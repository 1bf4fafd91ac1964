#!/usr/bin/env python3
"""Independent model of the letter map, used to work out the expected files of the golden runs.

Written straight from the method's description (not from the C++ code): Python floats are IEEE
doubles and every sum is taken in the same order, so the figures agree to the last bit, and
'%.6f' / '%.8f' round exactly as the C library does.

    reference_model.py WORKDIR EXPECTED_DIR

reads WORKDIR/相关数据/输入数据/{input.txt,非标准数据测试.txt} and writes EXPECTED_DIR/stdout.txt
and EXPECTED_DIR/files/相关数据/输出数据/* (UTF-8, as the golden runner compares them).
A missing input file is expected back as an empty file.
"""
import os
import re
import sys

ROWS, COLS, SIZE, LETTERS = 8, 12, 35, 26
TOL = 8e-13


class Rand:
    def __init__(self):
        self.state = 1

    def __call__(self):
        self.state = (self.state * 214013 + 2531011) % 2**32
        return (self.state >> 16) & 32767


def read_ints(path, into):
    """fscanf("%d") 910 times: stops at the first text that is no number."""
    text = open(path, 'rb').read().decode('latin-1')
    pos = 0
    for i in range(LETTERS * SIZE):
        m = re.compile(r'[ \t\n\v\f\r]*([+-]?[0-9]+)').match(text, pos)
        if not m:
            break
        into[i] = max(-2**31, min(2**31 - 1, int(m.group(1))))
        pos = m.end()


def expect_empty(expected, name):
    made = os.path.join(expected, 'files', '相关数据', '输入数据')
    os.makedirs(made, exist_ok=True)
    open(os.path.join(made, name), 'w').close()


def window(w, h, cr, cc):
    return (max(0, cr - h // 2), min(ROWS - 1, cr + h // 2),
            max(0, cc - w // 2), min(COLS - 1, cc + w // 2))


def dist(pat, wts):
    s = 0.0
    for k in range(SIZE):
        d = float(pat[k]) - wts[k]
        s += d * d
    return s


def main(work, expected):
    inp = os.path.join(work, '相关数据', '输入数据')
    outdir = os.path.join(expected, 'files', '相关数据', '输出数据')
    os.makedirs(outdir, exist_ok=True)
    flat = [0] * (LETTERS * SIZE)
    training = os.path.join(inp, 'input.txt')
    if os.path.exists(training):
        read_ints(training, flat)
    else:  # created empty by the program: every pattern stays 0
        expect_empty(expected, 'input.txt')
    pats = [flat[p * SIZE:(p + 1) * SIZE] for p in range(LETTERS)]
    files = {}

    echo = ''
    for p in range(LETTERS):
        echo += chr(65 + p) + '\n\n'
        for a in range(7):
            echo += ''.join('%d ' % pats[p][a * 5 + b] for b in range(5)) + '\n'
        echo += '\n\n\n'
    files['向量模式.txt'] = echo

    rnd = Rand()
    W = [[[(rnd() % 101) / 100.0 for k in range(SIZE)] for c in range(COLS)] for r in range(ROWS)]
    init = ''
    for r in range(ROWS):
        for c in range(COLS):
            init += '\n\n\nNode[%d][%d]\n' % (r + 1, c + 1)
            for k in range(SIZE):
                init += ('\n' if k % 5 == 0 else '') + '%.6f      ' % W[r][c][k]
            init += '\n\n\n'
    files['初始的权值.txt'] = init

    taken = [[False] * COLS for _ in range(ROWS)]
    counts = []
    wr = wc = 0
    for p in range(LETTERS):
        rate, w, h, best, it = 0.9, 12, 8, 1000.0, 0
        cr, cc = 4, 6
        while it < 80:
            r0, r1, c0, c1 = window(w, h, cr, cc)
            for r in range(r0, r1 + 1):
                for c in range(c0, c1 + 1):
                    if not taken[r][c]:
                        d = dist(pats[p], W[r][c])
                        if d < best:
                            best, wr, wc = d, r, c
            if it > 0 and best <= TOL:
                taken[wr][wc] = True
            cr, cc = wr, wc
            r0, r1, c0, c1 = window(w, h, cr, cc)
            for r in range(r0, r1 + 1):
                for c in range(c0, c1 + 1):
                    if not taken[r][c]:
                        W[r][c] = [(pats[p][k] - W[r][c][k]) * rate + W[r][c][k] for k in range(SIZE)]
            if best <= TOL:
                break
            it += 1
            f = 1 - it / 80.0
            rate = f * rate
            w = int(w * f)
            h = int(h * f)
        counts.append(it + 1)

    files['迭代次数.txt'] = ''.join('%s 迭代%d次！\n\n' % (chr(65 + p), counts[p]) for p in range(LETTERS)) \
        + '整个训练过程共迭代%d次！\n\n' % sum(counts)
    console = ''
    allw = ''
    for r in range(ROWS):
        for c in range(COLS):
            console += '\n\n\n'
            allw += '\n\n\nNode[%d][%d]\n' % (r + 1, c + 1)
            for k in range(SIZE):
                if k % 5 == 0:
                    console += '\n'
                    allw += '\n'
                console += '%f   ' % W[r][c][k]
                allw += '%.8f      ' % W[r][c][k]
    files['训练后所有权值.txt'] = allw
    winw = ''
    winners = ''
    for r in range(ROWS):
        for c in range(COLS):
            if taken[r][c]:
                console += '\n\n\n'
                winw += '\n\n\nNode[%d][%d]\n' % (r + 1, c + 1)
                for k in range(SIZE):
                    if k % 5 == 0:
                        console += '\n'
                        winw += '\n'
                    console += '%f   ' % W[r][c][k]
                    winw += '%.8f      ' % W[r][c][k]
                winners += 'Node[%d][%d]\n' % (r + 1, c + 1)
    files['训练后胜出权值.txt'] = winw
    files['获胜节点.txt'] = winners
    console += '\n'

    def test(patterns):
        out = ''
        for p in range(LETTERS):
            best, br, bc = 1000.0, wr_last[0], wr_last[1]
            for r in range(ROWS):
                for c in range(COLS):
                    d = dist(patterns[p], W[r][c])
                    if d < best:
                        best, br, bc = d, r, c
            wr_last[0], wr_last[1] = br, bc
            out += "%s's winner is Node[%d][%d]\n\n" % (chr(65 + p), br + 1, bc + 1)
        return out

    wr_last = [wr, wc]
    files['标准测试.txt'] = test(pats)
    nonstd = os.path.join(inp, '非标准数据测试.txt')
    if os.path.exists(nonstd):
        read_ints(nonstd, flat)
    else:  # created empty by the program: the training patterns stay
        expect_empty(expected, '非标准数据测试.txt')
    files['非标准测试.txt'] = test([flat[p * SIZE:(p + 1) * SIZE] for p in range(LETTERS)])

    for name, text in files.items():
        with open(os.path.join(outdir, name), 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
    with open(os.path.join(expected, 'stdout.txt'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(console)
    print('counts', counts, 'total', sum(counts))
    print('taken', [(r + 1, c + 1) for r in range(ROWS) for c in range(COLS) if taken[r][c]])


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
