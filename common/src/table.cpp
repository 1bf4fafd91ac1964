// Reading a learner's table: CSV (a header row of names, commas, cells in double quotes that may
// hold commas, doubled quotes and line ends) and ARFF (@relation, @attribute, @data, % comments,
// quoted names and values, ? for a missing value). The whole file is read, taken to GBK, and split
// into cells in place: a quoted cell is unquoted where it stands, so a cell is a span of the text.
#include "common/table.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>

#include "common/characters.hpp"
#include "common/encoding.hpp"
#include "common/files.hpp"
#include "common/run_state.hpp"
#include "common/text_mode.hpp"

namespace common {

namespace {

// Turns the bytes of a data file into a Table and answers questions about its columns. readTable
// loads a file and passes it to parseTable, which converts the text, picks the format, appends the
// padding and lets TableBuilder fill in the columns, row lines and cells. Cells are kept as
// offsets into the table's text, so that text must keep its bytes once the rows are read. nominal
// and numbers later turn one stored column into numbered values or doubles, and the require
// functions check what a caller asks for. Input that breaks a rule ends in a TableError.
constexpr std::size_t kPadding = 8;  // NUL bytes after the text, so a key's first word loads whole
// A span keeps its start and its length in 32 bits each, and the length shares its bits with the
// missing mark, so a text is held to 2^31 - 1 bytes.
constexpr std::size_t kLargestText = 0x7fffffff;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Strips blanks at both ends but a carriage return only at the back, where a CRLF line end leaves
// one. The result is a view into the same text.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// `bytes` as the programs' GBK text, as the text layer takes a data file (dataFileText); a character
// GBK cannot hold, or UTF-8 text that is no UTF-8, refuses the table, which is read whole or not at
// all.
std::string toGbk(std::string bytes, std::string_view name) {
  DataText data = dataFileText(std::move(bytes), name);
  const auto at = [&](std::uint64_t line) {
    return std::string(name) + ", line " + std::to_string(line) + ": ";
  };
  if (data.notUtf8)
    throw TableError(at(*data.notUtf8) + "bytes that are not UTF-8 in a file marked as UTF-8");
  if (data.cut)
    throw TableError(at(data.cut->line) + codePointName(data.cut->code) + " is a character GBK cannot hold");
  return std::move(data.text);
}

// The first word of a key, the bytes past its end zeroed: a key's hash and its quick comparison.
std::uint64_t headWord(const char* bytes, std::size_t length) {
  // An empty key at the very end of the text still loads eight bytes, all of them padding, so
  // kPadding may not be smaller than this word.
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);  // the text's padding makes these bytes readable
  // The mask clears bytes that belong to whatever follows the key: for 3 bytes it is 2^24 - 1,
  // which on a little-endian machine keeps the first three. From 8 bytes on it is skipped, since a
  // shift by 64 is undefined.
  if (length < sizeof word) word &= (std::uint64_t{1} << (8 * length)) - 1;
  return word;
}

// Distinct texts by their index, in order of first addition: an open-addressing table over spans
// of a text that outlives it. Its hash is seeded per run, so no input can aim at its probes.
class TextIndex {
 public:
  explicit TextIndex(std::size_t expected) {
    // The slot count stays a power of two so that `& (size - 1)` can wrap a probe, and it starts
    // at no less than twice the expected keys: 64 expected keys give 128 slots.
    std::size_t size = 16;
    while (size < 2 * expected) size *= 2;
    slots.assign(size, 0);
    // Drawn once per process and shared by all indexes. Slot positions differ from run to run, but
    // the indexes handed out do not, because they follow the order of addition.
    static const std::uint64_t seed = std::random_device{}() | 1u;
    multiplier = 0x9E3779B97F4A7C15u ^ (seed << 1);
    // Multiplying by an odd number modulo 2^64 is reversible, so two different words stay
    // different in that step.
    multiplier |= 1u;
  }

