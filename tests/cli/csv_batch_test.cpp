#include "cli/csv_batch.h"

#include "cli/bad_input.h"
#include "cli/csv_format.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pairfield {

namespace {

constexpr const char* kHeader = "diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity";

struct Batch {
    bool allSolved;
    std::vector<std::vector<std::string>> rows; // the header included
};

Batch RunBatch(const std::string& input)
{
    ResetFloatingPoint();
    std::istringstream in(input);
    std::ostringstream out;
    CsvBatch batch(in, out, nullptr);
    Batch result{batch.Run(), {}};
    std::istringstream written(out.str());
    CsvRecord record;
    while (ReadCsvRecord(written, record))
        result.rows.push_back(record.fields);
    return result;
}

TEST(CsvBatch, SolvesGoodRowsAndReportsBadOnesInPlace)
{
    const Batch batch = RunBatch(std::string("\xEF\xBB\xBF") + kHeader + "\r\n" +
                                 "1.2,3,5,100,2.3\r\n"
                                 "\r\n"                  // a blank line is no row
                                 "\"1,2\",3,5,100,2.3\n" // the window's message, quoted as CSV
                                 "1,4,2.6,1000,1\n"      // the tight sheath: strongest facing it
                                 "1.2,3,5,100,-2.3\n"    // the model copes, the exact solution refuses
                                 "1.2,3\n"
                                 "3,3,5,100,2.3");
    EXPECT_FALSE(batch.allSolved);
    ASSERT_EQ(batch.rows.size(), 7u);
    EXPECT_EQ(batch.rows[0].size(), 13u);
    EXPECT_EQ(batch.rows[0][5], "model_e1_v_per_mm");
    EXPECT_EQ(batch.rows[0][12], "error");
    for (const auto& row : batch.rows)
        EXPECT_EQ(row.size(), 13u);

    const auto& good = batch.rows[1];
    EXPECT_EQ(good[0], "1.2");
    EXPECT_EQ(good[5], "80.5872942261445"); // the window's text, with "."
    EXPECT_NEAR(std::stod(good[6]), 81.6528537, 1e-6);
    EXPECT_EQ(good[6], good[7]); // strongest at point 1
    EXPECT_EQ(good[8], "0");
    EXPECT_EQ(good[10], "45.738132162115164");
    EXPECT_GE(good[11].size(), 13u); // at least 12 significant digits
    EXPECT_EQ(good[12], "");

    EXPECT_EQ(batch.rows[2][0], "1,2");
    EXPECT_EQ(batch.rows[2][12], "'1,2' is not a valid floating point value");
    EXPECT_EQ(batch.rows[2][5], "");

    EXPECT_EQ(batch.rows[3][8], "180");
    EXPECT_GT(std::stod(batch.rows[3][7]), 7 * std::stod(batch.rows[3][6]));

    EXPECT_EQ(batch.rows[4][5], "80.5872942261445");
    EXPECT_EQ(batch.rows[4][6], "");
    EXPECT_EQ(batch.rows[4][12], "the permittivity must be positive");

    EXPECT_EQ(batch.rows[5][1], "3");
    EXPECT_EQ(batch.rows[5][2], "");
    EXPECT_EQ(batch.rows[5][12], "expected 5 columns, found 2");

    EXPECT_EQ(batch.rows[6][12], "Floating point division by zero");
}

TEST(CsvBatch, AllGoodRowsAreAllSolved)
{
    const Batch batch = RunBatch(std::string(kHeader) + "\n1,4,10,1000,1\n0.9,2,3.5,500,2.2\n");
    EXPECT_TRUE(batch.allSolved);
    ASSERT_EQ(batch.rows.size(), 3u);
    EXPECT_EQ(batch.rows[1][5], "627.487844921933");
    EXPECT_EQ(batch.rows[2][5], "620.983889479736");
}

TEST(CsvBatch, RefusesInputWithoutTheHeader)
{
    for (const std::string input : {"", "1.2,3,5,100,2.3\n", "diameter_mm,spacing_mm\n"})
        EXPECT_THROW(RunBatch(input), BadInput) << input;
}

} // namespace

} // namespace pairfield
