// Reading the training rows, warning of names the tree builder cannot use, and listing each
// attribute's values.
#include "training_set.hpp"

#include <algorithm>
#include <istream>
#include <locale>
#include <ostream>
#include <set>

#include "texts.hpp"

namespace infogain {

namespace {

// Reads the next word as `in >> word` does (white space by the stream's locale), adding the line
// ends it skips to `line`. False, with the stream failed, when only white space is left.
bool readWord(std::istream& in, std::string& word, std::uint64_t& line) {
  using Traits = std::char_traits<char>;
  const std::istream::sentry ready(in, true);
  if (!ready) return false;
  const auto& ctype = std::use_facet<std::ctype<char>>(in.getloc());
  auto isSpace = [&ctype](Traits::int_type c) {
    return !Traits::eq_int_type(c, Traits::eof()) &&
           ctype.is(std::ctype_base::space, Traits::to_char_type(c));
  };
  std::streambuf& buffer = *in.rdbuf();

  // Skip white space; a CR, an LF or the pair CR LF ends one line.
  Traits::int_type previous = Traits::eof();
  Traits::int_type c = buffer.sgetc();
  for (; isSpace(c); previous = c, c = buffer.snextc()) {
    if (c == '\r' || (c == '\n' && previous != '\r')) ++line;
  }
  if (Traits::eq_int_type(c, Traits::eof())) {
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }

  // The word runs up to the next white space, which stays unread.
  word.clear();
  for (; !Traits::eq_int_type(c, Traits::eof()) && !isSpace(c); c = buffer.snextc()) {
    word.push_back(Traits::to_char_type(c));
  }
  if (Traits::eq_int_type(c, Traits::eof())) in.setstate(std::ios::eofbit);
  return true;
}

}  // namespace

TrainingSet readTrainingRows(std::istream& in) {
  TrainingSet set;
  std::uint64_t line = 1;
  std::string word;
  while (readWord(in, word, line) && word != kEndWord) {
    Row row;
    row[0] = word;
    int filled = 1;
    while (filled < kCellsPerRow && readWord(in, row[filled], line)) ++filled;
    if (filled < kCellsPerRow) break;  // the input ended inside this row
    set.trainingRows.push_back(std::move(row));
    set.classLines.push_back(line);
  }
  if (!set.trainingRows.empty()) set.columnNames = set.trainingRows.front();
  return set;
}

void warnOfUnknownNames(const TrainingSet& set, const std::vector<std::string>& attributes,
                        std::ostream& err) {
  if (set.trainingRows.empty()) return;
  const auto first = set.columnNames.begin() + kFirstAttributeColumn;
  const auto last = set.columnNames.begin() + kLastAttributeColumn + 1;
  for (const std::string& attribute : attributes) {
    if (std::find(first, last, attribute) == last) {
      err << text::fill(text::kMissingAttributeWarning, {attribute}) << std::endl;
    }
  }

  std::set<std::string_view> reported;
  for (std::size_t r = 1; r < set.trainingRows.size(); ++r) {
    const std::string& word = set.trainingRows[r][kClassColumn];
    if (word == kYes || word == kNo || !reported.insert(word).second) continue;
    const std::uint64_t line = r < set.classLines.size() ? set.classLines[r] : 0;
    err << text::fill(text::kUnknownClassWarning, {std::to_string(line), word}) << std::endl;
  }
}

void collectAttributeValues(TrainingSet& set) {
  const SampleTable& rows = set.trainingRows;
  for (int column = kFirstAttributeColumn; column <= kLastAttributeColumn; ++column) {
    ValueList values;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const std::string& cell = rows[r][column];
      if (std::find(values.begin(), values.end(), cell) == values.end()) values.push_back(cell);
    }
    set.attributeValues[rows.front()[column]] = std::move(values);
  }
}

const ValueList& valuesOfAttribute(const TrainingSet& set, const std::string& attribute) {
  static const ValueList kNone;
  const auto found = set.attributeValues.find(attribute);
  return found == set.attributeValues.end() ? kNone : found->second;
}

int columnOfAttribute(const TrainingSet& set, const std::string& name, std::ostream& err) {
  for (int column = 0; column < kCellsPerRow; ++column) {
    if (set.columnNames[column] == name) return column;
  }
  err << text::kAttributeNotFound << std::endl;
  return 0;
}

}  // namespace infogain