  /// The index of `key` (whose bytes are followed by readable padding), added when new.
  std::uint32_t indexOf(std::string_view key) {
    const std::uint64_t head = headWord(key.data(), key.size());
    std::size_t at = slot(head, key);
    // The walk ends at a match or at a free slot, and a free one exists because the table grows as
    // soon as more than half its slots are taken.
    for (;; at = (at + 1) & (slots.size() - 1)) {
      const std::uint32_t entry = slots[at];
      if (entry == 0) break;
      const Key& known = keys[entry - 1];
      if (known.head == head && same(known.text, key)) return entry - 1;
    }
    const auto index = static_cast<std::uint32_t>(keys.size());
    keys.push_back({key, head});
    slots[at] = index + 1;
    // With 16 slots the ninth key makes 18 > 16 and the table doubles to 32. The new key is
    // already in its slot by then, so grow() moves it along with the rest.
    if (2 * keys.size() > slots.size()) grow();
    return index;
  }

  /// The index of `key` when it was added.
  std::optional<std::uint32_t> find(std::string_view key) const {
    const std::uint64_t head = headWord(key.data(), key.size());
    // Follows the same path as indexOf, so reaching a free slot proves that the key was not added.
    // Keys are not removed, so no gap can open in that path.
    for (std::size_t at = slot(head, key);; at = (at + 1) & (slots.size() - 1)) {
      const std::uint32_t entry = slots[at];
      if (entry == 0) return std::nullopt;
      const Key& known = keys[entry - 1];
      if (known.head == head && same(known.text, key)) return entry - 1;
    }
  }

  std::size_t size() const { return keys.size(); }
  std::string_view key(std::size_t index) const { return keys[index].text; }

 private:
  struct Key {
    std::string_view text;
    std::uint64_t head;
  };

  // Keys whose first words are equal: the same when their sizes are, up to 8 bytes.
  static bool same(std::string_view known, std::string_view key) {
    // Relies on the caller having compared the heads, which hold all the bytes of a short key. The
    // size check is still needed: it tells "a" from "a" followed by a NUL, whose heads are equal.
    return known.size() == key.size() &&
           (key.size() <= sizeof(std::uint64_t) || std::memcmp(known.data(), key.data(), key.size()) == 0);
  }

  std::size_t slot(std::uint64_t head, std::string_view key) const {
    std::uint64_t hash = (head ^ key.size()) * multiplier;
    // Later words go through headWord too, so an 11-byte key adds one round for its last 3 bytes,
    // with the bytes behind them masked off.
    for (std::size_t i = sizeof head; i < key.size(); i += sizeof head) {
      hash = (hash ^ headWord(key.data() + i, key.size() - i)) * multiplier;
    }
    // Takes the upper half of the product, which the low bits of the word have influenced, before
    // wrapping it to the slot count.
    return static_cast<std::size_t>(hash >> 32) & (slots.size() - 1);
  }

  void grow() {
    // The doubled vector is swapped in first because slot() masks with the current slots.size().
    // The keys are known to differ, so each entry simply takes the next free slot, and entries
    // keep their numbers, so indexes handed out earlier stay valid.
    std::vector<std::uint32_t> old(slots.size() * 2, 0);
    old.swap(slots);
    for (std::uint32_t entry : old) {
      if (entry == 0) continue;
      const Key& known = keys[entry - 1];
      std::size_t at = slot(known.head, known.text);
      while (slots[at] != 0) at = (at + 1) & (slots.size() - 1);
      slots[at] = entry;
    }
  }

  std::vector<std::uint32_t> slots;  // 0: free; else the key's index + 1
  std::vector<Key> keys;
  std::uint64_t multiplier = 0;
};

}  // namespace

