// Choosing the columns, coding the cells, counting the training rows and classifying a row.
#include "table_model.hpp"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace probtally {

namespace {

/// The column's values in order of first appearance, missing cells left out.
CodedColumn codeColumn(const common::Table& table, std::size_t column) {
  // The table's own numbering of the values is only an intermediate here. Rows are renumbered
  // below by the order in which their values turn up, so rows with indexes 2, 0, 2 get the codes
  // 0, 1, 0.
  const common::NominalColumn nominal = table.nominal(column);
  CodedColumn coded;
  coded.rows.resize(table.rowCount());
  std::vector<std::uint32_t> codeOf(nominal.values.size(), kMissingCode);  // the reader's index -> ours
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    if (table.isMissing(row, column)) {
      coded.rows[row] = kMissingCode;
      continue;
    }
    // A reference into `codeOf`, so the code assigned below is remembered for later rows holding
    // the same value.
    std::uint32_t& code = codeOf[nominal.rows[row]];
    if (code == kMissingCode) {
      code = static_cast<std::uint32_t>(coded.values.size());
      coded.values.push_back(nominal.values[nominal.rows[row]]);
    }
    coded.rows[row] = code;
  }
  return coded;
}

/// The column coded by `values` (another table's): a value they lack is kUnseenCode.
CodedColumn codeColumnAs(const common::Table& table, std::size_t column,
                         const std::vector<std::string>& values) {
  const common::NominalColumn nominal = table.nominal(column);
  // The keys are views into the strings of `values`, so that vector must stay unchanged while the
  // map is in use.
  std::unordered_map<std::string_view, std::uint32_t> index;
  for (std::size_t v = 0; v < values.size(); ++v) index.emplace(values[v], static_cast<std::uint32_t>(v));
  // Strings are looked up once per distinct value, not once per row. Entries without a match keep
  // kUnseenCode.
  std::vector<std::uint32_t> codeOf(nominal.values.size(), kUnseenCode);
  for (std::size_t v = 0; v < nominal.values.size(); ++v) {
    if (const auto found = index.find(nominal.values[v]); found != index.end()) codeOf[v] = found->second;
  }
  CodedColumn coded;
  // The other table's values are taken over whole, even those no row here holds, so that a code
  // means the same in both tables.
  coded.values = values;
  coded.rows.resize(table.rowCount());
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    // Missing is tested first, so a missing cell never becomes kUnseenCode. The two differ later:
    // one is left out of the product, the other contributes a factor.
    coded.rows[row] = table.isMissing(row, column) ? kMissingCode : codeOf[nominal.rows[row]];
  }
  return coded;
}

/// Refuses a class column of fewer than two known classes.
void requireTwoKnownClasses(const common::Table& table, std::size_t classColumn, const CodedColumn& classes) {
  if (classes.values.size() >= 2) return;
  const bool anyMissing =
      std::find(classes.rows.begin(), classes.rows.end(), kMissingCode) != classes.rows.end();
  if (!anyMissing) common::requireTwoClasses(table, classColumn);  // its message, for one class
  const std::string& column = table.columns[classColumn].name;
  // The empty case has to come first, because the message after it calls `front()` on the values.
  if (classes.values.empty()) {
    throw common::TableError(table.name + ": every class in column " + column +
                             " is missing (?); a classifier needs two classes or more");
  }
  throw common::TableError(table.name + ": every row whose class is known has the class " +
                           classes.values.front() + " in column " + column +
                           "; a classifier needs two classes or more");
}

