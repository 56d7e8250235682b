#include "report/json_report.h"

#include "cable_texts.h"

#include "line/line_mode.h"
#include "platform/floating_point_modes.h"
#include "report/number_texts.h"
#include "report/result_columns.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

std::string Json(const NominalTexts& numbers, const std::string& separator)
{
    ResetFloatingPoint();
    const CableTexts texts = Texts(numbers);
    return FormatJson(texts, SolveCable(texts, separator, InputSource::CommandLine, {}), {}, NumberStyle{separator});
}

// The keys are the CSV's column names, in its order; numbers are JSON numbers whatever the
// separator; a part that failed has nulls, and the error is a string.
TEST(JsonReport, HoldsTheCsvColumnsAsNumbersAndStrings)
{
    const std::string json = Json({"1,2", "3", "5", "100", "2,3"}, ",");
    EXPECT_EQ(json.rfind("{\"diameter_mm\": 1.2, \"spacing_mm\": 3, ", 0), 0u) << json;
    std::size_t at = 0;
    for (const std::string& name : ResultColumnNames({})) {
        const std::size_t next = json.find("\"" + name + "\": ", at);
        ASSERT_NE(next, std::string::npos) << name;
        at = next;
    }
    EXPECT_NE(json.find("\"model_e1_v_per_mm\": 80.5872942261445, "), std::string::npos);
    EXPECT_NE(json.find("\"exact_c_pf_per_m\": 45.35583133"), std::string::npos);
    EXPECT_NE(json.find("\"error\": null}\n"), std::string::npos);

    const std::string failed = Json({"1", "1", "5", "100", "1"}, ".");
    EXPECT_NE(failed.find("\"model_e1_v_per_mm\": null, \"exact_e1_v_per_mm\": null"), std::string::npos);
    EXPECT_NE(
        failed.find(
            "\"error\": \"the conductors touch or overlap: 2d = 1 mm is not more than 2r = 1 mm; "
            "neither part can solve this geometry (the window's model: \\\"Floating point division by zero\\\")\"}"),
        std::string::npos)
        << failed;
}