std::optional<double> cellNumber(std::string_view cell) {
  cell = trimmed(cell);
  // std::from_chars accepts no leading plus, so one is dropped here. A second sign is refused, or
  // "+-5" would be read as -5.
  if (!cell.empty() && cell.front() == '+') {
    cell.remove_prefix(1);
    if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be used up: "12px" stops at the p and is refused. An empty cell and
  // "1e999" come back with an error, while "inf" and "nan", which from_chars accepts, are caught
  // by isfinite.
  if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Fills a table's cells from its text; the one place that knows the layout of Table's storage.
class TableBuilder {
 public:
  // The text must already carry its padding, because n is found by taking kPadding off its size.
  // The builder holds references, so the table has to stay in place while it works.
  explicit TableBuilder(Table& table) : table(table), s(table.text), n(table.text.size() - kPadding) {}

  Table& table;
  std::string& s;  // the text, padded
  std::size_t n;   // its length without the padding

  std::string at(std::uint64_t line) const { return table.where(line) + ": "; }

  std::vector<Table::Span> row;  // the cells of the row being read

  // The missing mark goes into a bit of the length, so the cell's own text stays reachable;
  // spanText masks the bit off again.
  void addCell(std::size_t start, std::size_t length, bool missing) {
    row.push_back({static_cast<std::uint32_t>(start),
                   static_cast<std::uint32_t>(length) | (missing ? Table::kMissingBit : 0u)});
  }

  std::string_view spanText(Table::Span span) const {
    return std::string_view(s).substr(span.start, span.length & Table::kLengthMask);
  }

  // Checks the row just read, begun on `line` and ending at `consumed` of the text, and counts it.
  void checkRow(std::uint64_t line, std::size_t consumed) {
    // The code after this check uses a cell's position in the row to index columns and storage, so
    // a row of the wrong width must stop here.
    if (row.size() != table.columns.size()) {
      throw TableError(at(line) + std::to_string(table.columns.size()) + " values expected, " +
                       std::to_string(row.size()) + " found");
    }
    table.rowLines.push_back(static_cast<std::uint32_t>(line));
    if (table.rowLines.size() == kRowsBeforeReserving) reserveRows(consumed);
  }

  // Room for the rows that the text still holds, judged by the rows so far: growing a large table
  // by doubling would copy it over and over.
  static constexpr std::size_t kRowsBeforeReserving = 256;
  void reserveRows(std::size_t consumed) {
    // If the first 256 rows took 10,000 of 1,000,000 bytes, the share is 100 and room is made for
    // 256 * 100 * 1.05 + 16 = 26,896 rows. A wrong guess does no harm to the result, as the
    // vectors still grow on demand.
    const double share = static_cast<double>(n) / static_cast<double>(std::max<std::size_t>(consumed, 1));
    const auto rows = static_cast<std::size_t>(static_cast<double>(kRowsBeforeReserving) * share * 1.05) + 16;
    table.rowLines.reserve(rows);
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      if (isCoded(column)) {
        table.storage[column].codes.reserve(rows);
      } else {
        table.storage[column].spans.reserve(rows);
      }
    }
  }

  // Whether a column keeps declared indexes instead of spans: an ARFF nominal attribute.
  bool isCoded(std::size_t column) const {
    // The format is tested as well because CSV columns carry the nominal type while their rows are
    // read, yet keep spans.
    return table.format == TableFormat::kArff && table.columns[column].type == ColumnType::kNominal;
  }

  // ---- CSV

  void readCsv() {
    std::uint64_t line = 1;
    bool header = true;
    std::size_t i = 0;
    while (i < n) {
      // Empty lines are skipped even in a one-column table, so an empty cell there has to be
      // written as "" to count as a row.
      if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == n || s[i + 1] == '\n'))) {  // an empty line
        i += s[i] == '\r' && i + 1 < n ? 2 : 1;
        ++line;
        continue;
      }
      // Quoted cells can move `line` forward, so the line on which the row began is kept apart for
      // rowLines and the messages.
      const std::uint64_t rowLine = line;
      row.clear();
      for (std::size_t cell = 1;; ++cell) {
        // A quote opens a quoted cell only as the cell's very first character. After a blank it is
        // ordinary text, and plain cells keep their blanks.
        if (s[i] == '"') {
          i = readQuotedCsvCell(i, line, cell);
        } else {
          const std::size_t start = i;
          while (i < n && s[i] != ',' && s[i] != '\n') ++i;
          std::size_t end = i;
          // Drops the carriage return of a CRLF line end or one at the end of the text; elsewhere
          // in a cell it stays part of the value.
          if (end > start && s[end - 1] == '\r' && (i == n || s[i] == '\n')) --end;
          // A bare ? is missing, but an empty cell is not: it is a value of length 0, and as it is
          // no number it makes its column nominal.
          addCell(start, end - start, end - start == 1 && s[start] == '?');
        }
        if (i < n && s[i] == ',') {
          ++i;
          if (i == n || s[i] == '\n' || (s[i] == '\r' && (i + 1 == n || s[i + 1] == '\n'))) {
            addCell(i, 0, false);  // a comma at the line's end: an empty last cell
            break;
          }
          continue;
        }
        break;
      }
      // A quoted cell ends before the carriage return and a plain one has already run past it, so
      // it is stepped over here if it still lies ahead.
      if (i < n && s[i] == '\r') ++i;
      if (i < n && s[i] == '\n') {
        ++i;
        ++line;
      }
      if (header) {
        for (const Table::Span span : row) {
          // The nominal type is a placeholder: csvColumnType sets the real one once all rows have
          // been stored.
          table.columns.push_back(
              {.name = std::string(spanText(span)), .type = ColumnType::kNominal, .declaredValues = {}});
        }
        table.storage.resize(table.columns.size());
        header = false;
      } else {
        checkRow(rowLine, i);
        for (std::size_t column = 0; column < row.size(); ++column)
          table.storage[column].spans.push_back(row[column]);
      }
    }
    if (header) throw TableError(table.name + ": no header row (the first line names the columns)");
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      table.columns[column].type = csvColumnType(column);
    }
  }

  // Reads the quoted cell whose quote is at `i` and unquotes it in place; returns where it ends.
  std::size_t readQuotedCsvCell(std::size_t i, std::uint64_t& line, std::size_t cell) {
    const std::uint64_t opened = line;
    const std::size_t start = i;
    // Unquoting shortens the text, so the write position stays behind the read position. For
    // "a""b" with its opening quote at 0, the characters a, quote and b land at 0, 1 and 2, which
    // gives start 0 and length 3.
    std::size_t out = i;
    ++i;
    for (;;) {
      const void* found = std::memchr(s.data() + i, '"', n - i);
      if (found == nullptr)
        throw TableError(table.where(opened) + ", cell " + std::to_string(cell) +
                         ": a quoted cell is not closed");
      const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - s.data());
      // Line ends are counted before the move, since memmove may overwrite part of the bytes being
      // counted. `line` is the caller's own counter, so the rows after a cell of several lines are
      // still numbered correctly.
      line += static_cast<std::uint64_t>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                    s.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
      std::memmove(s.data() + out, s.data() + i, quote - i);
      out += quote - i;
      if (quote + 1 < n && s[quote + 1] == '"') {
        s[out++] = '"';
        i = quote + 2;
        continue;
      }
      i = quote + 1;
      break;
    }
    const bool endsCell =
        i == n || s[i] == ',' || s[i] == '\n' || (s[i] == '\r' && (i + 1 == n || s[i + 1] == '\n'));
    if (!endsCell) {
      throw TableError(table.where(line) + ", cell " + std::to_string(cell) +
                       ": text after the closing quote (a quote inside a quoted cell is written twice)");
    }
    // Quoting turns ? into ordinary text instead of a missing value. A quoted number still counts
    // as a number when the column type is judged.
    addCell(start, out - start, false);
    return i;
  }

  ColumnType csvColumnType(std::size_t column) const {
    bool any = false;
    // One cell that is not a number settles the matter, and missing cells do not count. A column
    // of 1, ?, 2.5 is numeric, while a column of nothing but ? is nominal.
    for (const Table::Span span : table.storage[column].spans) {
      if (span.length & Table::kMissingBit) continue;
      if (!cellNumber(spanText(span))) return ColumnType::kNominal;
      any = true;
    }
    return any ? ColumnType::kNumeric : ColumnType::kNominal;
  }

  // ---- ARFF

  // One line of the text: [start, end) without its line end.
  struct Line {
    std::size_t start, end;
  };

  // Moves `i` past the line end but leaves LF or CRLF out of the result; the last line may go
  // without one. False means the text is used up.
  bool nextLine(std::size_t& i, Line& lineOut) const {
    if (i >= n) return false;
    const void* found = std::memchr(s.data() + i, '\n', n - i);
    std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - s.data()) : n;
    lineOut = {i, end > i && s[end - 1] == '\r' ? end - 1 : end};
    i = found ? end + 1 : n;
    return true;
  }

  std::string_view view(Line line) const {
    return std::string_view(s).substr(line.start, line.end - line.start);
  }

  static bool skipped(std::string_view line) {
    const std::string_view text = trimmed(line);
    return text.empty() || text.front() == '%';
  }

  // Reads a quoted ARFF token starting at the quote at `i` (backslash escapes), unquoting it in
  // place; returns its span and moves `i` past the closing quote.
  std::pair<std::size_t, std::size_t> readQuoted(std::size_t& i, std::size_t end, std::uint64_t line) {
    const char quote = s[i];
    const std::size_t start = i;
    std::size_t out = i;
    // An escape takes its next character along, so an escaped quote does not end the token:
    // 'it\'s' becomes it's. After a backslash n, t and r turn into control characters, and other
    // characters stand for themselves.
    for (++i; i < end && s[i] != quote; ++i) {
      char c = s[i];
      if (c == '\\' && i + 1 < end) {
        c = s[++i];
        c = c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
      }
      s[out++] = c;
    }
    if (i == end) throw TableError(at(line) + "a quoted name or value is not closed on its line");
    ++i;
    return {start, out - start};
  }

  // A name or value at `i`: quoted, or up to a blank, a comma or one of `stops`.
  std::string readWord(std::size_t& i, std::size_t end, std::uint64_t line, std::string_view stops) {
    while (i < end && isBlank(s[i])) ++i;
    if (i < end && (s[i] == '\'' || s[i] == '"')) {
      const auto [start, length] = readQuoted(i, end, line);
      return s.substr(start, length);
    }
    // A blank ends a bare word, but a comma does so only where `stops` lists it: declared values
    // pass ",}", while the relation name passes nothing and may hold commas. Standing on a stop
    // gives an empty word, which readAttribute refuses.
    const std::size_t start = i;
    while (i < end && !isBlank(s[i]) && stops.find(s[i]) == std::string_view::npos) ++i;
    return s.substr(start, i - start);
  }

  void readArff() {
    std::size_t i = 0;
    std::uint64_t lineNumber = 0;
    Line line{};
    bool data = false;
    while (!data && nextLine(i, line)) {
      ++lineNumber;
      const std::string_view text = view(line);
      if (skipped(text)) continue;
      // skipped() has shown that the line holds more than blanks, so the search for the keyword's
      // start needs no end check.
      std::size_t at = line.start;
      while (isBlank(s[at])) ++at;
      std::size_t keywordEnd = at;
      while (keywordEnd < line.end && !isBlank(s[keywordEnd])) ++keywordEnd;
      const std::string_view keyword = std::string_view(s).substr(at, keywordEnd - at);
      if (equalsIgnoringCase(keyword, "@relation")) {
        std::size_t from = keywordEnd;
        table.relation = readWord(from, line.end, lineNumber, "");
      } else if (equalsIgnoringCase(keyword, "@attribute")) {
        readAttribute(keywordEnd, line.end, lineNumber);
      } else if (equalsIgnoringCase(keyword, "@data")) {
        // Ends the loop with `i` on the line after @data, where the row loop further down goes on
        // with the same line count.
        data = true;
      } else {
        throw TableError(this->at(lineNumber) + "@relation, @attribute or @data expected");
      }
    }
    if (!data)
      throw TableError(table.name +
                       ": no @data line (an ARFF file declares its attributes, then @data, then the rows)");
    if (table.columns.empty()) throw TableError(table.name + ": no @attribute before @data");
    table.storage.resize(table.columns.size());
    // Each nominal attribute's declared values, looked up in a padded copy of their own.
    std::vector<std::string> declaredText(table.columns.size());
    // Each column's text is complete, padding included, before its index takes views into it,
    // since appending could move the bytes. declaredText has its full size from the start for the
    // same reason.
    std::vector<TextIndex> declared;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      const std::vector<std::string>& values = table.columns[column].declaredValues;
      std::vector<std::size_t> starts;
      for (const std::string& value : values) {
        starts.push_back(declaredText[column].size());
        declaredText[column] += value;
      }
      declaredText[column].append(kPadding, '\0');
      // Columns without declared values get an empty index too, so that `declared` can be
      // addressed by column number.
      declared.emplace_back(values.size());
      for (std::size_t v = 0; v < values.size(); ++v) {
        // readAttribute refuses repeated values, so each value's index equals its position v, and
        // a stored code can be used directly on declaredValues.
        declared.back().indexOf(std::string_view(declaredText[column]).substr(starts[v], values[v].size()));
      }
    }
    while (nextLine(i, line)) {
      ++lineNumber;
      if (skipped(view(line))) continue;
      readArffRow(line, lineNumber, declared);
    }
  }

  void readAttribute(std::size_t i, std::size_t end, std::uint64_t line) {
    TableColumn column;
    // Stopping at the brace lets colour{red,green} do without a blank before its values.
    column.name = readWord(i, end, line, "{");
    while (i < end && isBlank(s[i])) ++i;
    if (column.name.empty() || i == end) throw TableError(at(line) + "@attribute needs a name and a type");
    if (s[i] == '{') {
      ++i;
      while (i < end && isBlank(s[i])) ++i;
      while (i < end && s[i] != '}') {
        std::string value = readWord(i, end, line, ",}");
        while (i < end && isBlank(s[i])) ++i;
        if (value.empty())
          throw TableError(at(line) + "attribute " + column.name + " declares an empty value");
        if (std::find(column.declaredValues.begin(), column.declaredValues.end(), value) !=
            column.declaredValues.end()) {
          throw TableError(at(line) + "attribute " + column.name + " declares " + value + " twice");
        }
        column.declaredValues.push_back(std::move(value));
        // The comma is optional, as a blank separates values too: {a b} declares two. Text behind
        // the closing brace is not read.
        if (i < end && s[i] == ',') ++i;
      }
      if (i == end)
        throw TableError(at(line) + "the values of attribute " + column.name + " are not closed by }");
      if (column.declaredValues.empty())
        throw TableError(at(line) + "attribute " + column.name + " declares no values");
      column.type = ColumnType::kNominal;
    } else {
      // One word is taken and the rest of the line is ignored, so a format written after date goes
      // unread and the values stay text.
      const std::string type = readWord(i, end, line, "");
      std::string lower;
      for (char c : type) lower += asciiLower(c);
      if (lower == "numeric" || lower == "real" || lower == "integer") {
        column.type = ColumnType::kNumeric;
      } else if (lower == "string" || lower == "date") {
        column.type = ColumnType::kString;
      } else {
        throw TableError(at(line) + "the type of attribute " + column.name +
                         " must be numeric, real, integer, string, date or {values}; found " + type);
      }
    }
    table.columns.push_back(std::move(column));
  }

  void readArffRow(Line line, std::uint64_t lineNumber, const std::vector<TextIndex>& declared) {
    std::size_t i = line.start;
    while (isBlank(s[i])) ++i;
    // This tests the row's first character, so a first value that really begins with a brace has
    // to be quoted.
    if (s[i] == '{')
      throw TableError(
          at(lineNumber) +
          "a sparse row ({index value, ...}) is not read; save the file with every value written");
    row.clear();
    for (;;) {
      while (i < line.end && isBlank(s[i])) ++i;
      // A quoted value keeps its blanks and may be a literal ?, while a bare one runs to the comma
      // and loses the blanks around it.
      if (i < line.end && (s[i] == '\'' || s[i] == '"')) {
        const auto [start, length] = readQuoted(i, line.end, lineNumber);
        addCell(start, length, false);
        while (i < line.end && isBlank(s[i])) ++i;
        if (i < line.end && s[i] != ',') throw TableError(at(lineNumber) + "text after a quoted value");
      } else {
        const std::size_t start = i;
        while (i < line.end && s[i] != ',') ++i;
        std::size_t end = i;
        while (end > start && isBlank(s[end - 1])) --end;
        addCell(start, end - start, end - start == 1 && s[start] == '?');
      }
      if (i == line.end) break;
      // After a comma at the line's end the next round adds an empty cell, so "1,2," counts as
      // three values.
      ++i;  // the comma
    }
    checkRow(lineNumber, line.end);
    // Each nominal value must be one its attribute declares: kept as its index.
    for (std::size_t column = 0; column < row.size(); ++column) {
      const Table::Span span = row[column];
      if (!isCoded(column)) {
        table.storage[column].spans.push_back(span);
        continue;
      }
      const TableColumn& attribute = table.columns[column];
      // A missing value gets the code one past the declared ones: with {red, green}, red is 0,
      // green is 1 and ? is 2. nominal() leaves room for that extra code.
      std::uint32_t code = static_cast<std::uint32_t>(attribute.declaredValues.size());  // missing
      if ((span.length & Table::kMissingBit) == 0) {
        // The match is exact, case included, so Red is refused where red is declared.
        const std::optional<std::uint32_t> found = declared[column].find(spanText(span));
        if (!found) {
          throw TableError(at(lineNumber) + "'" + std::string(spanText(span)) +
                           "' is not a value of attribute " + attribute.name + " " + declaredList(attribute));
        }
        code = *found;
      }
      table.storage[column].codes.push_back(code);
    }
  }

  static std::string declaredList(const TableColumn& attribute) {
    std::string list = "{";
    for (std::size_t v = 0; v < attribute.declaredValues.size(); ++v) {
      // Twelve values are listed at most, which keeps the message readable for an attribute that
      // declares hundreds.
      if (v == 12) {
        list += ", ...";
        break;
      }
      if (v > 0) list += ", ";
      list += attribute.declaredValues[v];
    }
    return list + "}";
  }
};

