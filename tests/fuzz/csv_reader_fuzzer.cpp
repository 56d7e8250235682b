// The CSV reader on any bytes: it ends, and every line after the header belongs to exactly one
// record, in order; a record that was read holds its lines' bytes exactly, and one that could
// not be read its first line's. A header is refused unread only for what no header has.
#include "csv/csv_reader.h"
#include "fuzz_check.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pairfield {

namespace {

// The ending is kept apart so that a record spanning lines can be rebuilt byte for byte.
struct Line {
    std::string text; // without its line ending
    std::string ending;
};

// Splits the input without the reader's help, as the reference it is checked against. "a\r\nb"
// gives "a" with "\r\n" and "b" with no ending; a final newline adds no empty line, and empty
// input gives no lines.
std::vector<Line> LinesOf(const std::string& input)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < input.size()) {
        const std::size_t end = input.find('\n', begin);
        Line line{input.substr(begin, end == std::string::npos ? std::string::npos : end - begin), ""};
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.ending = "\r\n";
        } else if (end != std::string::npos) {
            line.ending = "\n";
        }
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return lines;
}

std::string Joined(const CsvRecord& record, char separator)
{
    std::string text;
    for (std::size_t k = 0; k < record.FieldCount(); ++k)
        text += (k ? std::string(1, separator) : std::string()) + std::string(record.Raw(k));
    return text;
}

} // namespace

int FuzzCsvReader(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::istringstream in(input);
    CsvReader reader(in);
    CsvRecord record;
    if (!reader.ReadHeader(record))
        return 0;
    if (record.problem == CsvProblem::NulByte || record.problem == CsvProblem::NoSeparator) {
        // What cannot be a header is read no further: the first line that is not blank has a
        // NUL byte, or no separator in its first bytes.
        const std::size_t line = record.line - 1;
        const std::vector<Line> lines = LinesOf(input);
        FUZZ_CHECK(line < lines.size() && (lines[line].text.find('\0') != std::string::npos ||
                                           (lines[line].text.size() >= kSeparatorSearch &&
                                            lines[line].text.find_first_of(",;") >= kSeparatorSearch)),
                   "line %zu refused as a header", record.line);
        return 0;
    }
    const char separator = reader.Dialect().separator;
    // The first byte says which columns hold numbers.
    std::vector<bool> numeric(record.FieldCount());
    for (std::size_t k = 0; k < numeric.size(); ++k)
        numeric[k] = (data[0] >> (k % 8)) & 1;
    reader.ExpectColumns(record.FieldCount(), numeric);

    const std::vector<Line> lines = LinesOf(input);
    // Before the header: blank lines, a byte order mark, and once the declaration of the separator.
    bool declaration = reader.Dialect().declared;
    for (std::size_t before = 1; before < record.line; ++before) {
        std::string text = lines[before - 1].text;
        if (before == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.erase(0, 3);
        const bool declares = declaration && text == std::string("sep=") + separator;
        declaration = declaration && !declares;
        FUZZ_CHECK(text.empty() || declares, "line %zu before the header lost", before);
    }
    FUZZ_CHECK(!declaration, "no line declares the separator");
    std::size_t next = record.lastLine + 1; // the first line a record may begin on
    while (reader.Next(record)) {
        FUZZ_CHECK(record.line >= next && record.line <= record.lastLine && record.lastLine <= lines.size(),
                   "record of lines %zu to %zu after line %zu of %zu", record.line, record.lastLine, next,
                   lines.size());
        for (std::size_t skipped = next; skipped < record.line; ++skipped)
            FUZZ_CHECK(lines[skipped - 1].text.empty(), "line %zu lost", skipped);
        std::string text = lines[record.line - 1].text;
        if (!record.Unreadable())
            for (std::size_t k = record.line; k < record.lastLine; ++k)
                text += lines[k - 1].ending + lines[k].text;
        else
            FUZZ_CHECK(record.lastLine == record.line, "a record of lines %zu to %zu with an error", record.line,
                       record.lastLine);
        FUZZ_CHECK(Joined(record, separator) == text, "the bytes of lines %zu to %zu changed", record.line,
                   record.lastLine);
        next = record.lastLine + 1;
    }
    for (std::size_t rest = next; rest <= lines.size(); ++rest)
        FUZZ_CHECK(lines[rest - 1].text.empty(), "line %zu lost at the end", rest);
    return 0;
}

} // namespace pairfield

// libFuzzer calls this entry point by its C name, so it needs C linkage and stands outside the
// namespace.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return pairfield::FuzzCsvReader(data, size);
}
