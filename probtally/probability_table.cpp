// Counting the weather records and turning the counts into probabilities.
#include "probability_table.hpp"

#include <ostream>

#include "texts.hpp"

namespace probtally {

void makeClassKey(std::string& key, std::string_view classTitle, std::string_view classValue) {
  key.assign(classTitle);
  key += '=';
  key += classValue;
}

void makeAttributeKey(std::string& key, std::string_view title, std::string_view value,
                      std::string_view classKey) {
  key.assign(title);
  key += '=';
  key += value;
  // Attribute keys hold the separator and class keys do not, which is how both conversions tell
  // them apart; this rests on no cell containing it.
  key += kKeySeparator;
  key += classKey;
}

void countFrequencies(BayesTables& tables) {
  const Record& header = tables.weatherRecords.front();
  const std::size_t classColumn = header.size() - 1;
  std::string classKey;
  std::string key;
  for (std::size_t r = 1; r < tables.weatherRecords.size(); ++r) {
    const Record& record = tables.weatherRecords[r];
    makeClassKey(classKey, header[classColumn], record[classColumn]);
    for (std::size_t j = 0; j < classColumn; ++j) {
      makeAttributeKey(key, header[j], record[j], classKey);
      // operator[] enters a missing key with 0.0, so its first record brings it to 1.
      tables.probabilityTable[key] += 1.0;
    }
    tables.probabilityTable[classKey] += 1.0;
    tables.classValues[record[classColumn]] = 1;
  }
}

void convertToConditionals(ProbabilityTable& table) {
  for (auto& [key, value] : table) {
    const std::size_t bar = key.find(kKeySeparator);
    // Class keys keep their counts here, so the divisors stay intact whatever order the map is
    // walked in.
    if (bar == std::string::npos) continue;
    // The class key is the text after the separator; a key's class key always exists.
    const auto classEntry = table.find(std::string_view(key).substr(bar + 1));
    // With 3 records under Outlook=Sunny|Play=no and 5 under Play=no this gives 3/5 = 0.6.
    value = value / (classEntry != table.end() ? classEntry->second : 0.0);
  }
}

void convertToPriors(ProbabilityTable& table, double dataRecords) {
  for (auto& [key, value] : table) {
    // This must run after convertToConditionals: with Play=no already at 5/14, a count of 3 would
    // become 3 / (5/14) = 8.4 instead of 0.6.
    if (key.find(kKeySeparator) == std::string::npos) value = value / dataRecords;
  }
}

void printTable(const ProbabilityTable& table, const char* heading, std::ostream& out) {
  out << heading << std::endl;
  for (const auto& [key, value] : table) out << key << ':' << value << std::endl;
}

void printCountsAndConditionals(BayesTables& tables, std::ostream& out) {
  printTable(tables.probabilityTable, text::kCountsHeading, out);
  convertToConditionals(tables.probabilityTable);
}

void printProbabilities(BayesTables& tables, std::ostream& out) {
  // The header row is not a record, hence the minus one; with no data records the table is empty
  // and nothing is divided by 0.
  convertToPriors(tables.probabilityTable, static_cast<double>(tables.weatherRecords.size() - 1));
  printTable(tables.probabilityTable, text::kProbabilitiesHeading, out);
}

}  // namespace probtally
