/*
 * Words a rejected material or frequency value as one English sentence, choosing quantity and unit
 * by the fault's kind.
 */
#include "line/line_error.h"

#include <sstream>

namespace pairfield {

std::string DescribeFault(const LineFault& fault)
{
    const char* what = "";
    const char* unit = "";
    switch (fault.kind) {
    case LineFault::Kind::ConductivityNotPositive: what = "the conductors' conductivity", unit = "S/m"; break;
    case LineFault::Kind::SheathConductivityNotPositive: what = "the sheath's conductivity", unit = "S/m"; break;
    case LineFault::Kind::SheathThicknessNotPositive: what = "the sheath's thickness", unit = "m"; break;
    case LineFault::Kind::FrequencyNotPositive: what = "the frequency", unit = "Hz"; break;
    }
    std::ostringstream text;
    // The stream's default format keeps six significant digits, so 0.00012345678 is written as
    // 0.000123457.
    text << what << ", " << fault.value << ' ' << unit << ", is not a positive number";
    return text.str();
}

} // namespace pairfield
