/*
 * Reads and writes comma-separated records in standard quoting; a record starts at the stream's
 * current position and takes further lines only while a quote is open.
 */
#include "cli/csv_format.h"

namespace pairfield {

bool ReadCsvRecord(std::istream& in, CsvRecord& record)
{
    // One empty field is there from the start, so fields.back() is valid and a blank line yields a
    // record with a single empty field.
    record.fields.assign(1, std::string());
    record.unterminatedQuote = false;
    std::string line;
    if (!std::getline(in, line))
        return false;
    bool quoted = false;
    for (;;) {
        // CR LF ends a line as LF does, inside a quoted field too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            std::string& field = record.fields.back();
            if (quoted) {
                if (c != '"')
                    field += c;
                else if (i + 1 < line.size() && line[i + 1] == '"')
                    field += line[++i];
                else
                    quoted = false;
            } else if (c == '"') {
                // A quote opens quoting in mid-field too: ab"c,d" is read as the one field abc,d.
                quoted = true;
            } else if (c == ',') {
                record.fields.emplace_back();
            } else {
                field += c;
            }
        }
        if (!quoted)
            return true;
        // The line break belongs to the quoted field; it goes on with the next line.
        if (!std::getline(in, line)) {
            // The text gathered so far is still returned as a record; the flag alone tells it from
            // a complete one.
            record.unterminatedQuote = true;
            return true;
        }
        record.fields.back() += '\n';
    }
}

std::string CsvField(std::string_view text)
{
    // Text without any of these four characters reads back unchanged without quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    quoted += '"';
    return quoted;
}

} // namespace pairfield
