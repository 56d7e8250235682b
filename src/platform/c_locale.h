#pragma once

#include <locale.h>

namespace pairfield {

// The C locale as a locale object, made once: the C library's conversions given it read and
// write "." whatever locale the process runs in.
inline locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

} // namespace pairfield
