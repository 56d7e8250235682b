#pragma once

#include "cli/output_file.h"
#include "csv/csv_reader.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pairfield {

// An OutputFile into a temporary file, and what was written to it.
class CapturedOutput {
public:
    CapturedOutput() : file_(std::tmpfile(), std::fclose), out_(fileno(file_.get()), "the test's file") {}

    OutputFile& File() { return out_; }

    std::string Text() const
    {
        std::rewind(file_.get());
        std::string text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_.get())) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    OutputFile out_;
};

// The values of CSV as the command writes it, a row a record, the header first.
inline std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::istringstream in(text);
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    if (!reader.ReadHeader(record))
        return rows;
    reader.ExpectColumns(record.FieldCount(), std::vector<bool>(record.FieldCount(), false));
    do {
        std::vector<std::string> values;
        for (std::size_t k = 0; k < record.FieldCount(); ++k)
            values.push_back(record.Value(k));
        rows.push_back(values);
    } while (reader.Next(record));
    return rows;
}

} // namespace pairfield
