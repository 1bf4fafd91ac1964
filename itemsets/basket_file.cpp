// The basket file reader: the bytes decided as common decides a data file's, then a basket per line
// (or per row of an ARFF table).
#include "basket_file.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "common/encoding.hpp"
#include "common/files.hpp"
#include "common/run_state.hpp"
#include "common/table.hpp"
#include "common/text_mode.hpp"
#include "word_reader.hpp"

namespace itemsets {

namespace {

// The largest basket file: its lines and items are counted in 32 bits.
constexpr std::size_t kLargestFile = 0x7fffffff;

// Readable bytes after a text, so that eight bytes can be loaded at any place in it (the scans stop
// at the text's end, whatever these bytes hold).
constexpr std::size_t kPadding = 8;

// The blanks around and between items: the white space that separates the dialogue's words.
bool isBlank(char c) { return separatesWords(c); }

// `bytes` as the programs' GBK text, taken as common takes a data file; a character GBK cannot hold
// refuses the file, which is read whole or not at all.
std::string toGbk(std::string bytes, std::string_view name) {
  common::DataText data = common::dataFileText(std::move(bytes), name);
  if (data.cut) {
    throw common::TableError(std::string(name) + ", line " + std::to_string(data.cut->line) + ": " +
                             common::codePointName(data.cut->code) + " is a character GBK cannot hold");
  }
  return std::move(data.text);
}

// A bit in the top of each byte of `bytes` that is a comma (exact for the lowest).
std::uint64_t commaBytes(std::uint64_t bytes) {
  const std::uint64_t x = bytes ^ 0x2C2C2C2C2C2C2C2Cu;
  return (x - 0x0101010101010101u) & ~x & 0x8080808080808080u;
}

// The plain basket file: a basket per line, its items split at commas or, without a comma, at
// blanks. It may come in pieces; each piece is followed by kPadding readable bytes, so that items
// are found eight bytes at a time.
class BasketLines {
 public:
  BasketLines(std::string_view name, TransactionTable& baskets) : name(name), baskets(baskets) {}

  /// Reads the whole lines of `text`, and its last line too when `last`; returns how many bytes
  /// that took (the rest begins a line that the next piece ends).
  std::size_t read(std::string_view text, bool last) {
    std::size_t at = 0;
    while (at < text.size()) {
      const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
      if (found == nullptr && !last) break;
      const std::size_t end = found != nullptr
                                  ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                  : text.size();
      std::string_view one = text.substr(at, end - at);
      if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
      at = std::min(end + 1, text.size());
      if (line > kLargestFile) fail("more than 2147483647 baskets");
      baskets.startTransaction();
      readLine(one, one.find(',') != std::string_view::npos);
      ++line;
    }
    return at;
  }

 private:
  // The items of one line: separated by commas when `cells` (blanks around them dropped, an empty
  // cell no item), else by blanks; a quoted item may hold commas and blanks. One place adds them,
  // so that the table's lookup is made in line.
  void readLine(std::string_view one, bool cells) {
    const char* p = one.data();
    const char* const end = p + one.size();
    while (true) {
      while (p < end && isBlank(*p)) ++p;
      if (p == end) return;
      std::string_view item;
      std::uint64_t head = 0;
      if (*p == '"') {
        item = readQuoted(one, p);
        head = headOf(item);
        while (cells && p < end && isBlank(*p)) ++p;
        if (p < end && (cells ? *p != ',' : !isBlank(*p))) textAfterQuote();
      } else {
        const char* const start = p;
        p = cells ? cellEnd(p, end) : wordEnd(p, end);
        const char* last = p;
        while (cells && last > start && isBlank(last[-1])) --last;
        item = std::string_view(start, static_cast<std::size_t>(last - start));
        head = headOfBytes(eightAt(start), item.size());
      }
      if (!item.empty()) baskets.addItem(item, head);
      if (cells) {
        if (p == end) return;
        ++p;  // the comma
      }
    }
  }

  // The first blank at or after `p`, or `end`, the line's end.
  static const char* wordEnd(const char* p, const char* end) {
    while (true) {
      const std::uint64_t low = lowBytes(eightAt(p));
      if (low == 0) {
        p += 8;
        if (p >= end) return end;
        continue;
      }
      const char* const flagged = p + std::countr_zero(low) / 8;
      if (flagged >= end) return end;
      if (isBlank(*flagged)) return flagged;
      p = flagged + 1;  // a control byte that is no blank belongs to the item
    }
  }

  // The first comma at or after `p`, or `end`, the line's end.
  static const char* cellEnd(const char* p, const char* end) {
    while (p < end) {
      const std::uint64_t commas = commaBytes(eightAt(p));
      if (commas != 0) return std::min(end, p + std::countr_zero(commas) / 8);
      p += 8;
    }
    return end;
  }

  // The quoted item whose quote is at `p`, unquoted; `p` moves past its closing quote. The view
  // lies in the line, or in `quoted` when the item holds a doubled quote.
  std::string_view readQuoted(std::string_view one, const char*& p) {
    const std::size_t start = static_cast<std::size_t>(p - one.data()) + 1;
    std::size_t close = one.find('"', start);
    if (close == std::string_view::npos) fail("a quoted item is not closed on its line");
    if (close + 1 == one.size() || one[close + 1] != '"') {
      p = one.data() + close + 1;  // the usual case: no quote inside
      return one.substr(start, close - start);
    }
    quoted.clear();
    for (std::size_t from = start;;) {
      if (close == std::string_view::npos) fail("a quoted item is not closed on its line");
      quoted.append(one.substr(from, close - from));
      if (close + 1 < one.size() && one[close + 1] == '"') {
        quoted += '"';
        from = close + 2;
        close = one.find('"', from);
        continue;
      }
      p = one.data() + close + 1;
      return quoted;
    }
  }