/// Drops the values that no counted row holds (only rows of a missing class do): they become
/// kUnseenCode, and the others keep their order.
void dropUncountedValues(TableModel& model, CodedRows& rows) {
  // Counts lie in runs of one entry per class for each value. A value whose run is all zero is
  // removed, and the later runs close up. Leaving it in would raise V(j) and so change every
  // smoothed probability of the attribute.
  const std::size_t classCount = model.classes.size();
  for (std::size_t j = 0; j < model.values.size(); ++j) {
    std::vector<std::string>& values = model.values[j];
    std::vector<std::uint64_t>& counts = model.counts[j];
    std::vector<std::uint32_t> codeOf(values.size(), kUnseenCode);
    std::uint32_t kept = 0;
    for (std::size_t v = 0; v < values.size(); ++v) {
      const auto first = counts.begin() + static_cast<std::ptrdiff_t>(v * classCount);
      if (std::all_of(first, first + static_cast<std::ptrdiff_t>(classCount),
                      [](std::uint64_t k) { return k == 0; }))
        continue;
      // With two classes and value 1 of three dropped, the counts of value 2 move from positions 4
      // and 5 to positions 2 and 3.
      std::copy(first, first + static_cast<std::ptrdiff_t>(classCount),
                counts.begin() + static_cast<std::ptrdiff_t>(kept * classCount));
      // The test avoids moving a string onto itself, which could lose its content.
      if (kept != v) values[kept] = std::move(values[v]);
      codeOf[v] = kept++;
    }
    if (kept == values.size()) continue;
    values.resize(kept);
    counts.resize(kept * classCount);
    // The coded rows carry their own copy of the values, which must follow the model's new
    // numbering.
    rows.attributes[j].values = values;
    for (std::uint32_t& code : rows.attributes[j].rows) {
      // The two marker codes are far beyond the end of `codeOf` and must not be used as indexes.
      if (code != kMissingCode && code != kUnseenCode) code = codeOf[code];
    }
  }
}

/// The priors and conditionals from the counts.
void makeProbabilities(TableModel& model) {
  const std::size_t classCount = model.classes.size();
  model.priors.resize(classCount);
  for (std::size_t c = 0; c < classCount; ++c) {
    // The divisor is not zero: trainModel has already refused a table with fewer than two known
    // classes, and each known class has at least one counted row.
    model.priors[c] = static_cast<double>(model.classRows[c]) / static_cast<double>(model.rows);
  }
  model.conditionals.resize(model.values.size());
  model.unseenConditionals.resize(model.values.size());
  for (std::size_t j = 0; j < model.values.size(); ++j) {
    // V(j) is read from the size of the value list, so any uncounted values must have been dropped
    // before this runs.
    const auto values = static_cast<std::uint64_t>(model.values[j].size());
    model.conditionals[j].resize(model.counts[j].size());
    model.unseenConditionals[j].resize(classCount);
    for (std::size_t c = 0; c < classCount; ++c) {
      const std::uint64_t known = model.classRows[c] - model.missing[j][c];  // n(j, c)
      for (std::size_t v = 0; v < model.values[j].size(); ++v) {
        const std::uint64_t k = model.counts[j][v * classCount + c];
        double& p = model.conditionals[j][v * classCount + c];
        if (model.laplace) {
          // With k = 2, n(j, c) = 4 and three values this is 3/7. Over all values of the attribute
          // the results add up to 1 for each class.
          p = static_cast<double>(k + 1) / static_cast<double>(known + values);
        } else {
          // When every row of the class lacks this attribute, the plain quotient would be 0/0, a
          // NaN that would spread into the products.
          p = known == 0 ? 0.0 : static_cast<double>(k) / static_cast<double>(known);
        }
      }
      // With n(j, c) = 4 and three values, an unseen value gets 1/8. The extra 1 also keeps the
      // divisor above zero for an attribute that has no known value at all.
      model.unseenConditionals[j][c] = model.laplace ? 1.0 / static_cast<double>(known + values + 1) : 0.0;
    }
  }
}

}  // namespace

TableLayout chooseColumns(const common::Table& table, std::optional<std::string_view> className,
                          std::optional<std::string_view> ignored) {
  TableLayout layout;
  // Without a class name the table must have at least one column, or the subtraction would wrap
  // around.
  layout.classColumn = className ? common::requireColumn(table, *className) : table.columnCount() - 1;
  std::vector<std::size_t> left;
  if (ignored) left = common::requireColumns(table, *ignored);
  // This check comes after the default is settled, so it also catches an ignored last column when
  // no class was named.
  if (std::find(left.begin(), left.end(), layout.classColumn) != left.end()) {
    throw common::TableError(table.name + ": " + table.columns[layout.classColumn].name +
                             " is the class column; --ignore cannot leave it out");
  }
  // The attribute list may end up empty; the products are then the priors alone.
  for (std::size_t column = 0; column < table.columnCount(); ++column) {
    if (column != layout.classColumn && std::find(left.begin(), left.end(), column) == left.end()) {
      layout.attributeColumns.push_back(column);
    }
  }
  return layout;
}

