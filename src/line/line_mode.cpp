#include "line/line_mode.h"

#include "line/rounded_to_double.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

using LongComplex = std::complex<long double>;

} // namespace

LineMode ModeOf(const LineImmittances& line, long double omega, ModeCurrents currents)
{
    const long double a1 = static_cast<long double>(currents.first), a2 = static_cast<long double>(currents.second);
    const long double conductors = Form(line.conductorResistance, a1, a2);
    const long double sheath = Form(line.sheathResistance, a1, a2);
    const long double resistance = conductors + sheath;
    const long double inductance = Form(line.externalInductance, a1, a2) + Form(line.conductorInductance, a1, a2) +
                                   Form(line.sheathInductance, a1, a2);
    // The shunt admittance omega y, y = 1 / (a^T M^-1 a) with M = D + j C: its capacitance Im y
    // and its conductance omega Re y, without omega's own range. As M^-1 = adj(M) / det M,
    // y = det M / (a^T adj(M) a), adj(M) = (m22, -m12; -m21, m11): one complex division.
    const LineMatrix<long double>& d = line.dielectricLoss;
    const LineMatrix<long double>& c = line.capacitance;
    const LineMatrix<LongComplex> adjugate = {{d.m22, c.m22}, {-d.m12, -c.m12}, {-d.m21, -c.m21}, {d.m11, c.m11}};
    const LongComplex determinant = adjugate.m11 * adjugate.m22 - adjugate.m12 * adjugate.m21;
    const LongComplex y = determinant / Form(adjugate, a1, a2);

    // Z0 = sqrt(Z / Y) and gamma = sqrt(Z Y), Z = R + jX, Y = G + jB, with the quotient and the
    // product written out: Z / Y = ((R G + X B) + j (X G - R B)) / |Y|^2 and
    // Z Y = (R G - X B) + j (R B + X G). So each component keeps its digits where the other is
    // far larger (at a frequency so high that R is 1e-150 of X, Im Z0 and alpha are that small
    // against |Z0| and beta), as it would not in a complex division or in the product of two
    // roots, and the principal roots are the ones sought: Z and Y lie in the first quadrant.
    const long double r = resistance, x = omega * inductance, g = omega * y.real(), b = omega * y.imag();
    const long double admittance2 = g * g + b * b;
    const LongComplex impedance = std::sqrt(LongComplex((r * g + x * b) / admittance2, (x * g - r * b) / admittance2));
    const LongComplex gamma = std::sqrt(LongComplex(r * g - x * b, r * b + x * g));
    const long double power = 2 * impedance.real();

    LineMode mode;
    mode.conductorResistance = RoundedToDouble(conductors);
    mode.sheathResistance = RoundedToDouble(sheath);
    mode.resistance = RoundedToDouble(resistance);
    mode.inductance = RoundedToDouble(inductance);
    mode.conductance = RoundedToDouble(g);
    mode.capacitance = RoundedToDouble(y.imag());
    mode.impedance = {RoundedToDouble(impedance.real()), RoundedToDouble(impedance.imag())};
    mode.conductorAttenuation = RoundedToDouble(conductors / power);
    mode.sheathAttenuation = RoundedToDouble(sheath / power);
    mode.dielectricAttenuation = RoundedToDouble(g * std::norm(impedance) / power);
    mode.attenuation = RoundedToDouble(gamma.real());
    mode.delay = RoundedToDouble(gamma.imag() / omega);
    mode.phaseVelocity = RoundedToDouble(omega / gamma.imag());
    return mode;
}

double DecibelsPerHundredMetres(double nepersPerMetre)
{
    return 100 * 20 / std::numbers::ln10 * nepersPerMetre;
}

} // namespace pairfield