  [[noreturn]] void textAfterQuote() const {
    fail("text after the closing quote of an item (a quote inside a quoted item is written twice)");
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw common::TableError(std::string(name) + ", line " + std::to_string(line) + ": " + what);
  }

  std::string_view name;
  TransactionTable& baskets;
  std::uint64_t line = 1;
  std::string quoted;  // a quoted item with quotes inside, unquoted
};

// How a column of an ARFF table gives items.
enum class ItemColumn { kFlag, kValues };

// A value that marks an item as present.
bool isPresent(std::string_view value) {
  return value == "1" || common::equalsIgnoringCase(value, "t") || common::equalsIgnoringCase(value, "y") ||
         common::equalsIgnoringCase(value, "yes");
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
  const common::Table table = common::parseTable(std::move(bytes), name, 1);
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

void parseBaskets(std::string bytes, std::string_view name, TransactionTable& baskets) {
  if (bytes.size() > kLargestFile) throw common::TableError(std::string(name) + ": larger than 2 GiB");
  if (common::tableFormat(bytes, name, true) == common::TableFormat::kArff) {
    readArffBaskets(std::move(bytes), name, baskets);
    return;
  }
  std::string text = toGbk(std::move(bytes), name);
  const std::size_t size = text.size();
  text.append(kPadding, '\n');
  // Room for every line, and for as many items as the text could hold (each takes a byte and a
  // separator): pages beyond those used are never touched.
  baskets.reserve(static_cast<std::size_t>(std::count(text.begin(), text.begin() + size, '\n')) + 1,
                  size / 2 + 1);
  BasketLines(name, baskets).read(std::string_view(text.data(), size), true);
}

void readBaskets(const std::filesystem::path& path, TransactionTable& baskets) {
  const std::string name = common::pathText(path);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw common::TableError(name + ": a folder, not a file");
  std::filebuf file;
  errno = 0;
  if (file.open(path, std::ios::in | std::ios::binary) == nullptr) {
    throw common::TableError(name + ": cannot open: " + (errno != 0 ? std::strerror(errno) : "no such file"));
  }
  const std::uintmax_t size =
      std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
  const bool sized = !error && size > 0 && size <= kLargestFile;

  // Fills `bytes` from `have` on, as far as its size less the padding; false at the end of the file
  // (sgetn reads all it can, so a short read is the end; a pipe or a FIFO has no size to ask for).
  std::size_t read = 0;
  const auto fill = [&](std::string& bytes, std::size_t& have) {
    const std::size_t room = bytes.size() - kPadding - have;
    std::streamsize got = 0;
    try {
      errno = 0;
      got = file.sgetn(bytes.data() + have, static_cast<std::streamsize>(room));
    } catch (const std::ios_base::failure&) {  // a read error: the file stops the run as it is
      throw common::TableError(name + ": cannot read: " + (errno != 0 ? std::strerror(errno) : "read error"));
    }
    have += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    read += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    if (read > kLargestFile) throw common::TableError(name + ": larger than 2 GiB");
    return got == static_cast<std::streamsize>(room);
  };

  // The first piece tells how the file is read: a plain file of GBK mode piece by piece, so that
  // memory stays small whatever its size; anything that needs the whole text (a byte-order mark,
  // UTF-8 mode, an ARFF table) whole.
  constexpr std::size_t kPiece = 1 << 20;
  std::string piece(kPiece + kPadding, '\0');
  std::size_t held = 0;
  bool more = fill(piece, held);
  const std::string_view start(piece.data(), held);
  // ARFF, or not known yet: read whole.
  const std::optional<common::TableFormat> format = common::tableFormat(start, name, !more);
  if (!common::takesDataAsGbk(common::textMode(), common::runState().input) ||
      start.starts_with(common::kUtf8ByteOrderMark) || format != common::TableFormat::kCsv) {
    std::string bytes(piece.data(), held);
    while (more) {
      bytes.resize(std::max<std::size_t>(bytes.size() * 2, kPiece) + kPadding);
      more = fill(bytes, held);
      bytes.resize(held + kPadding);
    }
    bytes.resize(held);
    parseBaskets(std::move(bytes), name, baskets);
    return;
  }

  // Room for the lines and items, estimated from the first piece (the pages beyond those used are
  // never touched): the items as many as the file could hold, the lines as the first piece has them.
  if (sized) {
    const auto lines = static_cast<std::size_t>(std::count(start.begin(), start.end(), '\n'));
    baskets.reserve(static_cast<std::size_t>(static_cast<double>(lines + 1) * static_cast<double>(size) /
                                             static_cast<double>(held) * 1.25) +
                        16,
                    static_cast<std::size_t>(size) / 2 + 1);
  }
  BasketLines lines(name, baskets);
  while (true) {
    const std::size_t used = lines.read(std::string_view(piece.data(), held), !more);
    if (!more) return;
    // The line the piece ends in moves to the front and the rest of it is read after it; a line
    // longer than the piece makes the piece grow.
    std::memmove(piece.data(), piece.data() + used, held - used);
    held -= used;
    if (piece.size() - kPadding - held < kPiece / 2) piece.resize(2 * (piece.size() - kPadding) + kPadding);
    more = fill(piece, held);
  }
}

}  // namespace itemsets
