/*
 * Takes the separator text from a replaceable source, lets DecimalSeparatorFromLocale judge it and
 * stores the outcome as the shared setting.
 */
#include "app/regional_settings_reader.h"

#include "command/decimal_separator_rule.h"
#include "platform/regional_settings.h"

#include <QLocale>

namespace pairfield {

namespace {

std::optional<std::string> SystemLocaleSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}

LocaleSeparatorSource g_source = SystemLocaleSeparator;

} // namespace

void ReadRegionalSettings()
{
    const std::optional<std::string> separator = g_source();
    SetDecimalSeparator(
        DecimalSeparatorFromLocale(separator ? std::optional<std::string_view>(*separator) : std::nullopt));
}

void SetLocaleSeparatorSource(LocaleSeparatorSource source)
{
    // Null brings the system's source back, so ReadRegionalSettings can call g_source without a
    // check.
    g_source = source ? source : SystemLocaleSeparator;
}

} // namespace pairfield