CodedRows codeTrainingRows(const common::Table& table, const TableLayout& layout) {
  CodedRows rows;
  rows.classes = codeColumn(table, layout.classColumn);
  // Position j in `attributes` belongs to position j in the layout. Training and classifying both
  // rely on this shared order.
  for (const std::size_t column : layout.attributeColumns)
    rows.attributes.push_back(codeColumn(table, column));
  return rows;
}

// The rows must have been coded with this same layout. The steps depend on their order: check the
// classes, count, drop uncounted values, then make the probabilities, which divide by the counts
// and use the final value lists.
TableModel trainModel(const common::Table& table, const TableLayout& layout, CodedRows& rows, bool laplace) {
  requireTwoKnownClasses(table, layout.classColumn, rows.classes);
  TableModel model;
  model.classTitle = table.columns[layout.classColumn].name;
  model.classes = rows.classes.values;
  model.laplace = laplace;
  const std::size_t classCount = model.classes.size();
  model.classesByName.resize(classCount);
  // Only indexes are sorted, so class codes stay valid. Classes first seen as "yes", "no" give the
  // order 1, 0.
  std::iota(model.classesByName.begin(), model.classesByName.end(), std::size_t{0});
  std::sort(model.classesByName.begin(), model.classesByName.end(),
            [&](std::size_t a, std::size_t b) { return model.classes[a] < model.classes[b]; });

  // Count each class, then each attribute value with each class; a row of a missing class counts
  // nowhere.
  const std::vector<std::uint32_t>& classOf = rows.classes.rows;
  model.classRows.assign(classCount, 0);
  for (const std::uint32_t c : classOf) {
    if (c == kMissingCode) continue;
    ++model.rows;
    ++model.classRows[c];
  }
  for (std::size_t j = 0; j < layout.attributeColumns.size(); ++j) {
    const CodedColumn& column = rows.attributes[j];
    model.attributeTitles.push_back(table.columns[layout.attributeColumns[j]].name);
    model.values.push_back(column.values);
    // Each attribute gets its own zeroed block, and the reference stays good because nothing more
    // is appended to the outer vector during this pass.
    std::vector<std::uint64_t>& counts = model.counts.emplace_back(column.values.size() * classCount, 0);
    std::vector<std::uint64_t>& missing = model.missing.emplace_back(classCount, 0);
    for (std::size_t row = 0; row < classOf.size(); ++row) {
      const std::uint32_t c = classOf[row];
      if (c == kMissingCode) continue;
      const std::uint32_t code = column.rows[row];
      if (code == kMissingCode) {
        ++missing[c];
      } else {
        // With two classes, value code 3 and class 1 land at index 3 * 2 + 1 = 7.
        ++counts[code * classCount + c];
      }
    }
  }
  // A value can have all-zero counts only if each row holding it lacks its class, so the pass is
  // skipped when every row was counted.
  if (model.rows < classOf.size()) dropUncountedValues(model, rows);
  makeProbabilities(model);
  return model;
}

// Columns are found by name and listed in the model's attribute order, so a test table may order
// them differently or hold others, which are not used.
TableLayout matchColumns(const common::Table& test, const TableModel& model) {
  TableLayout layout;
  layout.classColumn = common::requireColumn(test, model.classTitle);
  for (const std::string& title : model.attributeTitles) {
    layout.attributeColumns.push_back(common::requireColumn(test, title));
  }
  return layout;
}

CodedRows codeTestRows(const common::Table& test, const TableLayout& layout, const TableModel& model) {
  CodedRows rows;
  // A class the training lacked still leaves the row classifiable, since the class code plays no
  // part in the product.
  rows.classes = codeColumnAs(test, layout.classColumn, model.classes);
  for (std::size_t j = 0; j < layout.attributeColumns.size(); ++j) {
    rows.attributes.push_back(codeColumnAs(test, layout.attributeColumns[j], model.values[j]));
  }
  return rows;
}

