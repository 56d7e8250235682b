#pragma once

namespace pairfield {

// The five model inputs, in SI units.
struct TShieldedPairInput {
    double WireRadius = 0.0;      // r, metre: radius of each conductor
    double HalfSpacing = 0.0;     // d, metre: the conductor centres lie at (-d, 0) and (+d, 0)
    double SheathRadius = 0.0;    // R, metre: inner radius of the earthed sheath
    double Voltage = 0.0;         // U, volt: conductor at -d minus conductor at +d
    double RelPermittivity = 0.0; // relative permittivity of the insulation
};

// The model's results, declared in the order an evaluation writes them; every field is
// positive zero until the first evaluation.
struct TShieldedPairResult {
    double ImageMid = 0.0;      // h, metre: midpoint between the charge at +w and its image
    double ImageHalfGap = 0.0;  // m, metre: half the distance between that charge and its image
    double AxisOffset = 0.0;    // w = h - m, metre: distance of each line charge from the axis
    double Capacitance = 0.0;   // C, farad per metre: working capacitance
    double Charge = 0.0;        // Q = C*U, coulomb per metre: charge of the positive conductor
    double FieldX = 0.0;        // Ex, volt per metre, at the evaluated point
    double FieldY = 0.0;        // Ey, volt per metre, at the evaluated point
    double FieldStrength = 0.0; // |E|, volt per metre, at the evaluated point
    double PointX = 0.0;        // x1 = r - d, metre: the edge of the positive conductor facing the other
    double PointY = 0.0;        // y1, metre: always positive zero
};

} // namespace pairfield
