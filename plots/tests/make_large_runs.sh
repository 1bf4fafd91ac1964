#!/usr/bin/env bash
# Writes runs of real size in the programs' exact formats (UTF-8 text mode), for the drawing tests:
#   make_large_runs.sh OUTDIR
#   OUTDIR/itemsets.console    2,073 frequent itemsets in 6 levels, as a supermarket run at 15 %
#   OUTDIR/infogain.console    an ID3 tree of 144 nodes on nine breast-cancer-like attributes
#   OUTDIR/centroids.console   178 points of 13 coordinates in 3 clusters told apart by the 13th
#   OUTDIR/neuronet/           155 progress records, with OUTDIR/neuronet.console of its --steps
#                              run, saved with 2>&1, stopped by --max-epochs
# Every number comes from a fixed linear congruential generator, so each run writes the same files.
set -euo pipefail
out=$1
mkdir -p "$out/neuronet"

# Apriori levels: level k holds the first n_k k-subsets (in byte order) of the 60 items, supports
# falling with the level and within it, as a real run's do. 60 + 520 + 800 + 480 + 180 + 33 = 2073.
awk 'BEGIN {
  m = split("baking-needs bread-and-cake biscuits canned-fruit canned-vegetables cheese chocolate coffee " \
        "cold-meats confectionery dairy-foods department111 frozen-foods fruit juice-sat-cord-ms " \
        "margarine milk-cream party-snack-foods pet-foods sauces-gravy-pkle soft-drinks spreads " \
        "sugar tea tissues-paper-prd vegetables wrapping beer wine laundry cleaners frozen-meals " \
        "breakfast-food pasta rice jams sweet-spreads snacks tinned-fish kitchen baby-needs " \
        "bake-off-products cigs-tobacco-pkts cream-cheese deodorants dishcloths-scour " \
        "health-food-other hair-care house-hold-plastics mens-toiletries pet-care small-goods " \
        "stationery toys water women-toiletries cat-litter soup lamb pork", item, " ")
  # Byte order of the names, as the program prints them (insertion sort).
  for (i = 2; i <= m; i++) { v = item[i]; for (j = i - 1; j >= 1 && item[j] > v; j--) item[j + 1] = item[j]; item[j + 1] = v }
  want[1] = 60; want[2] = 520; want[3] = 800; want[4] = 480; want[5] = 180; want[6] = 33
  state = 12345
  printf "请输入事务数：请输入最小阈值：-------------运行结果如下：--------------\n\n\n"
  for (k = 1; k <= 6; k++) {
    printf "第 %d 级频繁项集为：\n项  集  \t  频率\n", k
    for (i = 1; i <= k; i++) c[i] = i
    for (n = 0; n < want[k]; n++) {
      line = "{ "
      for (i = 1; i <= k; i++) line = line item[c[i]] "  "
      state = (state * 1103515245 + 12345) % 2147483648
      support = int(4000 / (k * k) * (1 - n / (want[k] + 50))) + 700 + state % 40
      row[k, n] = sprintf("%s}  \t  %d", line, support)
      print row[k, n]
      # The next k-subset in byte order of the sorted items.
      i = k
      while (i >= 1 && c[i] == m - k + i) i--
      if (i < 1) break
      c[i]++
      for (j = i + 1; j <= k; j++) c[j] = c[j - 1] + 1
    }
    printf "\n\n"
  }
  # The final list repeats the last level.
  printf "最终的频繁项集为：\n项  集  \t  频率\n"
  for (n = 0; n < want[6]; n++) print row[6, n]
  printf "请按任意键继续. . ."
}' >"$out/itemsets.console"

# An ID3 tree: each inner node tests an attribute not yet on its path, one branch per value; a
# branch leads to another test while the generator says so and the tree has room (about 140
# nodes).
awk 'BEGIN {
  n = split("node-caps deg-malig tumor-size age inv-nodes breast-quad menopause irradiat breast", attr, " ")
  values["node-caps"] = "no yes ?"
  values["deg-malig"] = "1 2 3"
  values["tumor-size"] = "0-4 5-9 10-14 15-19 20-24 25-29 30-34 35-39 40-44 45-49 50-54"
  values["age"] = "20-29 30-39 40-49 50-59 60-69 70-79"
  values["inv-nodes"] = "0-2 3-5 6-8 9-11 12-14 15-17 24-26"
  values["breast-quad"] = "left_low left_up central right_up right_low ?"
  values["menopause"] = "premeno ge40 lt40"
  values["irradiat"] = "no yes"
  values["breast"] = "left right"
  state = 99; nodes = 1; target = 141
  text = "node-caps\n"
  grow(1, 1)
  printf "the decision tree is :\n%s\ntree_size:%d\n", text, nodes
}
function rnd() { state = (state * 1103515245 + 12345) % 2147483648; return state % 1000 }
function tabs(d,   s, i) { s = ""; for (i = 0; i < d; i++) s = s "\t"; return s }
# The branches of the test on attribute attr[a] at depth d.
function grow(a, d,   list, count, i, r) {
  count = split(values[attr[a]], list, " ")
  for (i = 1; i <= count; i++) {
    text = text tabs(d) list[i] "\n"
    r = rnd()
    if (a < 9 && nodes + count + 11 < target && r < 520 - 70 * d) {
      nodes++
      text = text tabs(d + 1) attr[a + 1] "\n"
      grow(a + 1, d + 1)
    } else {
      nodes++
      text = text tabs(d + 1) (r % 3 ? "no-recurrence-events" : "recurrence-events") "\n"
    }
  }
}' >"$out/infogain.console"
nodes=$(sed -n 's/^tree_size://p' "$out/infogain.console")

