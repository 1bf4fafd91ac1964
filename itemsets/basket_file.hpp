// Reading a file of shopping baskets into the transaction table: one basket a line, or an ARFF
// table whose rows are the baskets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "transaction_table.hpp"

namespace itemsets {

/// Reads the baskets of `path` into `baskets`, one transaction per basket in the file's order.
///
/// A basket file holds one basket a line (LF or CR LF; a UTF-8 byte-order mark at the start is
/// dropped); an empty line is an empty basket. A line that holds a comma is a row of comma-separated
/// cells, each cell an item; a line without one has its items separated by blanks. An item in double
/// quotes may hold commas and blanks, and "" stands for a quote in it; it must end on its line.
/// Blanks around an item are not part of it; an empty cell is no item. An item twice in a basket
/// is held twice, as in the dialogue.
///
/// An ARFF file (its name ends in .arff, or its first line that says anything is @relation) is read
/// as common::readTable reads it, and each row is a basket: an attribute whose one value is t, y,
/// yes (in any case) or 1 (a flag) gives the item NAME where that value stands; any other nominal
/// attribute gives NAME=VALUE for each value that is not missing. A numeric or string attribute
/// that is no flag is refused.
///
/// The text is taken as common takes a data file (common::dataFileText) and held as GBK.
/// Throws common::TableError, one line naming the file and the line, for a file that cannot be
/// read or used; `baskets` is then of no use.
void readBaskets(const std::filesystem::path& path, TransactionTable& baskets);

/// The same on the file's bytes: `name` names the file in messages and tells an ARFF file by its
/// extension.
void parseBaskets(std::string bytes, std::string_view name, TransactionTable& baskets);

}  // namespace itemsets