std::string Table::where(std::uint64_t line) const { return name + ", line " + std::to_string(line); }

// Names are compared exactly, case included, and the first of two columns with the same name is
// the one found.
std::optional<std::size_t> Table::find(std::string_view columnName) const {
  for (std::size_t column = 0; column < columns.size(); ++column) {
    if (columns[column].name == columnName) return column;
  }
  return std::nullopt;
}

NominalColumn Table::nominal(std::size_t column) const {
  NominalColumn result;
  result.rows.resize(rowCount());
  const Stored& stored = storage[column];
  if (!stored.codes.empty()) {
    // An ARFF nominal attribute: its declared indexes renumbered by first appearance.
    const std::vector<std::uint32_t>& codes = stored.codes;
    const std::vector<std::string>& declared = columns[column].declaredValues;
    // Holds one place for each declared value and one for missing; the largest number marks a code
    // not met yet. With red, green, blue declared and the rows blue, red, blue, the codes 2, 0, 2
    // become 0, 1, 0 and the values are blue, red.
    std::vector<std::uint32_t> renumbered(declared.size() + 1, std::numeric_limits<std::uint32_t>::max());
    for (std::size_t row = 0; row < codes.size(); ++row) {
      std::uint32_t& index = renumbered[codes[row]];
      if (index == std::numeric_limits<std::uint32_t>::max()) {
        index = static_cast<std::uint32_t>(result.values.size());
        // The extra code has no declared text, so missing cells form a value of their own, written
        // ?. Declared values that no row uses are left out.
        result.values.emplace_back(codes[row] < declared.size() ? declared[codes[row]] : std::string("?"));
      }
      result.rows[row] = index;
    }
    return result;
  }
  // Columns kept as spans are told apart by their text, so 1 and 1.0 are two values. A missing
  // cell still has its ? in the text and is numbered like any other.
  TextIndex index(64);
  for (std::size_t row = 0; row < rowCount(); ++row) {
    const Span span = stored.spans[row];
    result.rows[row] = index.indexOf(std::string_view(text).substr(span.start, span.length & kLengthMask));
  }
  result.values.reserve(index.size());
  for (std::size_t v = 0; v < index.size(); ++v) result.values.emplace_back(index.key(v));
  return result;
}

