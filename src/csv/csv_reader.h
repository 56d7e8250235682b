#pragma once

#include <deque>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pairfield {

// Comma- or semicolon-separated values as spreadsheets write them: a field that holds the
// separator, a quote or a line break is quoted, a quote inside doubled; lines end in LF or
// CR LF; the first line may begin with a byte order mark.

struct CsvField {
    std::string value;  // unquoted
    std::string raw;    // exactly as the input holds it, quotes included
    std::size_t column; // where it begins in its line, counted in characters from 1
    bool spansLines;    // a quoted field with a line break in it
};

// Why a record's quotes cannot be read as a spreadsheet writes them.
enum class CsvProblem {
    None,
    UnclosedQuote,    // a quote opens a field and is never closed
    TextAfterQuote,   // a quoted field is followed by other text before the next separator
    QuoteIntoNumbers, // a quoted field runs over the next lines into the numbers
};

struct CsvRecord {
    std::size_t line = 0;     // the line it begins on, counted from 1
    std::size_t lastLine = 0; // the line it ends on
    std::vector<CsvField> fields;
    CsvProblem problem = CsvProblem::None; // why it could not be read
    std::size_t problemColumn = 0;         // where the quote that could not be read opened, in characters from 1

    bool Unreadable() const { return problem != CsvProblem::None; }
    // The lines field k begins and ends on.
    std::size_t FirstLineOf(std::size_t k) const;
    std::size_t LastLineOf(std::size_t k) const;
};

// How a file writes its values; the results are written back the same way.
struct CsvDialect {
    char separator = ',';               // between fields
    std::string decimalSeparator = "."; // "," when the fields are separated by ";"
    std::string lineEnd = "\n";         // "\r\n" when the header line ends so
    bool byteOrderMark = false;
};

// Reads records one at a time, in constant memory but for the longest record. A quoted field
// may span lines. A quote that opens a field but does not close it as a field must close (at
// a separator or the line's end), and any record whose line breaks would fall inside the
// numbers, is taken for a stray quote: its first line becomes a record with an error, and
// reading goes on with the line after it, so that no row is lost to it.
class CsvReader {
public:
    explicit CsvReader(std::istream& in);

    // The header line, read as the first record; false when the input is empty. Decides the
    // dialect: ";" between fields when splitting at ";" gives more fields than at ",".
    bool ReadHeader(CsvRecord& header);
    const CsvDialect& Dialect() const { return dialect_; }

    // Tells the reader how many columns the header has and which of them hold numbers, for
    // its check of records that span lines.
    void ExpectColumns(std::size_t count, std::vector<bool> numeric);

    // The next record; false at the end of the input. Blank lines are no records.
    bool Next(CsvRecord& record);

    // How many lines have been read, to the end of the last record but for those read ahead.
    std::size_t LinesRead() const { return lineNumber_ - pending_.size(); }

private:
    struct Line {
        std::string text; // without its line ending
        std::size_t number = 0;
        bool crlf = false; // it ended in CR LF
    };
    // A quote that cannot be read as a spreadsheet writes it, and where it opened.
    struct Stray {
        CsvProblem problem = CsvProblem::None;
        std::size_t column = 0;
    };
    bool NextLine(Line& line);
    // Parses a record that begins with `first`; may take further lines.
    void Parse(const Line& first, CsvRecord& record);
    // Splits the record into its fields, from `first` and the lines its quoted fields take.
    Stray SplitFields(const Line& first, std::vector<Line>& taken, CsvRecord& record);
    // Reads the quoted field that opens at `pos` of `line`, over further lines if it has to,
    // into `field`; leaves `line` and `pos` just after its closing quote. False when the input
    // ends before it closes.
    bool ReadQuoted(const Line*& line, std::size_t& pos, std::vector<Line>& taken, CsvField& field);
    // Whether a record over several lines keeps its line breaks out of the numbers.
    bool Plausible(const CsvRecord& record) const;
    static std::size_t FirstSpanningColumn(const CsvRecord& record);
    // The first line alone stands for the record, shown as it is; the lines taken after it are
    // read again.
    void StandAlone(const Line& first, std::vector<Line>& taken, const Stray& stray, CsvRecord& record);

    std::istream& in_;
    CsvDialect dialect_;
    std::size_t lineNumber_ = 0;
    std::deque<Line> pending_; // lines read ahead, to be read again
    std::size_t columns_ = 0;
    std::vector<bool> numeric_;
};

// The field as it must be written with this separator: quoted when it has to be.
std::string CsvText(std::string_view text, char separator);

} // namespace pairfield
