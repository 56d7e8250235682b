#include "line/transmission_line.h"

#include "exact/complex_plane.h"
#include "line/line_error.h"
#include "line/magnetic_constant.h"
#include "line/wire_impedance.h"
#include "model/field_constants.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace pairfield {

namespace {

void RequirePositive(double value, const char* what)
{
    if (std::isfinite(value) && value > 0)
        return;
    std::ostringstream text;
    text << what << ", " << value << ", is not a positive number";
    throw LineError(text.str());
}

const LineMaterials& Validated(const LineMaterials& materials, std::size_t regions)
{
    RequirePositive(materials.conductivity, "the conductors' conductivity");
    RequirePositive(materials.sheathConductivity, "the sheath's conductivity");
    if (materials.sheathThickness)
        RequirePositive(*materials.sheathThickness, "the sheath's thickness");
    if (materials.lossTangent.size() != regions)
        throw LineError("the dielectric has " + std::to_string(regions) + " regions but " +
                        std::to_string(materials.lossTangent.size()) + " loss tangents are given");
    for (const double tangent : materials.lossTangent) {
        if (!(std::isfinite(tangent) && tangent >= 0)) {
            std::ostringstream text;
            text << "a loss tangent, " << tangent << ", is not a number at least 0";
            throw LineError(text.str());
        }
    }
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
    RequirePositive(frequency, "the frequency");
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
