// The reclassification report, and the products behind it that --steps shows.
#include "reclassification.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "product_steps.hpp"
#include "texts.hpp"

namespace probtally {

namespace {

/// A class with its key, built once, and its posterior for the record at hand.
struct ClassScore {
  std::string_view classValue;
  std::string classKey;
  double posterior = 0.0;
};

/// Every class, in byte order, with its key.
std::vector<ClassScore> classScores(const BayesTables& tables) {
  const std::string& classTitle = tables.weatherRecords.front().back();
  std::vector<ClassScore> classes;
  for (const auto& [classValue, seen] : tables.classValues) {
    ClassScore score{classValue, {}, 0.0};
    makeClassKey(score.classKey, classTitle, classValue);
    classes.push_back(std::move(score));
  }
  return classes;
}

/// The probability under `key`; a combination that never occurred has none and gives 0.
double probabilityOf(const ProbabilityTable& table, const std::string& key) {
  const auto entry = table.find(key);
  return entry != table.end() ? entry->second : 0.0;
}

/// The count under `key`; a combination that never occurred has none: 0.
std::uint64_t countOf(const ProbabilityTable& counts, const std::string& key) {
  const auto entry = counts.find(key);
  return entry != counts.end() ? static_cast<std::uint64_t>(entry->second) : 0;
}

/// The record's product for the class of `classKey`: its prior times the conditional of each
/// attribute value, multiplied in column order. `key` is a buffer reused from call to call;
/// `factors`, when given, receives every factor with its key and the counts of its fraction.
double posteriorOf(const BayesTables& tables, const Record& record, const std::string& classKey,
                   std::string& key, std::vector<StepFactor>* factors) {
  const Record& header = tables.weatherRecords.front();
  const std::size_t attributes = record.size() - 1;
  double p = 1.0;
  p *= probabilityOf(tables.probabilityTable, classKey);
  const std::uint64_t classCount = factors ? countOf(tables.counts, classKey) : 0;
  if (factors) {
    factors->assign(1, plainFactor(classKey, classCount, tables.weatherRecords.size() - 1, p));
  }
  for (std::size_t j = 0; j < attributes; ++j) {
    makeAttributeKey(key, header[j], record[j], classKey);
    const double conditional = probabilityOf(tables.probabilityTable, key);
    p *= conditional;
    if (factors) {
      factors->push_back(plainFactor(key, countOf(tables.counts, key), classCount, conditional));
    }
  }
  return p;
}

/// The class of the strictly greatest posterior, so among equal ones the class first in byte
/// order; none when every posterior is 0.
std::optional<std::size_t> chooseClass(const std::vector<ClassScore>& classes) {
  std::optional<std::size_t> best;
  double max = 0.0;
  for (std::size_t c = 0; c < classes.size(); ++c) {
    if (classes[c].posterior > max) {
      best = c;
      max = classes[c].posterior;
    }
  }
  return best;
}

/// The step line that opens a record: its number and attribute cells.
void showRecord(const common::Steps& steps, std::size_t number, const Record& record) {
  std::ostream& line = steps.line() << "record " << number << ':';
  for (std::size_t j = 0; j + 1 < record.size(); ++j) line << ' ' << record[j];
  line << '\n';
}

/// The record's line of the report: its attribute cells, each class's posterior, the class chosen.
void printRecordLine(std::ostream& out, const Record& record, std::string_view classTitle,
                     const std::vector<ClassScore>& classes, std::optional<std::size_t> chosen) {
  for (std::size_t j = 0; j + 1 < record.size(); ++j) out << record[j] << ' ';
  out << text::kPosteriors;
  for (const ClassScore& score : classes) out << score.classValue << ':' << score.posterior << ' ';
  out << text::kChosenClass << classTitle << '=' << (chosen ? classes[*chosen].classValue : "") << std::endl;
}

}  // namespace

void reclassifyRecords(const BayesTables& tables, std::ostream& out, const common::Steps& steps) {
  out << text::kReclassifyHeading << std::endl;
  const WeatherRecords& records = tables.weatherRecords;
  const std::string& classTitle = records.front().back();
  std::vector<ClassScore> classes = classScores(tables);  // each class's key built once

  std::string key;                  // the buffer of every attribute key
  std::vector<StepFactor> factors;  // the factors of one product, kept only for the steps
  std::vector<std::string_view> classValues;
  std::vector<double> products;  // each class's, for the choice's step line
  for (const ClassScore& score : classes) classValues.push_back(score.classValue);
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    if (steps) showRecord(steps, r, record);

    // Each class's product: the prior times the conditional of each attribute value.
    for (ClassScore& score : classes) {
      score.posterior = posteriorOf(tables, record, score.classKey, key, steps ? &factors : nullptr);
      if (steps) showProduct(steps, score.classValue, factors, score.posterior);
    }

    // The greatest product names the class; the record's own class is not used.
    const std::optional<std::size_t> chosen = chooseClass(classes);
    if (steps) {
      products.clear();
      for (const ClassScore& score : classes) products.push_back(score.posterior);
      showChoice(steps, classValues, products, chosen);
    }
    printRecordLine(out, record, classTitle, classes, chosen);
  }
}

}  // namespace probtally
