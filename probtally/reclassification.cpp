// The reclassification report.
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

}  // namespace

void reclassifyRecords(const BayesTables& tables, std::ostream& out) {
  out << text::kReclassifyHeading << std::endl;
  const WeatherRecords& records = tables.weatherRecords;
  const Record& header = records.front();
  const std::string& classTitle = header.back();

  // Each class's key is built once; `posteriors` is overwritten for every record before it is read.
  std::map<std::string_view, double> posteriors;
  struct ClassEntry {
    std::string classKey;
    double* posterior;
  };
  std::vector<ClassEntry> classes;
  for (const auto& [classValue, seen] : tables.classValues) {
    ClassEntry entry{{}, &posteriors[classValue]};
    makeClassKey(entry.classKey, classTitle, classValue);
    classes.push_back(std::move(entry));
  }

  std::string key;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::size_t attributes = record.size() - 1;
    // The attribute cells, once per record (there is a class whenever there is a record).
    for (std::size_t j = 0; j < attributes; ++j) out << record[j] << ' ';

    for (ClassEntry& entry : classes) {
      // The prior times the conditional of each attribute value.
      double p = 1.0;
      p *= probabilityOf(tables.probabilityTable, entry.classKey);
      for (std::size_t j = 0; j < attributes; ++j) {
        makeAttributeKey(key, header[j], record[j], entry.classKey);
        p *= probabilityOf(tables.probabilityTable, key);
      }
      *entry.posterior = p;
    }

    // The strictly greatest posterior wins, so among equal ones the class first in byte order.
    out << text::kPosteriors;
    std::string_view best;
    double max = 0.0;
    for (const auto& [classValue, posterior] : posteriors) {
      out << classValue << ':' << posterior << ' ';
      if (posterior > max) {
        best = classValue;
        max = posterior;
      }
    }
    out << text::kChosenClass << classTitle << '=' << best << std::endl;
  }
}

}  // namespace probtally