// The strongest points' places, as the table shows them, each beside its field: a displaced
// conductor's maximum facing the sheath, the rounding of its angle's sine made 0.
// With a line the object holds its inputs, a thick sheath's thickness null, and its columns
// before the error, the values of the line itself; without one, neither.
TEST(JsonReport, HoldsTheLineWhereTheRunHasOne)
{
    ResetFloatingPoint();
    const CableTexts texts = Texts({"1", "1.2", "2.6", "100", "2.3"},
                                   {{InputId::Frequency, "1e8"}, {InputId::LossTangent, "2e-4"}});
    StudyOptions line;
    line.line = true;
    const CableSolution solution = SolveCable(texts, ".", InputSource::CommandLine, line);
    ASSERT_TRUE(solution.line);
    const std::string json = FormatJson(texts, solution, line, NumberStyle{"."});
    for (const std::string& part : std::vector<std::string>{
             "\"filler_permittivity\": 2.3, \"frequency_hz\": 1e+08, \"conductivity_ms_per_m\": 58, "
             "\"sheath_conductivity_ms_per_m\": "
             "58, "
             "\"sheath_thickness_mm\": null, \"loss_tangent\": 2e-04, \"loss_tangent2\": 2e-04, "
             "\"filler_loss_tangent\": "
             "0, ",
             "\"delay_comm_ns_per_m\": " + FullPrecision(solution.figures->delayCommon * 1e9, {}) +
                 ", \"skin_depth_um\": " + FullPrecision(solution.line->skinDepth * 1e6, {}) + ", ",
             "\"att_diff_db_per_100m\": " +
                 FullPrecision(DecibelsPerHundredMetres(solution.line->differential.attenuation), {}) + ", ",
             "\"zcomm_im_ohm\": " + FullPrecision(solution.line->common.impedance.imag(), {}) + ", ",
             "\"phase_delay_comm_ns_per_m\": " + FullPrecision(solution.line->common.delay * 1e9, {}) +
                 ", \"error\": null}\n"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;

    const std::string plain = FormatJson(texts, solution, {}, NumberStyle{"."});
    EXPECT_EQ(plain.find("frequency_hz"), std::string::npos);
    EXPECT_EQ(plain.find("skin_depth_um"), std::string::npos);
    EXPECT_NE(plain.find("\"filler_permittivity\": 2.3, \"model_e1_v_per_mm\""), std::string::npos);
}

TEST(JsonReport, HoldsWhereTheFieldsAreStrongest)
{
    ResetFloatingPoint();
    const CableTexts texts = Texts({"1", "4", "2.6", "1000", "1"}, {{InputId::Dx1, "-0.05"}});
    const std::string json = FormatJson(texts, SolveCable(texts, ".", InputSource::CommandLine, {}), {},
                                        NumberStyle{"."});
    for (const char* part :
         {"\"emax_angle_deg\": 180, \"exact_emax_x_mm\": -2.55", "\"exact_emax_y_mm\": 0, \"sheath_emax_v_per_mm\": ",
          "\"sheath_emax_x_mm\": -2.6, \"sheath_emax_y_mm\": 0, \"model_c_pf_per_m\": ",
          "\"exact_emax2_x_mm\": 2.5, \"exact_emax2_y_mm\": 0, \"filler_emax_v_per_mm\": null"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

// Every result that fits is kept, and only those that do not are left out and named: C and Z
// do not depend on U, and a field beyond the doubles in V/m may well fit in V/mm.
TEST(JsonReport, KeepsEveryResultThatFitsTheDoubles)
{
    const std::string huge = Json({"1", "4", "2.6", "5e305", "1"}, ".");
    for (const char* part : {"\"exact_e1_v_per_mm\": 3.5763965001296", "\"exact_emax_v_per_mm\": 2.68164848764",
                             "\"exact_c_pf_per_m\": 51.178711748", "\"zdiff_ohm\": 65.176336761",
                             "\"error\": \"the window's model fails (\\\"Floating point overflow\\\"): a result of "
                             "the window's model lies beyond the range of double-precision numbers\"}"})
        EXPECT_NE(huge.find(part), std::string::npos) << part << "\n" << huge;
    const std::string top = Json({"1", "4", "2.6", "1.7e308", "1"}, ".");
    EXPECT_NE(top.find("\"exact_e1_v_per_mm\": 1.21597481004"), std::string::npos) << top;
    EXPECT_NE(top.find("\"exact_emax_v_per_mm\": null"), std::string::npos) << top;
    EXPECT_NE(top.find("exact_emax_v_per_mm lies beyond the range of double-precision numbers"), std::string::npos);
    const std::string permittivity = Json({"1.2", "3", "5", "1e-300", "1e307"}, ".");
    for (const char* part :
         {"\"exact_c_pf_per_m\": null", "\"k12_pf_per_m\": 8.943234205", "\"zdiff_ohm\": 5.349017287",
          "exact_c_pf_per_m lies beyond the range of double-precision numbers"})
        EXPECT_NE(permittivity.find(part), std::string::npos) << part << "\n" << permittivity;
}

TEST(JsonReport, StringsAreValidJsonWhateverTheyHold)
{
    EXPECT_EQ(JsonString("a\"b\\c\n\t\x01"), "\"a\\\"b\\\\c\\u000a\\u0009\\u0001\"");
    EXPECT_EQ(JsonString("εr \xE2\x80\x8F"), "\"εr \xE2\x80\x8F\"");
    // Bytes that are no UTF-8 (here Windows-1251 text, a surrogate, an overlong form) cannot be in JSON.
    EXPECT_EQ(JsonString("\xCA\xE0 \xED\xA0\x80 \xC0\xAF"), "\"\\ufffd\\ufffd \\ufffd\\ufffd\\ufffd \\ufffd\\ufffd\"");
}

} // namespace

} // namespace pairfield