std::optional<std::size_t> classifyRow(const TableModel& model, const CodedRows& rows, std::size_t row,
                                       std::vector<double>& products) {
  // Each class's product: its prior, then the conditional of each known value in attribute order.
  const std::size_t classCount = model.classes.size();
  // The caller's vector is reused from row to row; every entry is overwritten below.
  products.resize(classCount);
  for (std::size_t c = 0; c < classCount; ++c) {
    products[c] = 1.0;
    products[c] *= model.priors[c];
  }
  for (std::size_t j = 0; j < rows.attributes.size(); ++j) {
    const std::uint32_t code = rows.attributes[j].rows[row];
    // Skipping the attribute for all classes alike keeps their products comparable.
    if (code == kMissingCode) continue;
    // Both branches point at one run of per-class factors, so the loop below need not know which
    // it got. The marker is tested before the code is used as an offset.
    const double* conditionals = code == kUnseenCode ? model.unseenConditionals[j].data()
                                                     : model.conditionals[j].data() + code * classCount;
    for (std::size_t c = 0; c < classCount; ++c) products[c] *= conditionals[c];
  }

  // The strictly greatest product, classes tried in byte order of their names.
  std::optional<std::size_t> chosen;
  // Starting at zero with a strict comparison leaves `chosen` empty when all products are 0, and
  // lets the earlier name win a tie.
  double max = 0.0;
  for (const std::size_t c : model.classesByName) {
    if (products[c] > max) {
      chosen = c;
      max = products[c];
    }
  }
  return chosen;
}

std::string classKey(const TableModel& model, std::size_t c) {
  return model.classTitle + "=" + model.classes[c];
}

// The value comes as text, not as a code, so that "?" and cells unknown to the model can have keys
// too, as in "Outlook=?|Play=yes".
std::string attributeKey(const TableModel& model, std::size_t j, std::string_view value, std::size_t c) {
  return model.attributeTitles[j] + "=" + std::string(value) + "|" + classKey(model, c);
}

// Lists the same factors in the same order as classifyRow multiplies them, the prior first.
// `cells` must follow the attribute order of the coded rows.
std::vector<StepFactor> rowFactors(const TableModel& model, const CodedRows& rows, std::size_t row,
                                   std::size_t c, const std::vector<std::string_view>& cells) {
  std::vector<StepFactor> factors;
  factors.push_back(plainFactor(classKey(model, c), model.classRows[c], model.rows, model.priors[c]));
  const std::size_t classCount = model.classes.size();
  for (std::size_t j = 0; j < rows.attributes.size(); ++j) {
    const std::uint32_t code = rows.attributes[j].rows[row];
    StepFactor factor;
    if (code == kMissingCode) {
      factor.key = attributeKey(model, j, "?", c);
      // The missing value stays in the list, marked as left out, and gets no fraction.
      factor.leftOut = true;
      factors.push_back(std::move(factor));
      continue;
    }
    factor.unseen = code == kUnseenCode;
    // An unseen code is no index into the model's values, so the text is taken from the row's own
    // cell.
    factor.key =
        attributeKey(model, j, factor.unseen ? cells[j] : std::string_view(model.values[j][code]), c);
    const std::uint64_t known = model.classRows[c] - model.missing[j][c];
    const std::uint64_t count = factor.unseen ? 0 : model.counts[j][code * classCount + c];
    if (model.laplace) {
      const auto values = static_cast<std::uint64_t>(model.values[j].size());
      factor.smoothing = Smoothing{.count = count, .rows = known, .values = values};
      factor.numerator = count + 1;
      // Matches the divisor used in makeProbabilities: for an unseen value with n(j, c) = 4 and
      // three values the fraction is 1/8.
      factor.denominator = known + values + (factor.unseen ? 1 : 0);
    } else {
      factor.numerator = count;
      factor.denominator = known;
    }
    // Taken from the model, not divided again here, so it is the very number classifyRow uses,
    // including 0 where the denominator is 0.
    factor.value = model.conditional(j, code, c);
    // These fields are filled in only when some rows of the class lack the attribute, which is
    // when the factor's row count is below the class's own.
    if (model.missing[j][c] > 0) {
      factor.classRows = model.classRows[c];
      factor.attribute = model.attributeTitles[j];
      factor.classValue = model.classes[c];
    }
    factors.push_back(std::move(factor));
  }
  return factors;
}

}  // namespace probtally
