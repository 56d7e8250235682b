#include "line/line_mode.h"

#include "exact/complex_plane.h"

#include <cmath>
#include <numbers>

namespace pairfield {

LineMode ModeOf(const LineImmittances& line, double omega, ModeCurrents a)
{
    const Complex conductors = Form(line.conductors, a.first, a.second);
    const Complex sheath = Form(line.sheath, a.first, a.second);
    const Complex series = conductors + sheath + Complex(0, omega * Form(line.externalInductance, a.first, a.second));
    const Complex shunt = 1.0 / Form(Inverse(line.admittance), a.first, a.second);

    LineMode mode;
    mode.conductorResistance = conductors.real();
    mode.sheathResistance = sheath.real();
    mode.resistance = series.real();
    mode.inductance = series.imag() / omega;
    mode.conductance = shunt.real();
    mode.capacitance = shunt.imag() / omega;
    // Both lie in the first quadrant: their principal roots in the first octant, whose quotient
    // and product are the roots sought.
    const Complex rootSeries = std::sqrt(series), rootShunt = std::sqrt(shunt);
    mode.impedance = rootSeries / rootShunt;
    const Complex gamma = rootSeries * rootShunt;
    const double power = 2 * mode.impedance.real();
    mode.conductorAttenuation = mode.conductorResistance / power;
    mode.sheathAttenuation = mode.sheathResistance / power;
    mode.dielectricAttenuation = mode.conductance * std::norm(mode.impedance) / power;
    mode.attenuation = gamma.real();
    mode.delay = gamma.imag() / omega;
    mode.phaseVelocity = omega / gamma.imag();
    return mode;
}

double DecibelsPerHundredMetres(double nepersPerMetre)
{
    return 100 * 20 / std::numbers::ln10 * nepersPerMetre;
}

} // namespace pairfield
