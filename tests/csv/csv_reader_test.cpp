#include "csv/csv_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace pairfield {

namespace {

struct Read {
    CsvDialect dialect;
    std::vector<CsvRecord> records; // the header first
};

// Reads a header of `columns` columns, the first `numeric` of them numbers, and every record.
Read ReadAll(const std::string& text, std::size_t columns = 3, std::size_t numeric = 2)
{
    std::istringstream in(text);
    CsvReader reader(in);
    Read read;
    CsvRecord record;
    if (!reader.ReadHeader(record))
        return read;
    read.records.push_back(record);
    std::vector<bool> numbers(columns, false);
    for (std::size_t k = 0; k < numeric; ++k)
        numbers[k] = true;
    reader.ExpectColumns(columns, numbers);
    while (reader.Next(record))
        read.records.push_back(record);
    read.dialect = reader.Dialect();
    return read;
}

std::vector<std::string> Values(const CsvRecord& record)
{
    std::vector<std::string> values;
    for (std::size_t k = 0; k < record.FieldCount(); ++k)
        values.push_back(record.Value(k));
    return values;
}

using Strings = std::vector<std::string>;

TEST(CsvReader, ReadsBothDialectsAsSpreadsheetsWriteThem)
{
    const struct {
        const char* name;
        std::string text;
        char separator;
        std::string decimal;
        std::string lineEnd;
        bool byteOrderMark;
        bool declared;
        std::vector<Strings> values;
    } cases[] = {
        {"commas", "a,b,c\n1.5,2,x\n", ',', ".", "\n", false, false, {{"a", "b", "c"}, {"1.5", "2", "x"}}},
        {"semicolons, CR LF, byte order mark",
         "\xEF\xBB\xBF"
         "a;b;c\r\n1,5;2;\"x;y\"\r\n",
         ';',
         ",",
         "\r\n",
         true,
         false,
         {{"a", "b", "c"}, {"1,5", "2", "x;y"}}},
        {"a comma inside a name does not make a comma dialect",
         "a;\"b,c\";d\n",
         ';',
         ",",
         "\n",
         false,
         false,
         {{"a", "b,c", "d"}}},
        {"quotes doubled, a trailing separator is one empty field more",
         "a,b,c\n\"say \"\"hi\"\"\",1,\n",
         ',',
         ".",
         "\n",
         false,
         false,
         {{"a", "b", "c"}, {"say \"hi\"", "1", ""}}},
        {"blank lines are no records",
         "a,b,c\n\n1,2,3\r\n\r\n",
         ',',
         ".",
         "\n",
         false,
         false,
         {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"Excel's declaration of the separator, a byte order mark before it",
         "\xEF\xBB\xBFsep=;\r\na;b,c;d\r\n1,5;2;3\r\n",
         ';',
         ",",
         "\r\n",
         true,
         true,
         {{"a", "b,c", "d"}, {"1,5", "2", "3"}}},
        {"a declaration of commas where splitting would choose semicolons",
         "sep=,\na;b;c,d\n",
         ',',
         ".",
         "\n",
         false,
         true,
         {{"a;b;c", "d"}}},
        {"a note over two lines, where no number is",
         "a,b,c\n1,2,\"two\r\nlines\"\r\n3,4,5\n",
         ',',
         ".",
         "\n",
         false,
         false,
         {{"a", "b", "c"}, {"1", "2", "two\r\nlines"}, {"3", "4", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = ReadAll(c.text);
        EXPECT_EQ(read.dialect.declared, c.declared);
        EXPECT_EQ(read.dialect.separator, c.separator);
        EXPECT_EQ(read.dialect.decimalSeparator, c.decimal);
        EXPECT_EQ(read.dialect.lineEnd, c.lineEnd);
        EXPECT_EQ(read.dialect.byteOrderMark, c.byteOrderMark);
        ASSERT_EQ(read.records.size(), c.values.size());
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            EXPECT_EQ(Values(read.records[k]), c.values[k]) << k;
            EXPECT_FALSE(read.records[k].Unreadable()) << k;
        }
    }
}

// Every field keeps its bytes exactly, quotes included, whatever their encoding.
TEST(CsvReader, KeepsTheRawBytesOfEveryField)
{
    const Read read = ReadAll("a,b,c\n\"\xCA\xE0\xE1\xE5\xEB\xFC, 1\",  2 ,\"q\"\"\"\n");
    ASSERT_EQ(read.records.size(), 2u);
    const CsvRecord& row = read.records[1];
    EXPECT_EQ(row.Raw(0), "\"\xCA\xE0\xE1\xE5\xEB\xFC, 1\"");
    EXPECT_EQ(row.Value(0), "\xCA\xE0\xE1\xE5\xEB\xFC, 1");
    EXPECT_EQ(row.Raw(1), "  2 ");
    EXPECT_EQ(row.Raw(2), "\"q\"\"\"");
    EXPECT_EQ(row.CharacterOf(2), 18u); // every byte of Windows-1251 is taken for a character
}

// A quote that would swallow the lines after it is a stray quote: its line is one record with
// an error, and every line after it is read as the record it is.
TEST(CsvReader, AStrayQuoteLosesNoRowAfterIt)
{
    const struct {
        const char* name;
        std::string rows;
        std::size_t column;
    } cases[] = {
        {"never closed", "1,2,3\n\"1.2,3,x\n4,5,6\n7,8,9\n", 1},
        {"closed by a later quote, into the numbers", "1,2,3\n1,\"2,x\n4,5,\"6\"\n7,8,9\n", 3},
        {"text after the closing quote", "1,2,3\n\"1\"2,3,x\n4,5,6\n7,8,9\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = ReadAll("a,b,c\n" + c.rows);
        ASSERT_EQ(read.records.size(), 5u);
        EXPECT_EQ(read.records[2].line, 3u);
        EXPECT_TRUE(read.records[2].Unreadable());
        EXPECT_EQ(read.records[2].problemColumn, c.column);
        for (const std::size_t k : {1u, 3u, 4u}) {
            EXPECT_FALSE(read.records[k].Unreadable()) << k;
            EXPECT_EQ(read.records[k].line, k + 1) << k;
            EXPECT_EQ(read.records[k].lastLine, k + 1) << k;
        }
        EXPECT_EQ(Values(read.records[4]), (Strings{"7", "8", "9"}));
    }
}

// A record is held once and the input read no further than it must be: a quote among the
// numbers is a stray one at the line's end, with nothing read after it; a note left open takes
// the rest of the input into it, and its lines are read again from what it took.
TEST(CsvReader, ReadsNoFurtherThanARecordNeeds)
{
    std::string rows;
    for (int k = 0; k < 1000; ++k)
        rows += "1,2,x\n";
    const std::string stray = "a,b,c\n\"1,2,x\n";
    std::istringstream in(stray + rows);
    CsvReader reader(in);
    CsvRecord record;
    ASSERT_TRUE(reader.ReadHeader(record));
    reader.ExpectColumns(3, {true, true, false});
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.problem, CsvProblem::QuoteIntoNumbers);
    EXPECT_EQ(record.text, "\"1,2,x");
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(stray.size()));

    const Read read = ReadAll("a,b,c\n1,2,\"open\n" + rows);
    ASSERT_EQ(read.records.size(), 1002u);
    EXPECT_EQ(read.records[1].problem, CsvProblem::UnclosedQuote);
    EXPECT_EQ(read.records[1].text, "1,2,\"open");
    EXPECT_EQ(read.records[1001].line, 1002u);
    EXPECT_EQ(Values(read.records[1001]), (Strings{"1", "2", "x"}));
}

// An input without end, one byte over and over, as a device gives it.
class Endless : public std::streambuf {
public:
    explicit Endless(char byte) { buffer_.fill(byte); }
    std::size_t Given() const { return given_; }

protected:
    int_type underflow() override
    {
        given_ += buffer_.size();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::array<char, 256> buffer_;
    std::size_t given_ = 0;
};

// What cannot be a header is read no further than it takes to tell: a NUL byte, or no separator
// in the first bytes of the line.
TEST(CsvReader, StopsAtALineThatCannotBeAHeader)
{
    const struct {
        char byte;
        CsvProblem problem;
        std::size_t read; // at most
    } cases[] = {
        {'\0', CsvProblem::NulByte, 256},
        {'x', CsvProblem::NoSeparator, kSeparatorSearch + 256},
    };
    for (const auto& c : cases) {
        Endless endless(c.byte);
        std::istream in(&endless);
        CsvReader reader(in);
        CsvRecord header;
        ASSERT_TRUE(reader.ReadHeader(header));
        EXPECT_EQ(header.problem, c.problem);
        EXPECT_LE(endless.Given(), c.read);
    }
    const Read read = ReadAll(std::string("\xEF\xBB\xBF\n\nab\0c,d\ne,f\n", 16));
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].problem, CsvProblem::NulByte);
    EXPECT_EQ(read.records[0].line, 3u);
    EXPECT_EQ(read.records[0].problemColumn, 3u);
}

TEST(CsvReader, WritesFieldsQuotedOnlyWhereTheyMustBe)
{
    for (const char separator : {',', ';'}) {
        for (const std::string text : {"1.5", "", " spaced ", "1,5", "1;5", "a \"b\"", "two\nlines", "cr\r"}) {
            const std::string written = CsvText(text, separator);
            EXPECT_EQ(written.front() == '"',
                      text.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos)
                << text;
            const std::string header = std::string("a") + separator + "b" + separator + "c\n";
            const Read read = ReadAll(header + "x" + separator + written + separator + "y\n", 3, 0);
            ASSERT_EQ(read.records.size(), 2u) << text;
            EXPECT_EQ(read.records[1].Value(1), text);
        }
    }
}

} // namespace

} // namespace pairfield
