#include "report/table_report.h"

#include "cable_texts.h"

#include "platform/floating_point_modes.h"
#include "report/json_report.h"
#include "report/result_columns.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

std::string Table(const NominalTexts& numbers, const std::string& separator, const StudyOptions& options = {},
                  std::initializer_list<std::pair<InputId, std::string>> real = {})
{
    ResetFloatingPoint();
    const CableTexts texts = Texts(numbers, real);
    return FormatTable(texts, SolveCable(texts, separator, InputSource::CommandLine, options), options,
                       NumberStyle{separator});
}

bool Has(const std::string& table, const std::string& part)
{
    return table.find(part) != std::string::npos;
}

TEST(TableReport, ShowsTheWindowsTextsBesideTheExactValues)
{
    const std::string table = Table({"1,2", "3", "5", "100", "2,3"}, ",");
    for (const char* part :
         {"2r = 1,2 mm", "  field at point 1, V/mm    80,5872942261445    81,65285371    -1,30 %",
          "x of point 1, mm          -0,9", "45,73813216", "+0,843 %", "C11 = 70,14222399", "K12 = 20,56943867",
          "Zdiff = 111,5347206", "on the positive conductor    81,65285371 V/mm, 0° (x = -0,9 mm, y = 0 mm)",
          "on the negative conductor    81,65285371 V/mm, 0° (x = 0,9 mm, y = 0 mm)", "boundary residual of"})
        EXPECT_TRUE(Has(table, part)) << part << "\n" << table;
    EXPECT_FALSE(Has(table, "NOT point 1"));
}

TEST(TableReport, SaysWhenTheMostStressedPointIsNotPointOne)
{
    const std::string table = Table({"1", "4", "2.6", "1000", "1"}, ".");
    EXPECT_TRUE(Has(table, "The most stressed point of the positive conductor is NOT point 1: the field is strongest "
                           "180° from it (the side facing away from the other conductor); its ratio to the field "
                           "at point 1 is 7.5, to what the window shows 7.68."))
        << table;
    EXPECT_TRUE(Has(table, "x = -2.5 mm, y = 0 mm"));
    // A field told stronger is never said to be as strong: the ratio keeps the digit that shows it.
    const std::string near = Table({"1.2", "3", "5", "100", "2.3"}, ".", {}, {{InputId::Dx1, "0.1"}});
    EXPECT_TRUE(Has(near, "The field is strongest on the negative conductor: its ratio to the positive one's "
                          "strongest is 1.001."))
        << near;
}

// The working capacitance and Zdiff of a real cable are the same whichever conductor is moved
// towards the sheath: the two are one cable with its conductors named the other way round.
TEST(TableReport, ACableNamedEitherWayRoundHasOneWorkingCapacitance)
{
    for (const InputId moved : {InputId::Dx1, InputId::Dx2}) {
        const std::string table = Table({"1", "4", "2.6", "1000", "1"}, ".", {},
                                        {{moved, moved == InputId::Dx1 ? "-0.05" : "0.05"}});
        EXPECT_TRUE(Has(table, "  capacitance, pF/m         52.16420350         59.41375421    -12.2 %")) << table;
        EXPECT_TRUE(Has(table, "Zdiff = 56.14257163    Zcomm = 14.07115537")) << table;
    }
}

TEST(TableReport, ShowsEachPartsFailureBesideTheOthersResult)
{
    const std::string model = Table({"1", "4", "1e9", "100", "1"}, ".");
    EXPECT_TRUE(Has(model, "The window shows the error \"Invalid floating point operation\": the window's model "
                           "loses this geometry to rounding"))
        << model;
    EXPECT_TRUE(Has(model, "  field at point 1, V/mm    —        62.56524457    —"));
    const std::string both = Table({"1", "1", "5", "100", "1"}, ".");
    EXPECT_TRUE(Has(both, "The window shows the error \"Floating point division by zero\": the conductors touch or "
                          "overlap: 2d = 1 mm is not more than 2r = 1 mm."));
    EXPECT_TRUE(Has(both, "The exact solution fails: the conductors touch or overlap"));
    const std::string zero = Table({"1.2", "3", "5", "0", "2.3"}, ".");
    EXPECT_TRUE(Has(zero, "The exact field is zero everywhere"));
    EXPECT_TRUE(Has(zero, "x of point 1, mm          -0.9")) << zero; // no rounding noise for coordinates
}

