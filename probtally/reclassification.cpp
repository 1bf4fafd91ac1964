// The reclassification report, and the products behind it that --steps shows.
#include "reclassification.hpp"

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "texts.hpp"

namespace probtally {

namespace {

/// The probability under `key`; a combination that never occurred has none and gives 0.
double probabilityOf(const ProbabilityTable& table, const std::string& key) {
  const auto entry = table.find(key);
  return entry != table.end() ? entry->second : 0.0;
}

/// One class's product as step lines: the keys of its factors, then their values and the product.
void printProduct(const common::Steps& steps, std::string_view classValue,
                  const std::vector<std::string>& keys, const std::vector<double>& factors, double product) {
  std::ostream& names = steps.line() << "  class " << classValue << ": ";
  for (std::size_t n = 0; n < keys.size(); ++n) names << (n > 0 ? " x " : "") << "P(" << keys[n] << ')';
  names << '\n';
  std::ostream& values = steps.line() << "    = ";
  for (std::size_t n = 0; n < factors.size(); ++n) values << (n > 0 ? " x " : "") << factors[n];
  values << " = " << product << '\n';
}

}  // namespace

void reclassifyRecords(const BayesTables& tables, std::ostream& out, const common::Steps& steps) {
  out << text::kReclassifyHeading << std::endl;
  const WeatherRecords& records = tables.weatherRecords;
  const Record& header = records.front();
  const std::string& classTitle = header.back();

  // Each class's key is built once; `posteriors` is overwritten for every record before it is read.
  std::map<std::string_view, double> posteriors;
  struct ClassEntry {
    std::string_view classValue;
    std::string classKey;
    double* posterior;
  };
  std::vector<ClassEntry> classes;
  for (const auto& [classValue, seen] : tables.classValues) {
    ClassEntry entry{classValue, {}, &posteriors[classValue]};
    makeClassKey(entry.classKey, classTitle, classValue);
    classes.push_back(std::move(entry));
  }

  std::string key;
  std::vector<std::string> stepKeys;  // the factors of one product, kept only for the steps
  std::vector<double> stepFactors;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::size_t attributes = record.size() - 1;
    if (steps) {
      std::ostream& line = steps.line() << "record " << r << ':';
      for (std::size_t j = 0; j < attributes; ++j) line << ' ' << record[j];
      line << '\n';
    }

    for (ClassEntry& entry : classes) {
      // The prior times the conditional of each attribute value.
      double p = 1.0;
      p *= probabilityOf(tables.probabilityTable, entry.classKey);
      if (steps) {
        stepKeys.assign(1, entry.classKey);
        stepFactors.assign(1, p);
      }
      for (std::size_t j = 0; j < attributes; ++j) {
        makeAttributeKey(key, header[j], record[j], entry.classKey);
        const double conditional = probabilityOf(tables.probabilityTable, key);
        p *= conditional;
        if (steps) {
          stepKeys.push_back(key);
          stepFactors.push_back(conditional);
        }
      }
      *entry.posterior = p;
      if (steps) printProduct(steps, entry.classValue, stepKeys, stepFactors, p);
    }

    // The strictly greatest posterior wins, so among equal ones the class first in byte order.
    std::string_view best;
    double max = 0.0;
    for (const auto& [classValue, posterior] : posteriors) {
      if (posterior > max) {
        best = classValue;
        max = posterior;
      }
    }
    if (steps) {
      std::ostream& line = steps.line() << "  chosen: ";
      if (best.empty()) {
        line << "none, every product is 0\n";
      } else {
        std::size_t ties = 0;
        for (const auto& [classValue, posterior] : posteriors) ties += posterior == max ? 1 : 0;
        line << best << ", the largest product"
             << (ties > 1 ? " (a tie goes to the class first in byte order)" : "") << '\n';
      }
    }

    // The attribute cells, once per record (there is a class whenever there is a record).
    for (std::size_t j = 0; j < attributes; ++j) out << record[j] << ' ';
    out << text::kPosteriors;
    for (const auto& [classValue, posterior] : posteriors) out << classValue << ':' << posterior << ' ';
    out << text::kChosenClass << classTitle << '=' << best << std::endl;
  }
}

}  // namespace probtally
