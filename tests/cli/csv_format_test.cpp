/*
 * Reads text with ReadCsvRecord until it reports no more records, and sends texts out through
 * CsvField and back in. A blank line is a record with one empty field here, and a CR LF inside
 * quotes comes back as a plain LF.
 */
#include "cli/csv_format.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pairfield {

namespace {

// The flag is overwritten for every record, so the caller sees the last one's; with no records it
// stays as it was.
std::vector<std::vector<std::string>> ReadAll(const std::string& text, bool* unterminated = nullptr)
{
    std::istringstream in(text);
    CsvRecord record;
    std::vector<std::vector<std::string>> records;
    while (ReadCsvRecord(in, record)) {
        records.push_back(record.fields);
        if (unterminated)
            *unterminated = record.unterminatedQuote;
    }
    return records;
}

TEST(CsvFormat, ReadsWhatSpreadsheetsWrite)
{
    using Records = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ReadAll("a,b\r\n1,2\n"), (Records{{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(ReadAll("\"1,5\",\"say \"\"hi\"\"\",\n"), (Records{{"1,5", "say \"hi\"", ""}}));
    EXPECT_EQ(ReadAll("\"two\r\nlines\",x\r\nnext"), (Records{{"two\nlines", "x"}, {"next"}}));
    EXPECT_EQ(ReadAll("\n"), (Records{{""}}));
    bool unterminated = false;
    // An open quote takes the rest of the input, line end included, into one field.
    EXPECT_EQ(ReadAll("\"open,1\n2", &unterminated), (Records{{"open,1\n2"}}));
    EXPECT_TRUE(unterminated);
}

TEST(CsvFormat, QuotesOnlyWhatNeedsIt)
{
    for (const std::string text : {"1.5", "", " spaced ", "1,5", "a \"b\"", "two\nlines", "cr\r"}) {
        const std::string written = CsvField(text);
        EXPECT_EQ(written.front() == '"', text.find_first_of(",\"\r\n") != std::string::npos) << text;
        if (text.find('\r') == std::string::npos) { // a bare CR is read as a line ending
            EXPECT_EQ(ReadAll(written + "\n"), (std::vector<std::vector<std::string>>{{text}})) << text;
        }
    }
}

} // namespace

} // namespace pairfield
