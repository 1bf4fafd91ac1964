// The naive Bayes model as one table of text keys: counts first, then probabilities.
//
// With T the class title, c a class value, Aj the title of column j and v a value of it:
//   class key      T=c          count(c), then the prior P(c) = count(c) / N
//   attribute key  Aj=v|T=c     count(v and c), then P(Aj = v | c) = count(v and c) / count(c)
// No smoothing: a combination that never occurs has no key and the probability 0.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "weather_records.hpp"

namespace probtally {

/// Key -> count or probability, in byte order of the keys.
using ProbabilityTable = std::map<std::string, double, std::less<>>;
/// Every class value seen in a data record (-> 1), in byte order: the ordered set of classes.
using ClassValues = std::map<std::string, int, std::less<>>;

/// What a run reads and derives. The records must be as readWeatherRecords accepts them: a header
/// of at least one cell, every data record with as many cells, no cell holding "|".
struct BayesTables {
  WeatherRecords weatherRecords;
  ProbabilityTable probabilityTable;
  ClassValues classValues;
  ProbabilityTable counts;  // the counts as countFrequencies left them, kept for --steps only
};

/// Writes T "=" c into `key` (its earlier content is replaced; the buffer is reused).
void makeClassKey(std::string& key, std::string_view classTitle, std::string_view classValue);
/// Writes Aj "=" v "|" followed by the class key into `key`.
void makeAttributeKey(std::string& key, std::string_view title, std::string_view value,
                      std::string_view classKey);

/// Adds 1 to the class key and to each attribute key of every data record; enters its class value.
void countFrequencies(BayesTables& tables);

/// Turns each attribute key's count into its conditional probability, count(v and c) / count(c);
/// the class keys must still hold their counts.
void convertToConditionals(ProbabilityTable& table);

/// Turns each class key's count into its prior, count(c) / `dataRecords`.
void convertToPriors(ProbabilityTable& table, double dataRecords);

/// Writes `heading` and every key with its value ("key:value"), in key order.
void printTable(const ProbabilityTable& table, const char* heading, std::ostream& out);

/// Writes "统计过程如下:" and every key with its count, then turns the attribute keys' counts into
/// conditional probabilities.
void printCountsAndConditionals(BayesTables& tables, std::ostream& out);

/// Turns every class key's count into its prior, then writes "计算概率过程如下:" and every key with
/// its probability.
void printProbabilities(BayesTables& tables, std::ostream& out);

}  // namespace probtally