# K-means on wine-like points: twelve coordinates of one spread for every cluster, the 13th
# (proline-like, hundreds) apart for each; the centres are the members' means.
awk 'BEGIN {
  state = 77; count[1] = 59; count[2] = 71; count[3] = 48; base[1] = 1100; base[2] = 520; base[3] = 760
  for (c = 1; c <= 3; c++) {
    for (p = 1; p <= count[c]; p++) {
      for (d = 1; d <= 13; d++) {
        x = d < 13 ? 10 + d + (rnd() - 500) / 250 : base[c] + (rnd() - 500) / 5
        point[c, p, d] = sprintf("%.6g", x); sum[c, d] += point[c, p, d]
      }
    }
    printf "---- 第%d个聚类 ----\n聚类中心：", c
    for (d = 1; d <= 13; d++) printf "%s%.6g", (d > 1 ? "," : ""), sum[c, d] / count[c]
    printf "\n"
    for (p = 1; p <= count[c]; p++) {
      for (d = 1; d <= 13; d++) printf "%s%s", (d > 1 ? "," : ""), point[c, p, d]
      printf "\n"
    }
    printf "\n"
  }
}
function rnd() { state = (state * 1103515245 + 12345) % 2147483648; return state % 1000 }' >"$out/centroids.console"

# neuronet stopped after 155,500 epochs: 155 records every 1000 epochs, the error of the last
# sample below the bound from epoch 3000 while the largest error stays above it to the end.
awk -v dir="$out/neuronet" 'BEGIN {
  printf "neuronet: seed 1766000003 (repeat with --seed 1766000003)\n"
  printf "neuronet: stopped after 155500 epochs; the error bound was not met\n"
  for (r = 1; r <= 155; r++) {
    e = r * 1000; last = 7e-5 + 3e-4 / r; largest = 1.1e-4 + 0.03 / (r * r) + 0.002 / r
    updated = int(240 / r) + 1 + r % 4
    printf "%d      %.6g\n| epoch %d: %d of 441 samples updated, largest squared error %.6g\n", e, last, e, updated, largest
    counts = counts e ","; errors = errors sprintf("%.6g", last) ","
    for (w = 1; w <= 5; w++) weight[w] = weight[w] sprintf("%.6g", w - 3 + log(r + 1) * (w % 2 ? 0.3 : -0.2)) ","
  }
  printf "| epoch 155500: 2 of 441 samples updated, largest squared error 0.000109\n"
  printf "| the epoch limit is reached: training stops\n7.01e-005\n"
  printf "%s", counts > (dir "/Out_count.txt"); printf "%s", errors > (dir "/Error.txt")
  split("W[2][0][0] W[2][1][1] W[1][0][0] W[1][1][0] W[3][0][1]", name, " ")
  for (w = 1; w <= 5; w++) printf "%s", weight[w] > (dir "/" name[w] ".txt")
  for (i = 0; i <= 20; i++)
    for (j = 0; j <= 20; j++) {
      x1 = i / 20; x2 = 1 - j / 20; f = ((x1 - 1) ^ 4 + 2 * x2 * x2) / 3
      printf "%.6g         %.6g         %.6g         %.6g         \n", x1, x2, f, f * 0.98 + 0.004 > (dir "/Array.txt")
    }
}' >"$out/neuronet.console"

itemsets=$(grep -c '^{ ' "$out/itemsets.console")
final=$(awk '/^最终/ { on = 1; next } on && /^\{/ { n++ } END { print n }' "$out/itemsets.console")
echo "itemsets: $((itemsets - final)) itemsets; infogain: $nodes nodes; centroids: 178 points of 13 coordinates; neuronet: 155 records"