// A point's coordinates are rounded to the size of what it lies on: a conductor's place stays
// however large the sheath, and only the rounding of an angle becomes 0.
TEST(TableReport, WritesCoordinatesToTheSizeOfWhatTheyLieOn)
{
    const struct {
        NominalTexts numbers;
        const char* part;
    } cases[] = {
        {{"1", "4", "1e9", "100", "1"}, "on the positive conductor    62.56524457 V/mm, 0° (x = -1.5 mm, y = 0 mm)"},
        {{"1", "4", "1e9", "100", "1"}, "on the negative conductor    62.56524457 V/mm, 0° (x = 1.5 mm, y = 0 mm)"},
        {{"1.2", "3", "5", "100", "2.3"}, "on the sheath                8.754193890 V/mm (x = -5 mm, y = 0 mm)"},
        {{"1e-3", "4", "1e7", "100", "1"}, "(x = -1.9995 mm, y = 0 mm)"},
    };
    for (const auto& c : cases) {
        const std::string table = Table(c.numbers, ".");
        EXPECT_TRUE(Has(table, c.part)) << c.part << "\n" << table;
    }
}

TEST(TableReport, ShowsTheStudiesAskedFor)
{
    StudyOptions options;
    options.tolerance = StudyOptions::Tolerance{0.05e-3, 0};
    options.strength = 20e6;
    const std::string table = Table({"1", "4", "2.6", "1000", "1"}, ".", options);
    for (const char* part : {"Within the tolerance (each centre within 0.05 mm of its nominal place):\n",
                             "strongest field", "capacitance, pF/m",
                             "The insulation (strength 20 kV/mm, safety "
                             "factor 1) allows at most U = 3729.05 V; the utilisation factor is 0.9323; within the "
                             "tolerances at most U = "})
        EXPECT_TRUE(Has(table, part)) << part << "\n" << table;
    // The utilisation factor of a displaced cable is that of its own gaps, never above 1.
    const std::string displaced = Table({"1", "4", "2.6", "1000", "1"}, ".", options,
                                        {{InputId::Dx1, "0.02"}, {InputId::Dx2, "-0.02"}});
    EXPECT_TRUE(Has(displaced, "allows at most U = 4415.41 V; the utilisation factor is 0.9199")) << displaced;
    // The worst case's point and displacements to their own sizes, its angle in (-180°, 180].
    options.tolerance = StudyOptions::Tolerance{0.05e-3, 0.01e-3};
    const std::string diameters = Table({"1", "4", "2.6", "1000", "1"}, ".", options);
    EXPECT_TRUE(Has(diameters, "11472.23936 V/mm on the negative conductor, 180° (x = 2.555 mm, y = 0 mm)\n"
                               "                       with the centres moved by (0.05, 0) mm and (0.05, 0) mm, the "
                               "diameters 1.01 mm and 1.01 mm"))
        << diameters;
    const std::string wide = Table({"1", "4", "1e5", "1000", "1"}, ".", options);
    EXPECT_TRUE(Has(wide, "each centre within 0.05 mm of its nominal place, each diameter within 0.01 mm")) << wide;
}

// The data cable as built: 2r = 0.5 mm in PE (εr 2.3) 1 mm over, the insulations touching each
// other and a tight screen, in air. The strongest filler field is at the contact, where the
// wedge keeps it bounded (docs/insulation.md: 4781.369 V/mm at 1000 V); the filler, at 3 kV/mm,
// limits the voltage long before the PE does.
TEST(TableReport, TheDataCableAsBuilt)
{
    StudyOptions options;
    options.strength = 20e6;
    options.fillerStrength = 3e6;
    const std::string table = Table({"0.5", "1", "1", "1000", "2.3"}, ".", options,
                                    {{InputId::InsulationDiameter, "1"}});
    for (const char* part :
         {"Each conductor in its own insulation: diameters over them 1 mm and 1 mm, permittivities εr = 2.3 and 2.3, "
          "in a filler of εr = 1.",
          "Zdiff = 75.17131867", "εeff,diff = 1.933992444", "τdiff = 4.638811056",
          "in the filler, on the positive conductor's insulation at 0°: 4781.368794", "The insulations touch.",
          "bounds the relative error of every value by", "allows at most U = 627.435 V, and it limits the voltage"})
        EXPECT_TRUE(Has(table, part)) << part << "\n" << table;

    ResetFloatingPoint();
    const CableTexts texts = Texts({"0.5", "1", "1", "1000", "2.3"}, {{InputId::InsulationDiameter, "1"}});
    const std::string json = FormatJson(texts, SolveCable(texts, ".", InputSource::CommandLine, options), options,
                                        NumberStyle{"."});
    for (const char* part : {"\"insulation_diameter_mm\": 1, \"insulation_diameter2_mm\": 1, \"permittivity2\": 2.3, "
                             "\"filler_permittivity\": 1,",
                             "\"zdiff_ohm\": 75.1713186", "\"filler_emax_v_per_mm\": 4781.36879",
                             "\"filler_emax_x_mm\": 0, \"filler_emax_y_mm\": 0, \"eeff_diff\": 1.93399244",
                             "\"insulation_max_voltage_v\": 7654.6", "\"filler_max_voltage_v\": 627.43"})
        EXPECT_TRUE(Has(json, part)) << part << "\n" << json;
}

