#include "cli/csv_batch.h"

#include "cable/cable_solution.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "cli/buffered_output.h"
#include "cli/ordered_batch.h"
#include "cli/progress_line.h"
#include "csv/csv_reader.h"
#include "report/csv_writer.h"
#include "report/result_columns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace pairfield {

namespace {

// How often the rows done are counted on the terminal.
constexpr std::size_t kProgressStep = 512;
// Room for a row's results beside its own text.
constexpr std::size_t kResultsBytes = 1024;
// What a slot keeps of a row it has written, to be reused by the next.
constexpr std::size_t kRowBytesKept = std::size_t{64} << 10;
// Limits only the line numbers kept for the summary; the count of failures goes on beyond it.
constexpr std::size_t kFailedLinesShown = 10;

// Where each input's column stands in the header.
using ColumnPlaces = std::array<std::optional<std::size_t>, kInputCount>;

// The columns of the five numbers, which every header names: "diameter_mm, …, voltage_v and
// permittivity".
std::string RequiredColumns()
{
    std::string list;
    for (std::size_t k = 0; k < kNominalInputCount; ++k) {
        const std::string column(CableInputTable()[k].column);
        list = k == 0                       ? column
               : k + 1 < kNominalInputCount ? list + ", " + column
                                            : Format(CommandText::tr("%1 and %2"), {list, column});
    }
    return list;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A header's name as it is matched: blanks around it ignored, inside its quotes too, and
// quotes that blanks kept from opening the field (diameter_mm, "spacing_mm" ,…) taken off;
// any letter case.
std::string Canonical(const std::string& name)
{
    std::string text = Trimmed(name);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = Trimmed(text.substr(1, text.size() - 2));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Why the reader could not read a record, and where, in words.
std::string ProblemText(const CsvRecord& record)
{
    std::string problem;
    switch (record.problem) {
    case CsvProblem::None: return {};
    case CsvProblem::NulByte:
        problem = CommandText::tr("a NUL byte stands here, which no text holds: the input is not CSV and is read no "
                                  "further");
        break;
    case CsvProblem::NoSeparator: // nowhere in particular
        return Format(CommandText::tr("the line has no \",\" or \";\" in its first %1 bytes, as a header would "
                                      "have: the input is read no further"),
                      {std::to_string(kSeparatorSearch)});
    case CsvProblem::UnclosedQuote: problem = CommandText::tr("a quote opens a field here and is never closed"); break;
    case CsvProblem::TextAfterQuote:
        problem = CommandText::tr("a quoted field is followed by other text before the next separator");
        break;
    case CsvProblem::QuoteIntoNumbers:
        problem = CommandText::tr("a quote opens a field here that runs over the next lines into the numbers");
        break;
    }
    return Format(CommandText::tr("at character %1 of the line, %2"), {std::to_string(record.problemColumn), problem});
}

ColumnPlaces PlacesOf(const CsvRecord& header)
{
    // A workbook given for its CSV export: the signature of a ZIP archive (.xlsx, .ods) or of an
    // OLE compound file (.xls), as its first bytes.
    for (const std::string_view signature : {"PK\x03\x04", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"})
        if (header.line == 1 && header.text.starts_with(signature))
            throw CommandError::Failure(
                CommandText::tr("the input is a spreadsheet workbook (.xlsx, .ods or .xls), not CSV: save the sheet "
                                "from the spreadsheet as CSV and give that file"));
    // A NUL byte after a byte order mark of UTF-16, or after the one byte of an ASCII character
    // in it: a text in UTF-16.
    if (header.problem == CsvProblem::NulByte &&
        (header.text.size() == 1 || header.text.starts_with("\xFF\xFE") || header.text.starts_with("\xFE\xFF")))
        throw CommandError::Failure(
            Format(CommandText::tr("the header (line %1) holds NUL bytes, as a text in UTF-16 (\"Unicode text\") "
                                   "does: save the file as CSV in UTF-8"),
                   {std::to_string(header.line)}));
    if (header.Unreadable())
        throw CommandError::Failure(
            Format(CommandText::tr("line %1, the header: %2"), {std::to_string(header.line), ProblemText(header)}));
    ColumnPlaces places;
    for (std::size_t k = 0; k < header.FieldCount(); ++k) {
        const std::string name = Canonical(header.Value(k));
        for (const CableInput& input : CableInputTable()) {
            if (name != input.column)
                continue;
            std::optional<std::size_t>& place = places[input.Index()];
            if (place)
                throw CommandError::Failure(Format(CommandText::tr("the header names %1 twice, in columns %2 and %3"),
                                                   {input.column, std::to_string(*place + 1), std::to_string(k + 1)}));
            place = k;
        }
    }
    std::string missing;
    for (std::size_t input = 0; input < kNominalInputCount; ++input)
        if (!places[input])
            missing += (missing.empty() ? "" : ", ") + std::string(CableInputTable()[input].column);
    if (missing.empty())
        return places;
    // What a header that names none of its columns usually is: lines ended by CR alone, as old
    // Mac programs write them, or fields split by another character than "," and ";".
    const std::string line = std::to_string(header.line);
    if (header.text.find('\r') != std::string::npos)
        throw CommandError::Failure(
            Format(CommandText::tr("the header (line %1) holds a carriage return (CR) that ends no line: lines ended "
                                   "by CR alone are not read; save the file with CR LF or LF line ends"),
                   {line}));
    if (header.FieldCount() == 1 &&
        std::none_of(places.begin(), places.end(),
                     [](const std::optional<std::size_t>& place) { return place.has_value(); }))
        throw CommandError::Failure(Format(CommandText::tr("the header (line %1) has no \",\" or \";\" between "
                                                           "its names: the fields must be separated by either"),
                                           {line}));
    throw CommandError::Failure(Format(CommandText::tr("the header (line %1) lacks %2; it must name the columns "
                                                       "%3, in any order"),
                                       {line, missing, RequiredColumns()}));
}

// A row whose fields are all empty, as a spreadsheet writes an empty row within its range: no
// row, as a blank line is none.
bool Empty(const CsvRecord& record)
{
    if (record.Unreadable())
        return false;
    for (std::size_t k = 0; k < record.FieldCount(); ++k)
        if (!record.Empty(k))
            return false;
    return true;
}

// An error of a row, with the line it comes from.
std::string OnLine(std::size_t line, const std::string& why)
{
    return Format(CommandText::tr("line %1: %2"), {std::to_string(line), why});
}

// One input row and what becomes of it.
struct Row {
    CsvRecord record;
    // The whole line to write, its line end included.
    std::string output;
    bool failed = false;
};

// The header's columns that hold the results of an earlier run, as when the command's own
// output is read again: the names of any run's result columns, whatever studies it made.
std::vector<bool> EarlierResults(const CsvRecord& header)
{
    StudyOptions everyStudy;
    everyStudy.tolerance.emplace();
    everyStudy.strength = 1.0;
    everyStudy.line = true;
    const std::vector<std::string> names = ResultColumnNames(everyStudy);
    std::vector<bool> earlier(header.FieldCount());
    for (std::size_t k = 0; k < earlier.size(); ++k)
        earlier[k] = std::find(names.begin(), names.end(), Canonical(header.Value(k))) != names.end();
    return earlier;
}

// Tells of the rows as they are read, on a line of its own, clear of the count of rows done.
void Note(std::ostream& notes, std::ostream* progress, const std::string& text)
{
    if (progress)
        *progress << "\r\033[K";
    notes << "pairfield-solve: " << text << "\n";
}

class RowSolver {
public:
    // replaced: the columns of earlier results, left out, since the row's results follow anew.
    RowSolver(const ColumnPlaces& places, const std::vector<bool>& replaced, const CsvDialect& dialect,
              const StudyOptions& options)
        : places_(places), replaced_(replaced), columns_(replaced.size()), dialect_(dialect), options_(options)
    {
    }

    void Solve(Row& row) const
    {
        CsvDialect written = dialect_;
        written.decimalSeparator = DecimalSeparatorOf(row.record);
        const std::vector<ColumnValue> values = Values(row.record, written.decimalSeparator);
        row.failed = Failed(values);
        // A row read as it stood is written back byte for byte; one whose quotes could not be
        // read, quoted anew, so that the output stays CSV that reads back to the same texts.
        const CsvRecord& record = row.record;
        row.output.clear();
        row.output.reserve(record.text.size() + kResultsBytes); // the row's bytes once, not doubled
        const auto field = [&](std::size_t k) {
            if (record.Unreadable())
                row.output += CsvText(record.Raw(k), dialect_.separator);
            else
                row.output += record.Raw(k);
        };
        bool first = true;
        for (std::size_t k = 0; k < columns_; ++k) {
            if (replaced_[k])
                continue;
            if (!first)
                row.output += dialect_.separator;
            first = false;
            if (k < record.FieldCount())
                field(k);
        }
        AppendCsvValues(row.output, values, written);
        // Fields beyond the header's columns stay in the row, after its results.
        for (std::size_t k = columns_; k < record.FieldCount(); ++k) {
            row.output += dialect_.separator;
            field(k);
        }
        row.output += dialect_.lineEnd;
    }

private:
    // The decimal separator of a row's numbers, and of its results: the dialect's; but where ","
    // separates the fields and is the decimal separator too, a spreadsheet quotes each number
    // that has one (name,"1,2",3,5,100,"2,3"), and a row so written is read with decimal commas.
    std::string DecimalSeparatorOf(const CsvRecord& record) const
    {
        if (dialect_.separator == ',' && !record.Unreadable())
            for (const std::optional<std::size_t>& place : places_)
                if (place && *place < record.FieldCount() && record.Raw(*place).starts_with('"') &&
                    record.Raw(*place).find(',') != std::string_view::npos)
                    return ",";
        return dialect_.decimalSeparator;
    }

    std::vector<ColumnValue> Values(const CsvRecord& record, const std::string& decimalSeparator) const
    {
        const auto onLine = [&](const std::string& why) {
            return UnsolvedColumnValues(OnLine(record.line, why), options_);
        };
        if (record.Unreadable())
            return onLine(Format(CommandText::tr("%1; the row is left unsolved and the next line is read as the next "
                                                 "row"),
                                 {ProblemText(record)}));
        for (std::size_t k = columns_; k < record.FieldCount(); ++k)
            if (!record.Empty(k))
                return onLine(Format(CommandText::tr("%1 filled fields where the header has %2 columns: the columns "
                                                     "may have shifted, so the row is left unsolved"),
                                     {std::to_string(record.FieldCount()), std::to_string(columns_)}));
        CableTexts texts;
        for (const CableInput& input : CableInputTable()) {
            const std::optional<std::size_t> place = places_[input.Index()];
            const bool present = place && *place < record.FieldCount();
            const std::string value = present ? record.Value(*place) : std::string();
            if (input.Nominal()) {
                if (!present)
                    return onLine(Format(CommandText::tr("the row ends before its column %1"), {input.column}));
                if (value.empty())
                    return onLine(Format(CommandText::tr("its %1 is empty"), {input.column}));
                texts[input.id] = value;
            } else if (value.find_first_not_of(' ') != std::string::npos) {
                texts[input.id] = value;
            }
        }
        try {
            std::vector<ColumnValue> values = ResultColumnValues(
                SolveCable(texts, decimalSeparator, InputSource::Csv, options_), options_,
                NumberStyle{decimalSeparator});
            if (Failed(values))
                values.back().text = OnLine(record.line, values.back().text);
            return values;
        } catch (const CommandError& unreadable) {
            return onLine(unreadable.Message() + WrongSeparatorHint(record, decimalSeparator));
        }
    }

    // Why a number may not read: it holds the other dialect's decimal separator, or its
    // thousands set apart, as a spreadsheet exports a number formatted so.
    std::string WrongSeparatorHint(const CsvRecord& record, const std::string& decimalSeparator) const
    {
        const char other = decimalSeparator == "," ? '.' : ',';
        for (const std::optional<std::size_t>& place : places_) {
            if (!place || *place >= record.FieldCount())
                continue;
            const std::string value = record.Value(*place);
            if (value.find(other) != std::string::npos && decimalSeparator != dialect_.decimalSeparator)
                return CommandText::tr(" (the row's quoted numbers are written with decimal commas, so its other "
                                       "numbers must be too)");
            if (value.find(other) != std::string::npos)
                return Format(CommandText::tr(" (numbers in a file whose fields are separated by \"%1\" are written "
                                              "with \"%2\")"),
                              {std::string(1, dialect_.separator), dialect_.decimalSeparator});
            const std::size_t digit = value.find_first_of("0123456789");
            for (const char* blank : {" ", "\u00A0", "\u202F"})
                if (digit != std::string::npos && value.find(blank, digit) != std::string::npos &&
                    value.find_last_of("0123456789") > value.find(blank, digit))
                    return CommandText::tr(" (numbers are read without thousands separators: format the cells as "
                                           "numbers without them before the export)");
        }
        return {};
    }

    const ColumnPlaces& places_;
    const std::vector<bool>& replaced_;
    std::size_t columns_;
    const CsvDialect& dialect_;
    const StudyOptions& options_;
};

} // namespace

CsvBatch::CsvBatch(std::istream& in, OutputFile& out, std::ostream& notes, std::ostream* progress,
                   const StudyOptions& options)
    : in_(in), out_(out), notes_(notes), progress_(progress), options_(options)
{
}

BatchSummary CsvBatch::Run()
{
    CsvReader reader(in_);
    CsvRecord header;
    if (!reader.ReadHeader(header))
        throw CommandError::Failure(Format(
            CommandText::tr("the input is empty: it needs a header line naming the columns %1"), {RequiredColumns()}));
    const ColumnPlaces places = PlacesOf(header);
    // A header with a frequency column has the line in every row.
    StudyOptions options = options_;
    options.line = places[InputOf(InputId::Frequency).Index()].has_value();
    const CsvDialect& dialect = reader.Dialect();
    const std::size_t columns = header.FieldCount();
    std::vector<bool> numeric(columns, false);
    for (const std::optional<std::size_t>& place : places)
        if (place)
            numeric[*place] = true;
    reader.ExpectColumns(columns, numeric);

    std::string line = dialect.byteOrderMark ? "\xEF\xBB\xBF" : "";
    if (dialect.declared)
        line += "sep=" + std::string(1, dialect.separator) + dialect.lineEnd;
    const std::vector<bool> replaced = EarlierResults(header);
    std::string names;
    for (std::size_t k = 0; k < columns; ++k)
        if (!replaced[k])
            names += (names.empty() ? "" : std::string(1, dialect.separator)) + std::string(header.Raw(k));
    line += names;
    AppendCsvNames(line, ResultColumnNames(options), dialect);
    out_.Write(line + dialect.lineEnd);
    if (const auto count = std::count(replaced.begin(), replaced.end(), true); count > 0)
        Note(notes_, progress_,
             Format(CommandText::tr("the header names %1 result columns of an earlier run, from column %2 on: they "
                                    "are left out, and this run's results follow each row"),
                    {std::to_string(count),
                     std::to_string(std::find(replaced.begin(), replaced.end(), true) - replaced.begin() + 1)}));

    const RowSolver solver(places, replaced, dialect, options);
    BatchSummary summary;
    BufferedOutput output(out_);
    ProgressLine progress(progress_);
    // A note of each quoted field of a row that runs over several lines: a quote left open may
    // take the rows after it into one field, legally, and none of them is to vanish unsaid.
    const auto tellSpanningFields = [&](const CsvRecord& record) {
        for (std::size_t k = 0; k < record.FieldCount(); ++k) {
            if (!record.SpansLines(k))
                continue;
            ++summary.spanningFields;
            progress.Clear();
            Note(notes_, nullptr,
                 Format(CommandText::tr("lines %1 to %2: a quoted field in column %3 (\"%4\") runs over them; it is "
                                        "read as one field, line breaks included, as spreadsheets read it"),
                        {std::to_string(record.FirstLineOf(k)), std::to_string(record.LastLineOf(k)),
                         std::to_string(k + 1), header.Value(k)}));
        }
    };
    SolveInOrder<Row>(
        [&](Row& row) {
            while (reader.Next(row.record)) {
                tellSpanningFields(row.record);
                if (!Empty(row.record))
                    return true;
            }
            return false;
        },
        [&](Row& row) { solver.Solve(row); },
        [&](Row& row) {
            output.Write(row.output);
            if (row.failed) {
                if (summary.firstFailedLines.size() < kFailedLinesShown)
                    summary.firstFailedLines.push_back(row.record.line);
                ++summary.failed;
            }
            // A long row's storage goes with it: kept in its slot, every slot would come to
            // hold the longest row.
            if (row.record.Bytes() + row.output.capacity() > kRowBytesKept) {
                // Swapped, not assigned: a string assigned an empty one keeps its buffer.
                CsvRecord().text.swap(row.record.text);
                std::vector<std::size_t>().swap(row.record.starts);
                std::string().swap(row.output);
            }
            if (++summary.rows % kProgressStep == 0)
                progress.Show("pairfield-solve: " +
                              Format(CommandText::tr("%1 rows done"), {std::to_string(summary.rows)}));
        },
        [](const Row& row) { return row.record.Bytes(); });
    output.Flush();
    progress.Clear();
    summary.lines = reader.LinesRead() - header.lastLine;
    return summary;
}

} // namespace pairfield
