#include "model/field_constants.h"

#include "platform/c_locale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pairfield {

namespace {

// The exact decimal value of an extended number, to 40 digits.
std::string DecimalExpansion(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.40Le", value);
    return text;
}

// Each constant is the extended value nearest to its definition, whose exact expansion begins
// as the model's design gives it.
TEST(FieldConstants, AreTheNearestExtendedValuesOfTheirDefinitions)
{
    const struct {
        const char* name;
        long double value;
        const char* definition;
        const char* expansion; // its leading digits
    } cases[] = {
        {"Pi", Pi, "3.14159265358979323846264338327950288419716939937510", "3.14159265358979323851"},
        {"TwoPi", TwoPi, "6.28318530717958647692528676655900576839433879875021", "6.28318530717958647702"},
        {"VacuumPermittivity", VacuumPermittivity, "8.85418781762e-12", "8.8541878176199999997201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expansion = DecimalExpansion(c.value);
        EXPECT_EQ(expansion.substr(0, std::string(c.expansion).size()), c.expansion) << expansion;
        EXPECT_EQ(c.value, strtold_l(c.definition, nullptr, CLocale()));
    }
    EXPECT_EQ(TwoPi, 2 * Pi); // exactly twice pi, as the field's formula takes it
}

} // namespace

} // namespace pairfield
