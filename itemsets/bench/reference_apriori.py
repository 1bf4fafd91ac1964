#!/usr/bin/env python3
"""A literal, independent Apriori over an itemsets dialogue, used to cross-check the program.

  reference_apriori.py < dialogue.txt > expected.txt      (both GBK bytes, like the program)

Every joined pair is counted by scanning every transaction, exactly as the method reads: slow, but
short enough to check by eye. Writes what the program writes for a dialogue that gives two valid
numbers and ends normally.
"""
import sys
from collections import Counter


def gbk(text):
    return text.encode("gbk")


def block(heading, level):
    """One printed block: the heading (-1 for the final list), the column header, the rows."""
    if heading == -1:
        out = gbk("最终的频繁项集为：") + b"\n"
    else:
        out = b"\n" + gbk("第 ") + b"%d" % heading + gbk(" 级频繁项集为：") + b"\n"
    out += gbk("项  集  \t  频率") + b"\n"
    for itemset in sorted(level):  # bytes compare as unsigned values, tuples item by item
        out += b"{ " + b"".join(item + b"  " for item in itemset) + b"}  \t  %d\n" % level[itemset]
    return out


def main():
    words = sys.stdin.buffer.read().split()
    count, min_support = int(words[0]), int(words[1])
    position = 2
    out = gbk("请输入事务数：请输入最小阈值：")
    transactions = []
    for number in range(1, count + 1):
        out += gbk("请输入第　") + b"%d" % number + gbk("个事务的项集(123 end)：")
        items = []
        while position < len(words):
            word = words[position]
            position += 1
            if word == b"123":
                break
            items.append(word)
        transactions.append(Counter(items))
    out += gbk("-------------运行结果如下：--------------") + b"\n"

    if not any(transactions):
        out += gbk("事务集为空！程序无法进行...") + b"\n"
    else:
        occurrences = Counter()
        for t in transactions:
            occurrences.update(t)
        level = {(item,): n for item, n in occurrences.items() if n >= min_support}
        k, heading = 1, -1
        while level:
            if len(level) == 1:
                heading = k
                break
            k += 1
            out += b"\n" + block(k - 1, level)
            keys = sorted(level)
            found = {}
            for i, a in enumerate(keys):
                for b in keys[i + 1:]:
                    if a[:-1] != b[:-1]:
                        continue
                    candidate = a + (b[-1],)
                    support = sum(min(t[item] for item in candidate) for t in transactions)
                    if support >= min_support:
                        found[candidate] = support
            if not found:
                break
            level = found
        out += b"\n" + block(heading, level)
    out += gbk("请按任意键继续. . .") + b"\n"
    sys.stdout.buffer.write(out)


if __name__ == "__main__":
    main()