std::vector<double> Table::numbers(std::size_t column) const {
  std::vector<double> values(rowCount());
  for (std::size_t row = 0; row < rowCount(); ++row) {
    // Missing cells are tested first because cellNumber would refuse their ?. An empty cell is not
    // missing and ends in the error below.
    if (isMissing(row, column)) {
      values[row] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    const std::optional<double> value = cellNumber(cell(row, column));
    if (!value) {
      throw TableError(where(lineOf(row)) + ": " + std::string(cell(row, column)) + " in column " +
                       columns[column].name + " is not a number");
    }
    values[row] = *value;
  }
  return values;
}

// A name ending in .arff decides at once, whatever the bytes hold. Otherwise the first line that
// is neither blank nor a % comment decides, and no value comes back while that line may still be
// cut short, so a caller can ask again with more bytes.
std::optional<TableFormat> tableFormat(std::string_view bytes, std::string_view name, bool complete) {
  if (name.size() >= 5 && equalsIgnoringCase(name.substr(name.size() - 5), ".arff"))
    return TableFormat::kArff;
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t found = bytes.find('\n', i);
    if (found == std::string_view::npos && !complete) return std::nullopt;  // the line goes on
    const std::size_t end = std::min(found, bytes.size());
    const std::string_view line = trimmed(bytes.substr(i, end - i));
    i = end + 1;
    if (line.empty() || line.front() == '%') continue;
    // A blank or the line's end must follow the nine characters, so a CSV header that begins with
    // @relations is not taken for ARFF.
    const bool relation = line.size() >= 9 && equalsIgnoringCase(line.substr(0, 9), "@relation") &&
                          (line.size() == 9 || isBlank(line[9]));
    return relation ? TableFormat::kArff : TableFormat::kCsv;
  }
  if (!complete) return std::nullopt;
  return TableFormat::kCsv;
}

