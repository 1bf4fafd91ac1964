// The report of naive Bayes on a learner's table, in the weather file's layout: the table echoed,
// the counts and the probabilities under their keys, a line per row classified.
#pragma once

#include <iosfwd>
#include <string_view>

#include "common/evaluation.hpp"
#include "common/steps.hpp"
#include "common/table.hpp"
#include "table_model.hpp"

namespace probtally {

/// Writes "读取原始数据如下:", then the table as CSV lines: the column names, then every row (a cell
/// in double quotes where it holds a comma, a quote or a line end, or is a `?` that is no missing
/// value).
void printTableEcho(const common::Table& table, std::ostream& out);

/// Writes "统计过程如下:" with the count under every key, then "计算概率过程如下:" with the
/// probability, keys in byte order: each class (T=c), each attribute value with each class it occurs
/// with (Aj=v|T=c; with --laplace with every class), and in the counts only each attribute's
/// missing values with each class (Aj=?|T=c).
void printModelTables(const TableModel& model, std::ostream& out);

/// Writes `heading`, then for every row of `rows` (the cells of `table` coded by `layout`) its line:
/// the attribute cells, each class's product in byte order of the names, the class chosen; with
/// `steps` on, the products factor by factor before it ("record N" or "test row N", as `rowName`
/// says). Counts each row whose class is known in `matrix`.
void classifyTableRows(const TableModel& model, const common::Table& table, const TableLayout& layout,
                       const CodedRows& rows, std::string_view heading, std::string_view rowName,
                       common::ConfusionMatrix& matrix, std::ostream& out, const common::Steps& steps);

}  // namespace probtally
