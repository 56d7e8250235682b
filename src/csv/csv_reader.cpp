/*
 * Turns a byte stream into records whose fields are offsets into one text. ReadHeader has to come
 * first, because it fixes the separator for all later splitting; ExpectColumns then gives the
 * column count and number flags that ReadQuoted and Plausible consult, and Next yields one record
 * per call. Lines reach Parse through AppendLine, which drains ahead_ before it touches the
 * stream. When a quote proves stray, StandAlone cuts the record back to its first line and sets up
 * ahead_ so that the following calls of Next read the other lines again.
 */
#include "csv/csv_reader.h"

#include <algorithm>

namespace pairfield {

namespace {

// How many fields a line has with this separator, quotes respected within the line.
std::size_t FieldCount(const std::string& line, char separator)
{
    std::size_t count = 1;
    bool quoted = false;
    for (const char c : line) {
        // A doubled quote flips the state twice and so changes nothing: a;"b;c";d has 3 fields at
        // ";".
        if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            ++count;
    }
    return count;
}

// The record's text split at every separator, quotes taken as they stand: how a line whose
// quotes cannot be read is shown.
void SplitLiterally(CsvRecord& record, char separator)
{
    record.starts.assign(1, 0);
    for (std::size_t at = record.text.find(separator); at != std::string::npos;
         at = record.text.find(separator, at + 1))
        record.starts.push_back(at + 1);
}

// Continuation bytes of UTF-8 do not count.
std::size_t Characters(std::string_view text)
{
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

std::size_t Count(std::string_view text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

} // namespace

std::string_view CsvRecord::Raw(std::size_t k) const
{
    // A field ends one byte before the next one starts, which leaves out the separator: "ab,c" has
    // starts 0 and 3, so field 0 is bytes 0 to 2. k must be below FieldCount().
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : text.size();
    return std::string_view(text).substr(starts[k], end - starts[k]);
}

std::string CsvRecord::Value(std::size_t k) const
{
    const std::string_view raw = Raw(k);
    if (Unreadable() || raw.empty() || raw.front() != '"')
        return std::string(raw);
    std::string value;
    // No underflow: in a readable record a field that opens with a quote was also closed by
    // ReadQuoted, so it has at least two bytes.
    value.reserve(raw.size() - 2);
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        value += raw[i];
        i += raw[i] == '"'; // a doubled quote stands for one
    }
    return value;
}

bool CsvRecord::Empty(std::size_t k) const
{
    const std::string_view raw = Raw(k);
    // In an unreadable record two quotes are literal text, so such a field is not empty.
    return raw.empty() || (!Unreadable() && raw == "\"\"");
}

bool CsvRecord::SpansLines(std::size_t k) const
{
    return Raw(k).find('\n') != std::string_view::npos;
}

std::size_t CsvRecord::FirstLineOf(std::size_t k) const
{
    return line + Count(std::string_view(text).substr(0, starts[k]), '\n');
}

std::size_t CsvRecord::LastLineOf(std::size_t k) const
{
    return FirstLineOf(k) + Count(Raw(k), '\n');
}

std::size_t CsvRecord::CharacterOf(std::size_t k) const
{
    // The test for 0 keeps starts[k] - 1 from wrapping. For a field that starts at byte 8 after a
    // line break at byte 4, the line begins at 5, and three one-byte characters before the field
    // give column 4.
    const std::size_t newline = starts[k] == 0 ? std::string::npos : text.rfind('\n', starts[k] - 1);
    const std::size_t begin = newline == std::string::npos ? 0 : newline + 1;
    return Characters(std::string_view(text).substr(begin, starts[k] - begin)) + 1;
}

CsvReader::CsvReader(std::istream& in) : in_(in) {}

bool CsvReader::AppendLine(std::string& text)
{
    // The length on entry tells a new record (0) from one that a quoted field extends, and marks
    // where this line's own bytes begin.
    const std::size_t begin = text.size();
    if (aheadPos_ < ahead_.size()) {
        const std::size_t newline = ahead_.find('\n', aheadPos_);
        const std::size_t end = newline == std::string::npos ? ahead_.size() : newline;
        text.append(ahead_, aheadPos_, end - aheadPos_);
        lineEnd_.newline = newline != std::string::npos;
        aheadPos_ = end + lineEnd_.newline;
        if (aheadPos_ == ahead_.size()) { // all read again: what was kept for it is given back
            std::string().swap(ahead_);
            aheadPos_ = 0;
        }
    } else if (begin == 0) {
        if (!std::getline(in_, text))
            return false;
        lineEnd_.newline = !in_.eof();
    } else {
        // getline replaces its target, so a continuation line goes through a buffer of its own to
        // keep the text read so far.
        if (!std::getline(in_, continuation_))
            return false;
        lineEnd_.newline = !in_.eof();
        text += continuation_;
    }
    lineEnd_.crlf = text.size() > begin && text.back() == '\r';
    if (lineEnd_.crlf)
        text.pop_back();
    ++lineNumber_;
    return true;
}

bool CsvReader::ReadHeaderLine(std::string& text, CsvProblem& stop)
{
    std::streambuf& in = *in_.rdbuf();
    text.clear();
    bool separator = false;
    for (;;) {
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading from the buffer directly leaves the stream's state alone, so the end is
            // recorded by hand; AppendLine's getline then fails as it should.
            in_.setstate(std::ios::eofbit);
            if (text.empty())
                return false;
            lineEnd_.newline = false;
            break;
        }
        if (c == '\n') {
            lineEnd_.newline = true;
            break;
        }
        if (c == '\0') {
            stop = CsvProblem::NulByte;
            break;
        }
        text += static_cast<char>(c);
        separator = separator || c == ',' || c == ';';
        if (!separator && text.size() == kSeparatorSearch) {
            stop = CsvProblem::NoSeparator;
            break;
        }
    }
    lineEnd_.crlf = !text.empty() && text.back() == '\r';
    if (lineEnd_.crlf)
        text.pop_back();
    ++lineNumber_;
    return true;
}

bool CsvReader::ReadHeader(CsvRecord& header)
{
    // The byte order mark is the file's first bytes; blank lines before the header are none.
    CsvProblem stop = CsvProblem::None;
    if (!ReadHeaderLine(header.text, stop))
        return false;
    if (header.text.rfind("\xEF\xBB\xBF", 0) == 0) {
        dialect_.byteOrderMark = true;
        header.text.erase(0, 3);
    }
    const auto headerLine = [&] {
        // A NUL as the first byte leaves the text empty with a problem set; without the test of
        // stop the loop would read past it.
        while (header.text.empty() && stop == CsvProblem::None)
            if (!ReadHeaderLine(header.text, stop))
                return false;
        return true;
    };
    if (!headerLine())
        return false;
    if (stop == CsvProblem::None && (header.text == "sep=;" || header.text == "sep=,")) {
        dialect_.declared = true;
        dialect_.separator = header.text.back();
        header.text.clear();
        if (!headerLine())
            return false;
    } else {
        // A tie goes to the comma: "a;b,c" gives 2 fields either way.
        dialect_.separator = FieldCount(header.text, ';') > FieldCount(header.text, ',') ? ';' : ',';
    }
    dialect_.decimalSeparator = dialect_.separator == ';' ? "," : ".";
    dialect_.lineEnd = lineEnd_.crlf ? "\r\n" : "\n";
    if (stop == CsvProblem::None) {
        Parse(header);
        return true;
    }
    stopped_ = true;
    header.line = header.lastLine = lineNumber_;
    SplitLiterally(header, dialect_.separator);
    header.problem = stop;
    // The byte that stopped the reading is not in the text if it is a NUL: after "ab" this gives
    // 3, the NUL's own column.
    header.problemColumn = Characters(header.text) + 1;
    return true;
}

void CsvReader::ExpectColumns(std::size_t count, std::vector<bool> numeric)
{
    // Until this call columns_ is 0, so ReadQuoted lets no quoted field run past its line.
    // `numeric` needs an entry for each of the `count` columns, since it is indexed by field
    // number.
    columns_ = count;
    numeric_ = std::move(numeric);
}

bool CsvReader::Next(CsvRecord& record)
{
    if (stopped_)
        return false;
    // A record's text starts anew, so that one long record leaves no long buffer behind.
    do {
        std::string().swap(record.text);
        // Taken before each line, blank ones included, so that it ends up at the record's first
        // line, from which StandAlone works out where to go back to.
        aheadAt_ = aheadPos_;
        if (!AppendLine(record.text))
            return false;
    } while (record.text.empty());
    Parse(record);
    return true;
}

void CsvReader::Parse(CsvRecord& record)
{
    record.line = lineNumber_;
    record.starts.clear();
    record.problem = CsvProblem::None;
    record.problemColumn = 0;
    // Saved now because SplitFields may append lines to the text and overwrite lineEnd_, and
    // StandAlone needs the first line's values.
    const std::size_t firstLength = record.text.size();
    const bool firstCrlf = lineEnd_.crlf;
    Stray stray = SplitFields(record);
    record.lastLine = lineNumber_;
    if (stray.problem == CsvProblem::None && record.lastLine > record.line && !Plausible(record))
        stray = {CsvProblem::QuoteIntoNumbers, StrayColumn(record, record.FieldCount() - 1)};
    if (stray.problem != CsvProblem::None)
        StandAlone(stray, firstLength, firstCrlf, record);
}

CsvReader::Stray CsvReader::SplitFields(CsvRecord& record)
{
    const char separator = dialect_.separator;
    // A reference, not a copy: ReadQuoted may lengthen the text, and the size tests below must see
    // that.
    const std::string& text = record.text;
    std::size_t pos = 0;
    for (;;) {
        record.starts.push_back(pos);
        if (pos < text.size() && text[pos] == '"') {
            const Stray stray = ReadQuoted(record, pos);
            if (stray.problem != CsvProblem::None)
                return stray;
            if (pos < text.size() && text[pos] != separator)
                return {CsvProblem::TextAfterQuote, record.CharacterOf(record.FieldCount() - 1)};
        } else {
            const std::size_t end = text.find(separator, pos);
            pos = end == std::string::npos ? text.size() : end;
        }
        if (pos == text.size())
            return {};
        ++pos;                    // the separator
        if (pos == text.size()) { // a separator at the end opens one empty field more
            record.starts.push_back(pos);
            return {};
        }
    }
}

CsvReader::Stray CsvReader::ReadQuoted(CsvRecord& record, std::size_t& pos)
{
    std::string& text = record.text;
    const std::size_t k = record.FieldCount() - 1;
    for (std::size_t i = pos + 1;;) {
        const std::size_t quote = text.find('"', i);
        if (quote == std::string::npos) {
            // The field runs on into the next line: where numbers are, that is a stray quote, and
            // no line more is read for it.
            if (k >= columns_ || numeric_[k])
                return {CsvProblem::QuoteIntoNumbers, StrayColumn(record, k)};
            // Both the place where the search for the closing quote resumes and the length to
            // return to if no line follows.
            i = text.size();
            // AppendLine strips line ends, so the break is put back as it was read; StandAlone
            // relies on these bytes matching the input.
            text += lineEnd_.crlf ? "\r\n" : "\n";
            if (!AppendLine(text)) {
                text.resize(i);
                return {CsvProblem::UnclosedQuote, record.CharacterOf(k)};
            }
        } else if (quote + 1 < text.size() && text[quote + 1] == '"') {
            i = quote + 2;
        } else {
            pos = quote + 1;
            return {};
        }
    }
}

bool CsvReader::Plausible(const CsvRecord& record) const
{
    for (std::size_t k = columns_; k < record.FieldCount(); ++k)
        if (!record.Empty(k))
            return false;
    return true;
}

std::size_t CsvReader::StrayColumn(const CsvRecord& record, std::size_t k)
{
    // An earlier field that took in further lines is the likelier culprit, as its quote shifted
    // everything after it.
    for (std::size_t j = 0; j < k; ++j)
        if (record.SpansLines(j))
            return record.CharacterOf(j);
    return record.CharacterOf(k);
}

void CsvReader::StandAlone(const Stray& stray, std::size_t firstLength, bool firstCrlf, CsvRecord& record)
{
    if (record.lastLine > record.line) {
        // The lines after the first are read again: where they stand among the lines read
        // again already, or else from the record's own text, which becomes those lines.
        const std::size_t firstEnd = firstLength + (firstCrlf ? 2 : 1);
        // Lines still waiting in ahead_ mean that the whole record came from there, so moving the
        // position back is enough: a record at 10 whose first line has 5 bytes and an LF resumes
        // at 16.
        if (aheadPos_ < ahead_.size()) {
            aheadPos_ = aheadAt_ + firstEnd;
            record.text.resize(firstLength);
            record.text.shrink_to_fit();
        } else {
            std::string rest;
            // Swapping hands the long text over without copying it; only the first line is copied
            // back.
            rest.swap(record.text);
            record.text.assign(rest, 0, firstLength);
            rest.erase(0, firstEnd);
            // The last line's end was stripped and never put back, so it is restored here, even a
            // lone CR at the end of the input.
            rest += lineEnd_.newline ? (lineEnd_.crlf ? "\r\n" : "\n") : (lineEnd_.crlf ? "\r" : "");
            ahead_.swap(rest);
            aheadPos_ = 0;
        }
        // The lines read again are counted again, so the count returns to the first line.
        lineNumber_ = record.line;
    }
    // Replaces the starts found while splitting, which may point beyond the shortened text.
    SplitLiterally(record, dialect_.separator);
    record.lastLine = record.line;
    record.problem = stray.problem;
    record.problemColumn = stray.column;
}

std::string CsvText(std::string_view text, char separator)
{
    // Without a separator, quote, CR or LF the text goes out unchanged; otherwise a"b becomes
    // "a""b", which Value turns back into a"b.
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
