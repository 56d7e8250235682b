#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pairfield {

// Comma- or semicolon-separated values as spreadsheets write them: a field that holds the
// separator, a quote or a line break is quoted, a quote inside doubled; lines end in LF or
// CR LF; the first line may begin with a byte order mark.

// Why a record cannot be read: its quotes are not as a spreadsheet writes them, or its line
// cannot be a header.
enum class CsvProblem {
    None,
    UnclosedQuote,    // a quote opens a field and is never closed
    TextAfterQuote,   // a quoted field is followed by other text before the next separator
    QuoteIntoNumbers, // a quoted field runs over the next lines into the numbers
    NulByte,          // the header holds a NUL byte, which no text does
    NoSeparator,      // the header has no separator in its first kSeparatorSearch bytes
};

// How far into its line a header is read for a separator before it is taken for no header.
constexpr std::size_t kSeparatorSearch = 4096;

// One record, its bytes held once: the fields are places in its text.
struct CsvRecord {
    std::size_t line = 0;     // the line it begins on, counted from 1
    std::size_t lastLine = 0; // the line it ends on
    // Exactly as the input holds it, quotes included, and the line breaks within its quoted
    // fields; without the line end after it.
    std::string text;
    std::vector<std::size_t> starts;       // where each field begins in the text
    CsvProblem problem = CsvProblem::None; // why it could not be read
    std::size_t problemColumn = 0;         // where the problem lies in its line, in characters from 1

    bool Unreadable() const { return problem != CsvProblem::None; }
    std::size_t FieldCount() const { return starts.size(); }
    // Field k exactly as the input holds it, quotes included.
    std::string_view Raw(std::size_t k) const;
    // Field k unquoted; as it stands in a record that could not be read.
    std::string Value(std::size_t k) const;
    bool Empty(std::size_t k) const;
    // Whether field k is a quoted field with a line break in it.
    bool SpansLines(std::size_t k) const;
    // The lines field k begins and ends on.
    std::size_t FirstLineOf(std::size_t k) const;
    std::size_t LastLineOf(std::size_t k) const;
    // Where field k begins in its line, counted in characters from 1; continuation bytes of
    // UTF-8 do not count.
    std::size_t CharacterOf(std::size_t k) const;
    // The bytes it holds, for a user of the reader to bound how many records it keeps.
    std::size_t Bytes() const { return text.capacity() + starts.capacity() * sizeof(std::size_t); }
};

// How a file writes its values; the results are written back the same way.
struct CsvDialect {
    char separator = ',';               // between fields
    std::string decimalSeparator = "."; // "," when the fields are separated by ";"
    std::string lineEnd = "\n";         // "\r\n" when the header line ends so
    bool byteOrderMark = false;
    bool declared = false; // a first line "sep=;" or "sep=," declared the separator, as Excel reads it
};

// Reads records one at a time, in memory for the record being read. A quoted field may span
// lines. A quote that opens a field but does not close it as a field must close (at a
// separator or the line's end), and any record whose line breaks would fall inside the
// numbers, is taken for a stray quote: its first line becomes a record with an error, and
// reading goes on with the line after it, so that no row is lost to it. A line break in a
// field of numbers tells so at once; one in a note only when the note ends, and the lines
// after the first are then read again from the record's own text, never copied whole.
class CsvReader {
public:
    explicit CsvReader(std::istream& in);

    // The header line, read as the first record; false when the input is empty. Decides the
    // dialect: the separator a first line "sep=;" or "sep=," declares; else ";" between fields
    // when splitting at ";" gives more fields than at ",". A line that cannot be a header, one
    // with a NUL byte or without a separator in its first kSeparatorSearch bytes, is read no
    // further: the header then has that problem, and no record follows it.
    bool ReadHeader(CsvRecord& header);
    const CsvDialect& Dialect() const { return dialect_; }

    // Tells the reader how many columns the header has and which of them hold numbers, for
    // its check of records that span lines.
    void ExpectColumns(std::size_t count, std::vector<bool> numeric);

    // The next record; false at the end of the input. Blank lines are no records.
    bool Next(CsvRecord& record);

    // How many lines have been read, to the end of the last record.
    std::size_t LinesRead() const { return lineNumber_; }

private:
    // A quote that cannot be read as a spreadsheet writes it, and where it opened.
    struct Stray {
        CsvProblem problem = CsvProblem::None;
        std::size_t column = 0;
    };
    // How the last line read ended.
    struct LineEnd {
        bool crlf = false;    // in CR LF, or in a CR at the end of the input
        bool newline = false; // in LF; false for the input's last line without one
    };
    // Appends the next line to `text`, without its line end; false at the end of the input.
    bool AppendLine(std::string& text);
    // Reads the next line into `text` as AppendLine does, byte by byte, stopping where it
    // cannot be a header's; `stop` then says why.
    bool ReadHeaderLine(std::string& text, CsvProblem& stop);
    // Reads the record whose first line `record.text` holds; may take further lines.
    void Parse(CsvRecord& record);
    // Splits the record into its fields, taking the lines its quoted fields reach into.
    Stray SplitFields(CsvRecord& record);
    // Reads the quoted field that opens at `pos`, over further lines if it has to; leaves `pos`
    // just after its closing quote.
    Stray ReadQuoted(CsvRecord& record, std::size_t& pos);
    // Whether a record over several lines leaves every field after the header's columns empty:
    // else the quoted field that took the lines took the rows' numbers into it.
    bool Plausible(const CsvRecord& record) const;
    // Where the first quoted field up to field k that spans lines opened; field k's own place
    // when none before it does.
    static std::size_t StrayColumn(const CsvRecord& record, std::size_t k);
    // The first line alone stands for the record, shown as it is; the lines taken after it are
    // read again.
    void StandAlone(const Stray& stray, std::size_t firstLength, bool firstCrlf, CsvRecord& record);

    std::istream& in_;
    CsvDialect dialect_;
    bool stopped_ = false;       // at a line that cannot be a header
    std::size_t lineNumber_ = 0; // of the last line read
    LineEnd lineEnd_;            // of the last line read
    std::string ahead_;          // lines to be read again, with their line ends
    std::size_t aheadPos_ = 0;   // where the next of them begins
    std::size_t aheadAt_ = 0;    // where the record being read began in them
    std::string continuation_;   // a line read from the input to be appended to a record
    std::size_t columns_ = 0;
    std::vector<bool> numeric_;
};

// The field as it must be written with this separator: quoted when it has to be.
std::string CsvText(std::string_view text, char separator);

} // namespace pairfield
