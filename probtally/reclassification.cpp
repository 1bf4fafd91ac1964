// The reclassification report, and the products behind it that --steps shows.
#include "reclassification.hpp"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "texts.hpp"

namespace probtally {

namespace {

/// A class with its key, built once, and its posterior for the record at hand.
struct ClassScore {
  std::string_view classValue;
  std::string classKey;
  double posterior = 0.0;
};

/// The factors of one product with the keys they come from, kept for the steps only.
struct Factors {
  std::vector<std::string> keys;
  std::vector<double> values;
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

/// The record's product for the class of `classKey`: its prior times the conditional of each
/// attribute value, multiplied in column order. `key` is a buffer reused from call to call;
/// `factors`, when given, receives every factor with its key.
double posteriorOf(const BayesTables& tables, const Record& record, const std::string& classKey,
                   std::string& key, Factors* factors) {
  const Record& header = tables.weatherRecords.front();
  const std::size_t attributes = record.size() - 1;
  double p = 1.0;
  p *= probabilityOf(tables.probabilityTable, classKey);
  if (factors) {
    factors->keys.assign(1, classKey);
    factors->values.assign(1, p);
  }
  for (std::size_t j = 0; j < attributes; ++j) {
    makeAttributeKey(key, header[j], record[j], classKey);
    const double conditional = probabilityOf(tables.probabilityTable, key);
    p *= conditional;
    if (factors) {
      factors->keys.push_back(key);
      factors->values.push_back(conditional);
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

/// One class's product as step lines: the keys of its factors, then their values and the product.
void showProduct(const common::Steps& steps, const ClassScore& score, const Factors& factors) {
  std::ostream& names = steps.line() << "  class " << score.classValue << ": ";
  for (std::size_t n = 0; n < factors.keys.size(); ++n) {
    names << (n > 0 ? " x " : "") << "P(" << factors.keys[n] << ')';
  }
  names << '\n';
  std::ostream& values = steps.line() << "    = ";
  for (std::size_t n = 0; n < factors.values.size(); ++n) values << (n > 0 ? " x " : "") << factors.values[n];
  values << " = " << score.posterior << '\n';
}

/// The class chosen and why, as a step line.
void showChoice(const common::Steps& steps, const std::vector<ClassScore>& classes,
                std::optional<std::size_t> chosen) {
  std::ostream& line = steps.line() << "  chosen: ";
  if (!chosen) {
    line << "none, every product is 0\n";
    return;
  }
  const double max = classes[*chosen].posterior;
  std::size_t ties = 0;
  for (const ClassScore& score : classes) ties += score.posterior == max ? 1 : 0;
  line << classes[*chosen].classValue << ", the largest product"
       << (ties > 1 ? " (a tie goes to the class first in byte order)" : "") << '\n';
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

  std::string key;  // the buffer of every attribute key
  Factors factors;  // the factors of one product, kept only for the steps
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    if (steps) showRecord(steps, r, record);

    // Each class's product: the prior times the conditional of each attribute value.
    for (ClassScore& score : classes) {
      score.posterior = posteriorOf(tables, record, score.classKey, key, steps ? &factors : nullptr);
      if (steps) showProduct(steps, score, factors);
    }

    // The greatest product names the class; the record's own class is not used.
    const std::optional<std::size_t> chosen = chooseClass(classes);
    if (steps) showChoice(steps, classes, chosen);
    printRecordLine(out, record, classTitle, classes, chosen);
  }
}

}  // namespace probtally