Table parseTable(std::string bytes, std::string_view name, std::size_t minColumns) {
  Table table;
  table.name = std::string(name);
  if (bytes.size() > kLargestText)
    throw TableError(table.name + ": larger than 2 GiB; a table is read whole");
  table.text = toGbk(std::move(bytes), name);
  // Conversion can change the length, so the limit is checked again on the text that the spans
  // will point into.
  if (table.text.size() > kLargestText)
    throw TableError(table.name + ": larger than 2 GiB; a table is read whole");

  // With `complete` true there is always an answer. The format is judged before the padding goes
  // on, so the NUL bytes do not count as text.
  const bool arff = tableFormat(table.text, name, true) == TableFormat::kArff;
  table.format = arff ? TableFormat::kArff : TableFormat::kCsv;
  table.text.append(kPadding, '\0');
  TableBuilder builder(table);
  if (arff) {
    builder.readArff();
  } else {
    builder.readCsv();
  }
  if (table.columns.size() < minColumns) {
    const std::size_t found = table.columns.size();
    throw TableError(table.name + ": " + std::to_string(found) + (found == 1 ? " column" : " columns") +
                     "; at least " + std::to_string(minColumns) + " are needed");
  }
  // requireTwoClasses reads row 0 without asking, so it depends on a table having at least one
  // row.
  if (table.rowCount() == 0) throw TableError(table.name + ": no rows below the column names");
  // Spans are offsets rather than pointers, so they stay right when the table moves to the caller.
  return table;
}

