#include "cable/study_options.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// A safety factor below 1 reads, for a study that wants it, but is told to be unlikely.
TEST(StudyOptions, WarnsOfASafetyFactorBelowOne)
{
    const auto warning = [](std::optional<std::string> safety) {
        StudyTexts line;
        line.strength = "20";
        line.safety = safety;
        return StudyWarning(line, ReadStudyOptions(line, "."));
    };
    EXPECT_EQ(warning("0.5"), "--safety 0.5 is below 1: the voltage allowed then lets the strongest field exceed the "
                              "insulation's strength");
    EXPECT_EQ(warning("1"), std::nullopt);
    EXPECT_EQ(warning("2.5"), std::nullopt);
    EXPECT_EQ(warning(std::nullopt), std::nullopt);
}

} // namespace

} // namespace pairfield
