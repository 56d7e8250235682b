#pragma once

#include "csv/csv_reader.h"
#include "report/result_columns.h"

#include <string>
#include <vector>

namespace pairfield {

// Appends the values to a row, each after the dialect's separator: numbers at full precision
// with its decimal separator, numbers and words quoted where they have to be (a decimal comma
// where "," separates the fields).
void AppendCsvValues(std::string& row, const std::vector<ColumnValue>& values, const CsvDialect& dialect);

// Appends the names, each after the dialect's separator.
void AppendCsvNames(std::string& row, const std::vector<std::string>& names, const CsvDialect& dialect);

} // namespace pairfield
