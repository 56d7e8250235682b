#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pairfield {

// Comma-separated values as spreadsheets write them: a field holding a comma, a quote or a
// line break is quoted, a quote inside doubled.

struct CsvRecord {
    std::vector<std::string> fields;
    bool unterminatedQuote = false; // the input ended inside a quoted field
};

// The next record, its line ending (LF or CR LF) removed; a quoted field may span lines.
// False at the end of the input.
bool ReadCsvRecord(std::istream& in, CsvRecord& record);

// The field as it must be written: quoted when it has to be, as it is otherwise.
std::string CsvField(std::string_view text);

} // namespace pairfield
