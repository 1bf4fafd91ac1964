// The basket file reader: the bytes decided as common decides a data file's, then a basket per line
// (or per row of an ARFF table).
#include "basket_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "common/encoding.hpp"
#include "common/run_state.hpp"
#include "common/table.hpp"
#include "common/text_mode.hpp"
#include "word_reader.hpp"

namespace itemsets {

namespace {

// A basket file is read whole; its lines and items are counted in 32 bits.
constexpr std::size_t kLargestFile = 0x7fffffff;

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return lowered(a) == b; });
}

// The blanks around and between items: the white space that separates the dialogue's words.
bool isBlank(char c) { return separatesWords(c); }

// Whether the file is ARFF: by its name, or by its first line that is neither blank nor a comment.
bool isArff(std::string_view bytes, std::string_view name) {
  if (name.size() >= 5 && equalsIgnoringCase(name.substr(name.size() - 5), ".arff")) return true;
  if (bytes.starts_with(common::kUtf8ByteOrderMark)) bytes.remove_prefix(common::kUtf8ByteOrderMark.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() == '%') continue;
    return line.size() >= 9 && equalsIgnoringCase(line.substr(0, 9), "@relation") &&
           (line.size() == 9 || isBlank(line[9]));
  }
  return false;
}

// `bytes` as the programs' GBK text, decided as common decides a data file's; a character GBK
// cannot hold refuses the file, which is read whole or not at all.
std::string toGbk(std::string bytes, std::string_view name) {
  const bool marked = std::string_view(bytes).starts_with(common::kUtf8ByteOrderMark);
  if (marked) bytes.erase(0, common::kUtf8ByteOrderMark.size());
  const common::CharsetChoice choice =
      marked ? common::CharsetChoice{common::TextCharset::kUtf8, false}
             : common::chooseDataCharset(bytes, common::textMode(), common::runState().input);
  if (choice.alike) {
    std::ostream& err = common::fileErrorStream();
    if (!common::programName().empty()) err << common::programName() << ": ";
    err << common::alikeNote(name, choice.charset) << '\n';
    err.flush();
  }
  if (choice.charset != common::TextCharset::kUtf8) return bytes;
  std::string gbk;
  gbk.reserve(bytes.size());
  if (const std::optional<common::TextCut> cut = common::utf8LinesToGbk(bytes, gbk)) {
    throw common::TableError(std::string(name) + ", line " + std::to_string(cut->line) + ": " +
                             common::codePointName(cut->code) + " is a character GBK cannot hold");
  }
  return gbk;
}

// The plain basket file: a basket per line, its items split at commas or, without a comma, at blanks.
class BasketLines {
 public:
  BasketLines(std::string_view text, std::string_view name, TransactionTable& baskets)
      : text(text), name(name), baskets(baskets) {}

  void read() {
    for (std::size_t at = 0; at < text.size(); ++line) {
      const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
      const std::size_t end = found != nullptr
                                  ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                  : text.size();
      std::string_view one = text.substr(at, end - at);
      if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
      at = end + 1;
      if (line > kLargestFile) fail("more than 2147483647 baskets");
      baskets.startTransaction();
      if (one.find(',') != std::string_view::npos) {
        readCells(one);
      } else {
        readWords(one);
      }
    }
  }

 private:
  // Items separated by blanks; a quoted item may hold blanks.
  void readWords(std::string_view one) {
    for (std::size_t i = 0;;) {
      while (i < one.size() && isBlank(one[i])) ++i;
      if (i == one.size()) return;
      if (one[i] == '"') {
        i = readQuoted(one, i);
        if (i < one.size() && !isBlank(one[i])) textAfterQuote();
        continue;
      }
      const std::size_t start = i;
      while (i < one.size() && !isBlank(one[i])) ++i;
      add(one.substr(start, i - start));
    }
  }

  // Items separated by commas, blanks around them dropped; an empty cell is no item.
  void readCells(std::string_view one) {
    for (std::size_t i = 0;; ++i) {
      while (i < one.size() && isBlank(one[i])) ++i;
      if (i < one.size() && one[i] == '"') {
        i = readQuoted(one, i);
        while (i < one.size() && isBlank(one[i])) ++i;
        if (i < one.size() && one[i] != ',') textAfterQuote();
      } else {
        const std::size_t start = i;
        i = std::min(one.find(',', i), one.size());
        std::size_t end = i;
        while (end > start && isBlank(one[end - 1])) --end;
        if (end > start) add(one.substr(start, end - start));
      }
      if (i == one.size()) return;
    }
  }