Table readTable(const std::filesystem::path& path, std::size_t minColumns) {
  const std::string name = pathText(path);
  std::error_code error;
  // On some systems opening a folder succeeds and the first read fails, so a folder is refused
  // beforehand with a clearer message.
  if (std::filesystem::is_directory(path, error)) throw TableError(name + ": a folder, not a table");
  std::filebuf file;
  // Cleared so that an old error is not reported as the cause. The C++ standard does not promise
  // that a stream buffer sets errno, which is why the messages have a fallback text.
  errno = 0;
  if (file.open(path, std::ios::in | std::ios::binary) == nullptr) {
    throw TableError(name + ": cannot open: " + (errno != 0 ? std::strerror(errno) : "no such file"));
  }
  // Something other than a regular file, such as a pipe, has no useful size and counts as 0. An
  // error or a size above the limit also passes 0 on, and the limit is then checked on the bytes
  // really read.
  const std::uintmax_t size =
      std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
  std::string bytes;
  if (!readRest(file, bytes, !error && size <= kLargestText ? static_cast<std::size_t>(size) : 0, kPadding)) {
    throw TableError(name + ": cannot read: " + (errno != 0 ? std::strerror(errno) : "read error"));
  }
  if (bytes.size() > kLargestText) throw TableError(name + ": larger than 2 GiB; a table is read whole");
  return parseTable(std::move(bytes), name, minColumns);
}

