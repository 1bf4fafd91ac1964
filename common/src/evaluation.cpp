// The accuracy line and the confusion matrix.
#include "common/evaluation.hpp"

#include <algorithm>

namespace common {

// Tallies predicted against actual classes in a square table of counts, then prints the accuracy
// and the table in aligned columns. Rows and columns share one index per class name, which
// classIndex looks up or hands out and add expects. Rows without a prediction stay outside the
// table but count as tested, so they lower the accuracy.
ConfusionMatrix::ConfusionMatrix(std::vector<std::string> names)
    : classes(std::move(names)), counts(classes.size(), std::vector<std::uint64_t>(classes.size(), 0)) {}

std::size_t ConfusionMatrix::classIndex(std::string_view name) {
  const auto found = std::find(classes.begin(), classes.end(), name);
  if (found != classes.end()) return static_cast<std::size_t>(found - classes.begin());
  classes.emplace_back(name);
  // The name is already in classes here, so old rows gain one column and the new row starts at
  // full width, keeping the table square: a third name gives 3 x 3 and index 2.
  for (std::vector<std::uint64_t>& row : counts) row.push_back(0);
  counts.emplace_back(classes.size(), 0);
  return classes.size() - 1;
}

// Both indexes must already belong to a class, since they go straight into counts.
void ConfusionMatrix::add(std::size_t actual, std::optional<std::size_t> predicted) {
  ++tested;
  if (predicted) {
    ++counts[actual][*predicted];
  } else {
    ++cannot;
  }
}

std::uint64_t ConfusionMatrix::correct() const {
  std::uint64_t right = 0;
  for (std::size_t c = 0; c < classes.size(); ++c) right += counts[c][c];
  return right;
}

void ConfusionMatrix::print(std::ostream& out) const {
  // No tested rows print as 0 instead of dividing by zero; 3 correct of 4 give 75.
  const double percent =
      tested == 0 ? 0.0 : 100.0 * static_cast<double>(correct()) / static_cast<double>(tested);
  out << "accuracy: " << correct() << " of " << tested << " test rows (" << percent << " %)\n"
      << "cannot classify: " << cannot << '\n'
      << "confusion matrix (rows: actual class, columns: predicted class):\n";
  // Column 0 holds the actual class names; column c + 1 the counts predicted as class c.
  std::vector<std::vector<std::string>> cells(classes.size() + 1,
                                              std::vector<std::string>(classes.size() + 1));
  for (std::size_t c = 0; c < classes.size(); ++c) {
    cells[0][c + 1] = classes[c];
    cells[c + 1][0] = classes[c];
    for (std::size_t p = 0; p < classes.size(); ++p) cells[c + 1][p + 1] = std::to_string(counts[c][p]);
  }
  std::vector<std::size_t> widths(classes.size() + 1, 0);
  for (const auto& row : cells) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  for (const auto& row : cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      // The width is the column's longest cell in bytes, so this subtraction cannot wrap below
      // zero.
      const std::string pad(widths[c] - row[c].size(), ' ');
      line += c == 0 ? row[c] + pad : pad + row[c];  // names to the left, counts to the right
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

}  // namespace common
