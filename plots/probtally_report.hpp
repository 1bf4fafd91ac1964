// Reader for the report of probtally and probtally2: the echoed records, the probability table and
// the class each record was given again.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plots {

struct ProbtallyReport {
  std::vector<std::string> header;                            // the titles; the last is the class
  std::vector<std::vector<std::string>> records;              // the echoed data lines, split at commas
  std::vector<std::pair<std::string, double>> probabilities;  // "计算概率过程如下:", in printed order
  std::vector<std::string> chosen;  // per reclassified record the class after "归类:T=", maybe empty
  bool cutOff = false;              // a block is missing, or fewer records were reclassified than read
};

/// Reads the blocks in their printed order: the echo under "读取原始数据如下:", the final table under
/// "计算概率过程如下:" ("key:value" lines; the counts block before it is passed over) and the lines
/// under "经过简单贝叶斯算法重新分类的结果如下:". Lines that fit no block are skipped.
ProbtallyReport readProbtallyReport(std::string_view bytes);

/// The probabilities of one attribute: per value (in the table's key order) and class.
struct AttributeProbabilities {
  std::string title;
  std::vector<std::string> values;
  std::map<std::pair<std::string, std::string>, double> given;  // (value, class) -> P(value | class)
};

/// The table taken apart by its keys: "T=c" is the prior of class c, "A=v|T=c" the probability of
/// value v of attribute A given c. Attributes come in the header's column order and a title is
/// matched whole, so a value may itself hold "=". Classes come in key order.
struct BayesModel {
  std::string classTitle;
  std::vector<std::string> classes;
  std::map<std::string, double> priors;
  std::vector<AttributeProbabilities> attributes;
};
BayesModel bayesModel(const ProbtallyReport& report);

/// How many reclassified records got their own class back (their last echoed cell), of how many.
std::pair<int, int> ownClassKept(const ProbtallyReport& report);

}  // namespace plots