std::size_t requireColumn(const Table& table, std::string_view columnName) {
  if (const std::optional<std::size_t> column = table.find(columnName)) return *column;
  std::string names;
  for (const TableColumn& column : table.columns) names += (names.empty() ? "" : ", ") + column.name;
  throw TableError(table.name + ": no column " + std::string(columnName) + " (its columns: " + names + ")");
}

std::vector<std::size_t> requireColumns(const Table& table, std::string_view names) {
  std::vector<std::size_t> columns;
  // Running up to and including names.size() means that an empty list or a trailing comma asks for
  // a column with an empty name. Names are not trimmed, so "a, b" looks for " b".
  for (std::size_t from = 0; from <= names.size();) {
    const std::size_t comma = std::min(names.find(',', from), names.size());
    const std::size_t column = requireColumn(table, names.substr(from, comma - from));
    // A column named twice is kept once, at its first place: "b,a,b" gives the indexes of b and a.
    if (std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
    from = comma + 1;
  }
  return columns;
}

void requireTwoClasses(const Table& table, std::size_t classColumn) {
  const std::string_view first = table.cell(0, classColumn);
  // Stops at the first row that differs, so a table of mixed classes is usually settled after a
  // few rows and a table of one class is read to its end.
  for (std::size_t row = 1; row < table.rowCount(); ++row) {
    if (table.cell(row, classColumn) != first) return;
  }
  throw TableError(table.name + ": every row has the class " + std::string(first) + " in column " +
                   table.columns[classColumn].name + "; a classifier needs two classes or more");
}

}  // namespace common
