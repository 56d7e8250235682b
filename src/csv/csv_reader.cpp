#include "csv/csv_reader.h"

#include <algorithm>

namespace pairfield {

namespace {

// The column, counted in characters from 1, of byte offsets of one line taken in order: the
// characters are counted from the offset asked before, so that a line of many fields costs
// one pass. Continuation bytes of UTF-8 do not count.
class Columns {
public:
    explicit Columns(const std::string& text) : text_(&text) {}

    std::size_t At(std::size_t offset)
    {
        for (; counted_ < offset && counted_ < text_->size(); ++counted_)
            characters_ += (static_cast<unsigned char>((*text_)[counted_]) & 0xC0) != 0x80;
        return characters_ + 1;
    }

private:
    const std::string* text_;
    std::size_t counted_ = 0;
    std::size_t characters_ = 0;
};

// The line split at every separator, quotes taken as they stand: how a line whose quotes
// cannot be read is shown.
std::vector<CsvField> Literal(const std::string& line, char separator)
{
    std::vector<CsvField> fields;
    Columns columns(line);
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = line.find(separator, begin);
        const std::string text = line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        fields.push_back({text, text, columns.At(begin), false});
        if (end == std::string::npos)
            return fields;
        begin = end + 1;
    }
}

// How many fields a line has with this separator, quotes respected within the line.
std::size_t FieldCount(const std::string& line, char separator)
{
    std::size_t count = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            ++count;
    }
    return count;
}

} // namespace

std::size_t CsvRecord::FirstLineOf(std::size_t k) const
{
    std::size_t number = line;
    for (std::size_t before = 0; before < k; ++before)
        number += static_cast<std::size_t>(std::count(fields[before].raw.begin(), fields[before].raw.end(), '\n'));
    return number;
}

std::size_t CsvRecord::LastLineOf(std::size_t k) const
{
    return FirstLineOf(k) + static_cast<std::size_t>(std::count(fields[k].raw.begin(), fields[k].raw.end(), '\n'));
}

CsvReader::CsvReader(std::istream& in) : in_(in) {}

bool CsvReader::NextLine(Line& line)
{
    if (!pending_.empty()) {
        line = std::move(pending_.front());
        pending_.pop_front();
        return true;
    }
    if (!std::getline(in_, line.text))
        return false;
    line.number = ++lineNumber_;
    line.crlf = !line.text.empty() && line.text.back() == '\r';
    if (line.crlf)
        line.text.pop_back();
    return true;
}

bool CsvReader::ReadHeader(CsvRecord& header)
{
    // The byte order mark is the file's first bytes; blank lines before the header are none.
    Line line;
    if (!NextLine(line))
        return false;
    if (line.text.rfind("\xEF\xBB\xBF", 0) == 0) {
        dialect_.byteOrderMark = true;
        line.text.erase(0, 3);
    }
    while (line.text.empty())
        if (!NextLine(line))
            return false;
    if (FieldCount(line.text, ';') > FieldCount(line.text, ',')) {
        dialect_.separator = ';';
        dialect_.decimalSeparator = ",";
    }
    dialect_.lineEnd = line.crlf ? "\r\n" : "\n";
    Parse(line, header);
    return true;
}

void CsvReader::ExpectColumns(std::size_t count, std::vector<bool> numeric)
{
    columns_ = count;
    numeric_ = std::move(numeric);
}

bool CsvReader::Next(CsvRecord& record)
{
    Line line;
    do {
        if (!NextLine(line))
            return false;
    } while (line.text.empty());
    Parse(line, record);
    return true;
}

void CsvReader::Parse(const Line& first, CsvRecord& record)
{
    record.line = first.number;
    record.fields.clear();
    record.problem = CsvProblem::None;
    record.problemColumn = 0;
    std::vector<Line> taken; // the lines after the first that a quoted field reached into
    const Stray stray = SplitFields(first, taken, record);
    record.lastLine = taken.empty() ? first.number : taken.back().number;
    if (stray.problem != CsvProblem::None)
        StandAlone(first, taken, stray, record);
    else if (!taken.empty() && !Plausible(record))
        StandAlone(first, taken, {CsvProblem::QuoteIntoNumbers, FirstSpanningColumn(record)}, record);
}

CsvReader::Stray CsvReader::SplitFields(const Line& first, std::vector<Line>& taken, CsvRecord& record)
{
    const char separator = dialect_.separator;
    const Line* line = &first;
    std::size_t pos = 0;
    Columns columns(line->text);
    for (;;) {
        CsvField field{{}, {}, columns.At(pos), false};
        if (pos < line->text.size() && line->text[pos] == '"') {
            const Line* const opening = line;
            if (!ReadQuoted(line, pos, taken, field))
                return {CsvProblem::UnclosedQuote, field.column};
            if (line != opening)
                columns = Columns(line->text);
            if (pos < line->text.size() && line->text[pos] != separator)
                return {CsvProblem::TextAfterQuote, field.column};
        } else {
            const std::size_t end = line->text.find(separator, pos);
            field.raw = field.value = line->text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            pos = end == std::string::npos ? line->text.size() : end;
        }
        record.fields.push_back(std::move(field));
        if (pos == line->text.size())
            return {};
        ++pos;                          // the separator
        if (pos == line->text.size()) { // a separator at the end opens one empty field more
            record.fields.push_back({{}, {}, columns.At(pos), false});
            return {};
        }
    }
}

bool CsvReader::ReadQuoted(const Line*& line, std::size_t& pos, std::vector<Line>& taken, CsvField& field)
{
    std::size_t i = pos + 1;
    field.raw = "\"";
    for (;;) {
        const std::size_t quote = line->text.find('"', i);
        if (quote == std::string::npos) {
            field.value.append(line->text, i);
            field.raw.append(line->text, i);
            Line next;
            if (!NextLine(next))
                return false;
            const char* const lineEnd = line->crlf ? "\r\n" : "\n";
            field.value += lineEnd;
            field.raw += lineEnd;
            field.spansLines = true;
            taken.push_back(std::move(next));
            line = &taken.back();
            i = 0;
        } else if (quote + 1 < line->text.size() && line->text[quote + 1] == '"') {
            field.value.append(line->text, i, quote - i + 1);
            field.raw.append(line->text, i, quote - i + 2);
            i = quote + 2;
        } else {
            field.value.append(line->text, i, quote - i);
            field.raw.append(line->text, i, quote - i + 1);
            pos = quote + 1;
            return true;
        }
    }
}

std::size_t CsvReader::FirstSpanningColumn(const CsvRecord& record)
{
    for (const CsvField& field : record.fields)
        if (field.spansLines)
            return field.column;
    return 1;
}

void CsvReader::StandAlone(const Line& first, std::vector<Line>& taken, const Stray& stray, CsvRecord& record)
{
    for (auto again = taken.rbegin(); again != taken.rend(); ++again)
        pending_.push_front(std::move(*again));
    record.fields = Literal(first.text, dialect_.separator);
    record.lastLine = first.number;
    record.problem = stray.problem;
    record.problemColumn = stray.column;
}

bool CsvReader::Plausible(const CsvRecord& record) const
{
    for (std::size_t k = 0; k < record.fields.size(); ++k) {
        const CsvField& field = record.fields[k];
        if (k >= columns_ ? !field.value.empty() : field.spansLines && numeric_[k])
            return false;
    }
    return true;
}

std::string CsvText(std::string_view text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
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
