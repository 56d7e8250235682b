#include "app/regional_settings_reader.h"

#include "platform/regional_settings.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace pairfield {

namespace {

std::optional<std::string> g_localeSeparator;

std::optional<std::string> FakeLocaleSeparator()
{
    return g_localeSeparator;
}

// Run under LC_ALL=C and again under LC_ALL=ru_RU.UTF-8: the user's locale, even where it is
// not generated.
TEST(RegionalSettingsReader, TheUserLocalesSeparator)
{
    const bool russian = QLocale::system().language() == QLocale::Russian;
    SetLocaleSeparatorSource(nullptr);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), russian ? "," : ".");
}

TEST(RegionalSettingsReader, EachReadTakesTheSourcesSeparatorByTheRule)
{
    SetLocaleSeparatorSource(FakeLocaleSeparator);
    g_localeSeparator = ".";
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
    g_localeSeparator = ",";
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
    g_localeSeparator = std::nullopt; // the locale cannot supply one
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
    SetLocaleSeparatorSource(nullptr);
}

} // namespace

} // namespace pairfield
