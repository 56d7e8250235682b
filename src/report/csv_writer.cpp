/*
 * Extends a CSV row by values or names. A separator goes in ahead of each, so the row must already
 * hold its first field, or it begins with an empty one.
 */
#include "report/csv_writer.h"

#include "report/number_texts.h"

namespace pairfield {

void AppendCsvValues(std::string& row, const std::vector<ColumnValue>& values, const CsvDialect& dialect)
{
    for (const ColumnValue& value : values) {
        row += dialect.separator;
        switch (value.kind) {
        // The separator is already written, so an empty value still keeps its column.
        case ColumnValue::Kind::Empty: break;
        case ColumnValue::Kind::Number:
            row += CsvText(FullPrecision(value.number, NumberStyle{dialect.decimalSeparator}), dialect.separator);
            break;
        case ColumnValue::Kind::WindowText:
        case ColumnValue::Kind::Text: row += CsvText(value.text, dialect.separator); break;
        }
    }
}

void AppendCsvNames(std::string& row, const std::vector<std::string>& names, const CsvDialect& dialect)
{
    for (const std::string& name : names) {
        row += dialect.separator;
        row += name;
    }
}

} // namespace pairfield
