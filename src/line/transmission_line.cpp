#include "line/transmission_line.h"

#include "exact/complex_plane.h"
#include "exact/precondition.h"
#include "line/line_error.h"
#include "line/magnetic_constant.h"
#include "line/wire_impedance.h"
#include "model/field_constants.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

void RequirePositive(double value, LineFault::Kind fault)
{
    if (!(std::isfinite(value) && value > 0))
        throw LineError({fault, value});
}

const LineMaterials& Validated(const LineMaterials& materials, std::size_t regions)
{
    RequirePositive(materials.conductivity, LineFault::Kind::ConductivityNotPositive);
    RequirePositive(materials.sheathConductivity, LineFault::Kind::SheathConductivityNotPositive);
    if (materials.sheathThickness)
        RequirePositive(*materials.sheathThickness, LineFault::Kind::SheathThicknessNotPositive);
    // The cross-section's caller gives a tangent a region, each a number at least 0 (the
    // cable's inputs refuse any other before they reach the line).
    PAIRFIELD_EXPECTS(materials.lossTangent.size() == regions);
    for (const double tangent : materials.lossTangent)
        PAIRFIELD_EXPECTS(std::isfinite(tangent) && tangent >= 0);
    return materials;
}

} // namespace

TransmissionLine::TransmissionLine(LineCrossSection crossSection, LineMaterials materials)
    : section_(std::move(crossSection)), materials_(Validated(materials, section_.regionCapacitance.size()))
{
    externalInductance_ = kVacuumPermeability * static_cast<double>(VacuumPermittivity) *
                          Inverse(section_.vacuumCapacitance);
    for (std::size_t i = 0; i < 2; ++i) {
        const double r = section_.conductorRadius[i];
        directResistance_[i] = 1 / (materials_.conductivity * kPi * r * r);
    }
    for (std::size_t region = 0; region < section_.regionCapacitance.size(); ++region)
        dielectricLoss_ = dielectricLoss_ + materials_.lossTangent[region] * section_.regionCapacitance[region];
}

LineParameters TransmissionLine::At(double frequency) const
{
    RequirePositive(frequency, LineFault::Kind::FrequencyNotPositive);
    const double omega = 2 * kPi * frequency;
    LineParameters line;
    line.frequency = frequency;
    line.skinDepth = SkinDepth(frequency, materials_.conductivity);
    line.sheathSkinDepth = SkinDepth(frequency, materials_.sheathConductivity);

    LineImmittances& m = line.matrices;
    for (std::size_t i = 0; i < 2; ++i) {
        const double r = section_.conductorRadius[i];
        const Complex wire = RoundWireImpedance(r, materials_.conductivity, frequency);
        const double direct = directResistance_[i];
        m.conductors = m.conductors + (wire - direct) * (2 * kPi * r * section_.conductorSurface[i]);
        (i == 0 ? m.conductors.m11 : m.conductors.m22) += direct;
    }
    m.sheath = SheetImpedance(materials_.sheathConductivity, frequency, materials_.sheathThickness) *
               section_.sheathSurface;
    m.externalInductance = externalInductance_;
    m.admittance = Complex(0, omega) * section_.capacitance + Complex(omega, 0) * dielectricLoss_;

    line.differential = ModeOf(m, omega, kDifferentialMode);
    line.common = ModeOf(m, omega, kCommonMode);
    return line;
}

} // namespace pairfield
