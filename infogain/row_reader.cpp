// Reading the training rows word by word, counting the lines the words stand on.
#include "row_reader.hpp"

#include <istream>
#include <locale>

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

}  // namespace infogain