  // The quoted item whose quote is at `i`, added unless empty; returns where it ends, after the
  // closing quote.
  std::size_t readQuoted(std::string_view one, std::size_t i) {
    const std::size_t start = i + 1;
    std::size_t close = one.find('"', start);
    if (close == std::string_view::npos) fail("a quoted item is not closed on its line");
    if (close + 1 == one.size() || one[close + 1] != '"') {
      add(one.substr(start, close - start));  // the usual case: no quote inside
      return close + 1;
    }
    quoted.clear();
    for (i = start;;) {
      if (close == std::string_view::npos) fail("a quoted item is not closed on its line");
      quoted.append(one.substr(i, close - i));
      if (close + 1 < one.size() && one[close + 1] == '"') {
        quoted += '"';
        i = close + 2;
        close = one.find('"', i);
        continue;
      }
      add(quoted);
      return close + 1;
    }
  }

  void add(std::string_view item) {
    if (!item.empty()) baskets.addItem(item);
  }

  [[noreturn]] void textAfterQuote() const {
    fail("text after the closing quote of an item (a quote inside a quoted item is written twice)");
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw common::TableError(std::string(name) + ", line " + std::to_string(line) + ": " + what);
  }

  std::string_view text;
  std::string_view name;
  TransactionTable& baskets;
  std::uint64_t line = 1;
  std::string quoted;  // a quoted item with quotes inside, unquoted
};

// How a column of an ARFF table gives items.
enum class ItemColumn { kFlag, kValues };

// A value that marks an item as present.
bool isPresent(std::string_view value) {
  return value == "1" || equalsIgnoringCase(value, "t") || equalsIgnoringCase(value, "y") ||
         equalsIgnoringCase(value, "yes");
}

// A flag (its one value marks presence), or a nominal attribute whose values are items; anything
// else is refused, naming the first row that shows why.
ItemColumn kindOf(const common::Table& table, std::size_t column) {
  const common::TableColumn& attribute = table.columns[column];
  if (attribute.type == common::ColumnType::kNominal) {
    const bool flag = attribute.declaredValues.size() == 1 && isPresent(attribute.declaredValues[0]);
    return flag ? ItemColumn::kFlag : ItemColumn::kValues;
  }
  const bool numeric = attribute.type == common::ColumnType::kNumeric;
  const std::vector<double> numbers = numeric ? table.numbers(column) : std::vector<double>();
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    if (table.isMissing(row, column)) continue;
    if (numeric ? numbers[row] == 1.0 : isPresent(table.cell(row, column))) continue;
    throw common::TableError(table.where(table.lineOf(row)) + ": attribute " + attribute.name + " is " +
                             (numeric ? "numeric" : "a string") + " and holds " +
                             std::string(table.cell(row, column)) +
                             "; a basket's items come from nominal attributes, or from flags (t, y, yes or 1 "
                             "where the item is, ? where it is not)");
  }
  return ItemColumn::kFlag;
}

void readArffBaskets(std::string bytes, std::string_view name, TransactionTable& baskets) {
  const common::Table table = common::parseTable(std::move(bytes), name);
  std::vector<ItemColumn> kinds;
  for (std::size_t column = 0; column < table.columnCount(); ++column) kinds.push_back(kindOf(table, column));
  std::string item;
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    baskets.startTransaction();
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
      if (table.isMissing(row, column)) continue;
      item = table.columns[column].name;
      if (kinds[column] == ItemColumn::kValues) (item += '=') += table.cell(row, column);
      baskets.addItem(item);
    }
  }
}

}  // namespace

std::string basketFileName(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return common::toGbkText(std::string(name.begin(), name.end()));
}

void parseBaskets(std::string bytes, std::string_view name, TransactionTable& baskets) {
  if (bytes.size() > kLargestFile) throw common::TableError(std::string(name) + ": larger than 2 GiB");
  if (isArff(bytes, name)) {
    readArffBaskets(std::move(bytes), name, baskets);
    return;
  }
  const std::string text = toGbk(std::move(bytes), name);
  BasketLines(text, name, baskets).read();
}

void readBaskets(const std::filesystem::path& path, TransactionTable& baskets) {
  const std::string name = basketFileName(path);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw common::TableError(name + ": a folder, not a file");
  std::filebuf file;
  errno = 0;
  if (file.open(path, std::ios::in | std::ios::binary) == nullptr) {
    throw common::TableError(name + ": cannot open: " + (errno != 0 ? std::strerror(errno) : "no such file"));
  }
  // Read whole, in pieces: a pipe or a FIFO has no size to ask for.
  std::string bytes;
  const std::uintmax_t size =
      std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
  if (!error && size <= kLargestFile) bytes.reserve(static_cast<std::size_t>(size));
  for (;;) {
    const std::size_t have = bytes.size();
    bytes.resize(std::max<std::size_t>(have + (1 << 16), bytes.capacity()));
    const std::streamsize got =
        file.sgetn(bytes.data() + have, static_cast<std::streamsize>(bytes.size() - have));
    bytes.resize(have + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    if (got <= 0) break;
    if (bytes.size() > kLargestFile) throw common::TableError(name + ": larger than 2 GiB");
  }
  parseBaskets(std::move(bytes), name, baskets);
}

}  // namespace itemsets
