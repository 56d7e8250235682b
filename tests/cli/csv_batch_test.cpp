#include "cli/csv_batch.h"

#include "cable/command_error.h"
#include "captured_output.h"
#include "platform/floating_point_modes.h"
#include "report/result_columns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pairfield {

namespace {

// Has no line end, so that a test can append columns of its own, such as ",id", before closing the
// line.
const std::string kHeader = "diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity";

struct Batch {
    BatchSummary summary;
    std::string text;                           // what was written
    std::string notes;                          // what was told of the rows as they were read
    std::vector<std::vector<std::string>> rows; // read back, the header included
};

Batch RunBatch(const std::string& input, const StudyOptions& options = {})
{
    ResetFloatingPoint();
    CapturedOutput out;
    std::istringstream in(input);
    std::ostringstream notes;
    Batch batch;
    batch.summary = CsvBatch(in, out.File(), notes, nullptr, options).Run();
    batch.text = out.Text();
    batch.notes = notes.str();
    batch.rows = CsvRows(batch.text);
    return batch;
}

// A name that is not in the header gives the header's width, one past the last valid index, so ask
// for columns the batch writes. With no output at all, at(0) throws.
std::size_t Column(const Batch& batch, const std::string& name)
{
    const auto& header = batch.rows.at(0);
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

TEST(CsvBatch, SolvesGoodRowsAndReportsBadOnesInPlaceWithTheirLines)
{
    const Batch batch = RunBatch(kHeader + "\n"
                                           "1.2,3,5,100,2.3\n"
                                           "\n"                  // a blank line is no row
                                           "1.2,3,5,100,2.3.1\n" // not a number
                                           "1,4,2.6,1000,1\n"    // the tight sheath: strongest facing it
                                           "1.2,3,5,100,-2.3\n"  // the model copes, the exact solution refuses
                                           "1.2,3\n"             // too short a row
                                           "3,3,5,100,2.3\n"     // touching conductors
                                           "1,4,1e9,100,1\n");   // the model fails, the exact solution does not
    EXPECT_EQ(batch.summary.rows, 7u);
    EXPECT_EQ(batch.summary.failed, 5u);
    EXPECT_EQ(batch.summary.firstFailedLines, (std::vector<std::size_t>{4, 6, 7, 8, 9}));
    ASSERT_EQ(batch.rows.size(), 8u);
    const std::size_t model = Column(batch, "model_e1_v_per_mm"), exact = Column(batch, "exact_e1_v_per_mm"),
                      strongest = Column(batch, "exact_emax_v_per_mm"), angle = Column(batch, "emax_angle_deg"),
                      error = Column(batch, "error");
    EXPECT_EQ(error, batch.rows[0].size() - 1);
    for (const auto& row : batch.rows)
        EXPECT_EQ(row.size(), batch.rows[0].size());

    EXPECT_EQ(batch.rows[1][model], "80.5872942261445");
    EXPECT_NEAR(std::stod(batch.rows[1][exact]), 81.6528537, 1e-6);
    EXPECT_EQ(batch.rows[1][error], "");
    EXPECT_EQ(batch.rows[2][4], "2.3.1");
    EXPECT_EQ(batch.rows[2][error], "line 4: permittivity: '2.3.1' is not a valid floating point value");
    EXPECT_EQ(batch.rows[3][angle], "180");
    EXPECT_GT(std::stod(batch.rows[3][strongest]), 7 * std::stod(batch.rows[3][exact]));
    EXPECT_EQ(batch.rows[4][model], "80.5872942261445");
    EXPECT_EQ(batch.rows[4][exact], "");
    EXPECT_EQ(batch.rows[4][error].rfind("line 6: the permittivity must be positive: εr = -2.3", 0), 0u)
        << batch.rows[4][error];
    EXPECT_EQ(batch.rows[5][error], "line 7: the row ends before its column sheath_radius_mm");
    EXPECT_NE(batch.rows[6][error].find("line 8: the conductors touch or overlap: 2d = 3 mm is not more than "
                                        "2r = 3 mm"),
              std::string::npos);
    EXPECT_NE(batch.rows[6][error].find("Floating point division by zero"), std::string::npos);
    EXPECT_EQ(batch.rows[7][model], "");
    EXPECT_NEAR(std::stod(batch.rows[7][exact]), 62.565, 1e-3);
    EXPECT_NE(batch.rows[7][error].find("Invalid floating point operation"), std::string::npos);
}

// The header is read by its names; what the command does not know is carried through, in its
// place and byte for byte; the output is written in the input's dialect.
// A header with a frequency column has the line's columns in every row, before the error: empty
// in a row without a frequency, which is no error; a line input out of its range fails its row
// alone, named by its column. Without that column the line's inputs are read but the rows are
// those of a batch without a line.
TEST(CsvBatch, SolvesTheLineWhereTheHeaderHasAFrequency)
{
    const Batch batch = RunBatch(kHeader + ",frequency_hz,conductivity_ms_per_m\n"
                                           "1,1.2,2.6,100,2.3,1e8,\n"
                                           "1,1.2,2.6,100,2.3,,\n"
                                           "1,1.2,2.6,100,2.3,1e8,-5\n");
    const std::size_t attenuation = Column(batch, "att_diff_conductors_db_per_100m");
    const std::size_t error = Column(batch, "error");
    EXPECT_EQ(Column(batch, "skin_depth_um"), Column(batch, "delay_comm_ns_per_m") + 1);
    EXPECT_EQ(Column(batch, "phase_delay_comm_ns_per_m") + 1, error);
    ASSERT_EQ(batch.rows.size(), 4u);
    EXPECT_EQ(batch.rows[1][attenuation].substr(0, 6), "25.410") << batch.text;
    EXPECT_EQ(batch.rows[1][error], "");
    EXPECT_EQ(batch.rows[2][attenuation], "");
    EXPECT_EQ(batch.rows[2][error], "");
    EXPECT_EQ(batch.rows[3][error], "line 4: conductivity_ms_per_m must be positive, and is '-5'");
    EXPECT_EQ(batch.summary.failed, 1u);

    const Batch without = RunBatch(kHeader + ",conductivity_ms_per_m\n1,1.2,2.6,100,2.3,35\n1,1.2,2.6,100,2.3,0\n");
    EXPECT_EQ(without.rows[0], RunBatch(kHeader + ",conductivity_ms_per_m\n").rows[0]);
    EXPECT_EQ(Column(without, "skin_depth_um"), without.rows[0].size());
    EXPECT_EQ(without.rows[1].back(), "");
    EXPECT_EQ(without.rows[2].back(), "line 3: conductivity_ms_per_m must be positive, and is '0'");
}

// The header is read by its names; what the command does not know is carried through, in its
// place and byte for byte; the output is written in the input's dialect.
TEST(CsvBatch, ReadsSpreadsheetExportsAndWritesThemBackAlike)
{
    // These bytes are not valid UTF-8, so a conversion on the way through would change them and
    // fail the comparisons below.
    const std::string name = "\xCA\xE0\xE1\xE5\xEB\xFC 1"; // a cable's name in Windows-1251
    // The five known columns come in another order, in mixed case and with spaces around a name,
    // and must still be found.
    const Batch batch = RunBatch("\xEF\xBB\xBFname; Permittivity ;VOLTAGE_V;sheath_radius_mm;spacing_mm;diameter_mm;"
                                 "note\r\n" +
                                 name + ";2,3;100;5;3;1,2;\"a; b\"\r\n" + name + ";2,3;100;5;3;1,2;\r\n");
    EXPECT_EQ(batch.summary.failed, 0u);
    EXPECT_EQ(batch.text.rfind("\xEF\xBB\xBFname; Permittivity ;VOLTAGE_V;", 0), 0u);
    EXPECT_NE(batch.text.find("\r\n" + name + ";2,3;100;5;3;1,2;\"a; b\";80,5872942261445;81,65"), std::string::npos)
        << batch.text;
    // The second row's note is empty, hence the two semicolons before its first result. The
    // semicolon dialect also writes the results with a decimal comma.
    EXPECT_NE(batch.text.find("\r\n" + name + ";2,3;100;5;3;1,2;;80,5872942261445;"), std::string::npos);
    EXPECT_EQ(batch.rows[0][6], "note");
    // Seven input columns take indices 0 to 6, so the results begin at 7.
    EXPECT_EQ(batch.rows[0][7], "model_e1_v_per_mm");
}

// Where "," separates the fields and is the decimal separator too, a spreadsheet quotes every
// number that has a decimal comma: such a row is read so, and its results are written alike;
// a number of the other kind is told why it does not read.
TEST(CsvBatch, ReadsQuotedDecimalCommasWhereCommasSeparateTheFields)
{
    const Batch batch = RunBatch("name," + kHeader +
                                 "\n"
                                 "КПП-1,\"1,2\",3,5,100,\"2,3\"\n"
                                 "КПП-2,1.2,3,5,100,2.3\n"
                                 "КПП-3,\"1,2\",3.5,5,100,\"2,3\"\n"
                                 "КПП-4,1.2,3,5,100,\"2,3\"\n"
                                 "\"1,5\",1.2,3,5,100,2.3\n"); // a quoted comma where no number is
    const std::size_t model = Column(batch, "model_e1_v_per_mm"), error = Column(batch, "error");
    ASSERT_EQ(batch.rows.size(), 6u) << batch.text;
    EXPECT_NE(batch.text.find("\nКПП-1,\"1,2\",3,5,100,\"2,3\",\"80,5872942261445\",\"81,65"), std::string::npos)
        << batch.text;
    EXPECT_EQ(batch.rows[1][error], "");
    EXPECT_EQ(batch.rows[2][model], "80.5872942261445");
    EXPECT_EQ(batch.rows[3][error], "line 4: spacing_mm: '3.5' is not a valid floating point value (the row's quoted "
                                    "numbers are written with decimal commas, so its other numbers must be too)");
    EXPECT_EQ(batch.rows[4][model], "");
    EXPECT_NE(batch.rows[4][error].find("'1.2' is not a valid floating point value (the row's quoted"),
              std::string::npos)
        << batch.rows[4][error];
    EXPECT_EQ(batch.rows[5][model], "80.5872942261445");
    // Where ";" separates the fields, decimal points are the other kind.
    const Batch semicolons = RunBatch("diameter_mm;spacing_mm;sheath_radius_mm;voltage_v;permittivity\n"
                                      "1.2;3;5;100;2,3\n");
    EXPECT_EQ(semicolons.rows[1].back(), "line 2: diameter_mm: '1.2' is not a valid floating point value (numbers in "
                                         "a file whose fields are separated by \";\" are written with \",\")");
}

// Excel's declaration of the separator is the dialect's: honoured where the header's commas
// outnumber its semicolons, and written back.
TEST(CsvBatch, HonoursAndKeepsADeclaredSeparator)
{
    const Batch batch = RunBatch("sep=;\r\n"
                                 "diameter_mm;spacing_mm;sheath_radius_mm;voltage_v;permittivity;a, b, c, d, e, f\r\n"
                                 "1,2;3;5;100;2,3\r\n");
    EXPECT_EQ(batch.text.rfind("sep=;\r\ndiameter_mm;spacing_mm;", 0), 0u) << batch.text;
    EXPECT_NE(batch.text.find("\r\n1,2;3;5;100;2,3;;80,5872942261445;"), std::string::npos) << batch.text;
    EXPECT_EQ(batch.summary.failed, 0u);
}

// Nothing of a row is lost: fields beyond the header's columns follow its results, and blank
// lines before the header are skipped like any other.
TEST(CsvBatch, KeepsWhatARowHasBeyondTheHeader)
{
    const Batch batch = RunBatch("\n\n" + kHeader + ",name\n1.2,3,5,100,2.3,a,extra,more\n");
    ASSERT_EQ(batch.rows.size(), 2u);
    const std::vector<std::string>& row = batch.rows[1];
    ASSERT_EQ(row.size(), batch.rows[0].size() + 2);
    EXPECT_EQ(row[5], "a");
    EXPECT_EQ(row[batch.rows[0].size() - 1], "line 4: 8 filled fields where the header has 6 columns: the columns may "
                                             "have shifted, so the row is left unsolved");
    EXPECT_EQ(row[row.size() - 2], "extra");
    EXPECT_EQ(row.back(), "more");
}

// A spreadsheet's empty row within its range, all separators, is no row, as a blank line is none;
// a row with something in it is one, and an empty cell of it is named.
TEST(CsvBatch, SkipsRowsWhoseFieldsAreAllEmpty)
{
    const Batch batch = RunBatch(kHeader + "\n,,,,\n1.2,3,5,100,2.3\n\"\",,,,\n1.2,,5,100,2.3\n");
    ASSERT_EQ(batch.rows.size(), 3u) << batch.text;
    EXPECT_EQ(batch.rows[1][0], "1.2");
    EXPECT_EQ(batch.summary.rows, 2u);
    EXPECT_EQ(batch.summary.failed, 1u);
    EXPECT_EQ(batch.rows[2].back(), "line 5: its spacing_mm is empty");
    // A number exported with its thousands set apart is told why it does not read.
    const Batch grouped = RunBatch(kHeader + "\n1.2,3,5,10\u00A0000,2.3\n");
    EXPECT_NE(grouped.rows[1].back().find("numbers are read without thousands separators"), std::string::npos)
        << grouped.rows[1].back();
}

// A note opened in one row and closed rows later is one legal field that takes the rows between
// into it: it is read so, as a spreadsheet reads it, and told with its lines, so that no row
// vanishes unsaid.
TEST(CsvBatch, TellsOfEveryQuotedFieldOverSeveralLines)
{
    const struct {
        const char* name;
        std::string rows;
        std::size_t rowsRead;
        std::size_t lines;
        std::vector<std::string> notes;
    } cases[] = {
        {"a note left open takes the rows after it",
         "1.2,3,5,100,2.3,\"экран 1\n1.2,3,5,100,2.3,x\n1.2,3,5,100,2.3,y\n1.2,3,5,100,2.3,ТПП "
         "10х2\"\n1,4,10,100,1,z\n",
         2,
         5,
         {"lines 2 to 5: a quoted field in column 6 (\"note\")"}},
        {"two notes, CR LF, one of them over a blank line",
         "1.2,3,5,100,2.3,\"a\r\nb\"\r\n1,4,10,100,1,\"c\r\n\r\nd\"\r\n",
         2,
         5,
         {"lines 2 to 3: a quoted field in column 6", "lines 4 to 6: a quoted field in column 6"}},
        {"a note on its own line", "1.2,3,5,100,2.3,\"a, b\"\n", 1, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Batch batch = RunBatch(kHeader + ",note\n" + c.rows);
        EXPECT_EQ(batch.summary.rows, c.rowsRead);
        EXPECT_EQ(batch.summary.lines, c.lines);
        EXPECT_EQ(batch.summary.spanningFields, c.notes.size());
        EXPECT_EQ(batch.summary.failed, 0u);
        ASSERT_EQ(batch.rows.size(), c.rowsRead + 1);
        std::size_t from = 0;
        for (const std::string& note : c.notes) {
            const std::size_t at = batch.notes.find("pairfield-solve: " + note, from);
            ASSERT_NE(at, std::string::npos) << batch.notes;
            from = at + 1;
        }
        EXPECT_EQ(batch.notes.empty(), c.notes.empty()) << batch.notes;
    }
}

// The command's own output read again: the results of the earlier run, whatever its studies,
// are replaced by this run's, said once, not written twice under the same names.
TEST(CsvBatch, ReplacesTheResultsOfAnEarlierRun)
{
    StudyOptions studies;
    studies.strength = 20e6;
    studies.tolerance.emplace();
    const std::string input = kHeader + ",name\n1.2,3,5,100,2.3,a\n1,4,10,1000,1,b\n";
    const Batch once = RunBatch(input);
    for (const StudyOptions& earlier : {StudyOptions{}, studies}) {
        const Batch again = RunBatch(RunBatch(input, earlier).text);
        EXPECT_EQ(again.text, once.text);
        EXPECT_EQ(again.notes, "pairfield-solve: the header names " +
                                   std::to_string(ResultColumnNames(earlier).size()) +
                                   " result columns of an earlier run, from column 7 on: they are left out, and this "
                                   "run's results follow each row\n");
    }
}

// A name is matched with the blanks around it ignored, whether they stand inside its quotes or
// outside them.
TEST(CsvBatch, MatchesQuotedNamesAsUnquotedOnes)
{
    for (const std::string name : {"\" spacing_mm \"", " \"spacing_mm\" ", "\"\tSPACING_MM\"", " \" spacing_mm\""}) {
        const Batch batch = RunBatch("diameter_mm," + name + ",sheath_radius_mm,voltage_v,permittivity\n1,3,5,100,1\n");
        EXPECT_EQ(batch.summary.failed, 0u) << name;
        EXPECT_EQ(batch.rows.at(0).at(1), CsvRows("a," + name + "\n").at(0).at(1)) << name; // kept as it was
    }
}

TEST(CsvBatch, RefusesAHeaderWithoutTheFiveColumns)
{
    const struct {
        std::string input;
        std::string message;
    } cases[] = {
        {"", "the input is empty"},
        {"1.2,3,5,100,2.3\n", "lacks diameter_mm, spacing_mm, sheath_radius_mm, voltage_v, permittivity"},
        {"diameter_mm,spacing_mm,voltage_v\n", "lacks sheath_radius_mm, permittivity"},
        {kHeader + ",Diameter_mm\n", "names diameter_mm twice, in columns 1 and 6"},
        {"diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity\r1,4,5,100,1\r",
         "holds a carriage return (CR) that ends no line: lines ended by CR alone are not read"},
        {"diameter_mm\tspacing_mm\tsheath_radius_mm\tvoltage_v\tpermittivity\n",
         "has no \",\" or \";\" between its names"},
        {"diameter_mm\n", "lacks spacing_mm, sheath_radius_mm, voltage_v, permittivity"},
        {std::string("\xFF\xFE"
                     "d\0i\0a\0m\0,\0\r\0\n\0",
                     16),
         "holds NUL bytes, as a text in UTF-16"},
        {std::string("d\0i\0a\0m\0", 8), "holds NUL bytes, as a text in UTF-16"},
        {std::string(100000, '\0') + kHeader + "\n",
         "line 1, the header: at character 1 of the line, a NUL byte stands here"},
        {std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml", "the input is a spreadsheet workbook"},
        {std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10), "the input is a spreadsheet workbook"},
        {"diameter_mm,\"spacing_mm\nsheath_radius_mm,voltage_v,permittivity\n",
         "line 1, the header: at character 13 of the line, a quote opens a field here that runs over the next lines "
         "into the numbers"},
        {std::string(100000, ' ') + kHeader + "\n", "the line has no \",\" or \";\" in its first 4096 bytes"},
    };
    for (const auto& c : cases) {
        try {
            RunBatch(c.input);
            ADD_FAILURE() << c.input;
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::Failed);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find("the next line is read"), std::string::npos) << error.what();
        }
    }
}

// More rows than one block (of 512), solved on every thread: each comes out once, in its
// place, with the results of its own cable, whichever thread solved it.
TEST(CsvBatch, EveryRowComesOutOnceInItsPlaceAcrossBlocks)
{
    const int spacings = 7;
    std::vector<std::vector<std::string>> alone;
    for (int s = 0; s < spacings; ++s)
        alone.push_back(RunBatch(kHeader + "\n1," + std::to_string(3 + s) + ",10,100,1\n").rows.at(1));
    std::string input = kHeader + ",id\n";
    const int rows = 1300;
    for (int k = 0; k < rows; ++k)
        input += "1," + std::to_string(3 + k % spacings) + ",10,100,1," + std::to_string(k) + "\n";
    const Batch batch = RunBatch(input);
    EXPECT_EQ(batch.summary.rows, static_cast<std::size_t>(rows));
    EXPECT_EQ(batch.summary.failed, 0u);
    ASSERT_EQ(batch.rows.size(), rows + 1u);
    const std::size_t id = 5;
    for (int k = 0; k < rows; ++k) {
        // The row as its cable gives it alone, with its id after the five inputs.
        std::vector<std::string> expected = alone[static_cast<std::size_t>(k % spacings)];
        expected.insert(expected.begin() + id, std::to_string(k));
        ASSERT_EQ(batch.rows[static_cast<std::size_t>(k) + 1], expected) << "row " << k;
    }
}

TEST(CsvBatch, StudiesAddTheirColumnsToEveryRow)
{
    StudyOptions options;
    options.strength = 20e6;
    const Batch batch = RunBatch(kHeader + "\n1,4,2.6,1000,1\n1,4,2.6,0,1\n", options);
    const std::size_t limit = Column(batch, "max_voltage_v"), error = Column(batch, "error");
    ASSERT_EQ(Column(batch, "utilisation_factor") + 1, limit);
    // The limit scales the voltage by strength over strongest field: 20e6 is 20000 in V/mm, the
    // field at 1000 V is 5363.297 V/mm, which gives about 3729.05 V.
    EXPECT_NEAR(std::stod(batch.rows[1][limit]), 1000 * 20000 / 5363.297, 0.01);
    // Zero voltage leaves nothing to scale, so the limit is empty and the error says why.
    EXPECT_EQ(batch.rows[2][limit], "");
    EXPECT_NE(batch.rows[2][error].find("line 3: with no voltage"), std::string::npos);
}

} // namespace

} // namespace pairfield