// The line at each frequency in a column of its own, in an engineer's units; a dash where the
// cable at a frequency has no line.
TEST(TableReport, ShowsTheLineAtEachFrequency)
{
    ResetFloatingPoint();
    std::vector<CableTexts> texts;
    std::vector<CableSolution> solutions;
    for (const char* frequency : {"1e6", "1e8"}) {
        texts.push_back(Texts({"1", "1.2", "2.6", "100", "2.3"},
                              {{InputId::Frequency, frequency}, {InputId::LossTangent, "2e-4"}}));
        solutions.push_back(SolveCable(texts.back(), ".", InputSource::CommandLine, {}));
    }
    texts.push_back(Texts({"1", "1", "2.6", "100", "2.3"}, {{InputId::Frequency, "1e9"}})); // touching conductors
    solutions.push_back(SolveCable(texts.back(), ".", InputSource::CommandLine, {}));
    const std::string table = FormatLineTable(texts, solutions, NumberStyle{"."});
    for (const char* part :
         {"conductors σ = 58 MS/m; sheath σₛ = 58 MS/m, thick; insulation tanδ = 2e-4", "f = 1e6 Hz", "f = 1e9 Hz",
          "R, Ω/m", "0.267765", "2.76434", "Z0, Ω", "50.6872 − 3.84898j", "attenuation, dB/100 m", "25.9233",
          "in the dielectric", "0.00303473", "delay, ns/m", "5.5287", "common mode"})
        EXPECT_TRUE(Has(table, part)) << part << "\n" << table;
    const std::size_t resistance = table.find("R, Ω/m");
    EXPECT_EQ(table.substr(table.find('\n', resistance) - 3, 4), "—\n") << table;
}

// A line value beyond the doubles' range is said to be in the table, and only those values are
// named in the error: at 1e-320 Hz in metals of 1e-300 MS/m the skin depth, L, Z0 and the delay
// lie beyond it, R, C and the attenuation do not.
TEST(TableReport, SaysWhichLineValuesLieBeyondTheRange)
{
    ResetFloatingPoint();
    const CableTexts texts = Texts({"1.2", "3", "5", "100", "2.3"},
                                   {{InputId::Frequency, "1e-320"}, {InputId::Conductivity, "1e-300"}});
    const CableSolution solution = SolveCable(texts, ".", InputSource::CommandLine, {});
    const std::string table = FormatLineTable({texts}, {solution}, NumberStyle{"."});
    const std::string beyond = "(beyond the range of double-precision numbers)";
    // The first row of each name, the differential mode's.
    const auto cell = [&](const std::string& row) {
        const std::size_t start = table.find(row), end = table.find('\n', start);
        const std::string line = table.substr(start + row.size(), end - start - row.size());
        return line.substr(line.find_first_not_of(' '));
    };
    for (const char* row : {"skin depth in the conductors, µm", "L, nH/m", "Z0, Ω", "delay, ns/m"})
        EXPECT_EQ(cell(row), beyond) << row << "\n" << table;
    EXPECT_EQ(cell("R, Ω/m"), "1.76839e+300");
    EXPECT_EQ(cell("C, pF/m"), "45.3558");
    EXPECT_EQ(cell("attenuation, dB/100 m"), "1.37877e-12");
    EXPECT_FALSE(Has(table, "inf")) << table;
    EXPECT_FALSE(Has(table, "nan")) << table;

    StudyOptions options;
    options.line = true;
    const std::vector<ColumnValue> values = ResultColumnValues(solution, options, NumberStyle{"."});
    std::string named;
    for (const char* column :
         {"skin_depth_um", "ldiff_nh_per_m", "zdiff_re_ohm", "zdiff_im_ohm", "phase_delay_diff_ns_per_m",
          "lcomm_nh_per_m", "zcomm_re_ohm", "zcomm_im_ohm", "phase_delay_comm_ns_per_m"})
        named += (named.empty() ? "" : "; ") + std::string(column) +
                 " lies beyond the range of double-precision numbers";
    EXPECT_EQ(values.back().text, named);
}

} // namespace

} // namespace pairfield
