/*
 * Turns a cross-section's capacitances and surface factors, with its metals and loss tangents,
 * into per-metre matrices and the two modes' parameters. The constructor checks the materials and
 * computes once what does not depend on frequency, the external inductance and the dielectric
 * loss. At then builds the resistances and internal inductances for one frequency and passes the
 * full set to ModeOf, once a mode. It is const and caches nothing, so calls may come in any order.
 */
#include "line/transmission_line.h"

#include "exact/complex_plane.h"
#include "exact/precondition.h"
#include "line/line_error.h"
#include "line/magnetic_constant.h"
#include "line/rounded_to_double.h"
#include "line/wire_impedance.h"
#include "model/field_constants.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

void RequirePositive(double value, LineFault::Kind fault)
{
    // The negated form also catches NaN, which fails isfinite, besides infinities, zero and
    // negative values.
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

// section_ is declared before materials_, so the region count is read from the member already
// filled, not from the moved-from parameter.
TransmissionLine::TransmissionLine(LineCrossSection crossSection, LineMaterials materials)
    : section_(std::move(crossSection)), materials_(Validated(materials, section_.regionCapacitance.size()))
{
    externalInductance_ = kVacuumPermeability * static_cast<double>(VacuumPermittivity) *
                          Inverse(section_.vacuumCapacitance);
    // Indexing both vectors together relies on the equal sizes that Validated requires.
    for (std::size_t region = 0; region < section_.regionCapacitance.size(); ++region)
        dielectricLoss_ = dielectricLoss_ +
                          static_cast<long double>(materials_.lossTangent[region]) * section_.regionCapacitance[region];
}

LineParameters TransmissionLine::At(double frequency) const
{
    RequirePositive(frequency, LineFault::Kind::FrequencyNotPositive);
    // Multiplied in long double, since above about 2.9e307 Hz the product would overflow a double.
    const long double omega = 2 * std::numbers::pi_v<long double> * static_cast<long double>(frequency);
    LineParameters line;
    line.frequency = frequency;
    line.skinDepth = RoundedToDouble(SkinDepth(frequency, materials_.conductivity));
    line.sheathSkinDepth = RoundedToDouble(SkinDepth(frequency, materials_.sheathConductivity));

    LineImmittances& m = line.matrices;
    for (std::size_t i = 0; i < 2; ++i) {
        const double r = section_.conductorRadius[i];
        const InternalImpedance wire = RoundWireImpedance(r, materials_.conductivity, frequency);
        const long double direct = 1 / (static_cast<long double>(materials_.conductivity) *
                                        std::numbers::pi_v<long double> * static_cast<long double>(r) *
                                        static_cast<long double>(r));
        const LineMatrix<double> proximity = (2 * kPi * r) * section_.conductorSurface[i];
        // Only the excess over direct current is spread by the proximity matrix; the direct part
        // goes to the conductor's own diagonal entry. With 0.1 ohm/m in each conductor, that part
        // gives 0.1 + 0.1 = 0.2 ohm/m in the differential mode and 0.25 * 0.2 = 0.05 in the common
        // mode.
        m.conductorResistance = m.conductorResistance + (wire.resistance - direct) * proximity;
        (i == 0 ? m.conductorResistance.m11 : m.conductorResistance.m22) += direct;
        m.conductorInductance = m.conductorInductance + wire.inductance * proximity;
    }
    const InternalImpedance sheet = SheetImpedance(materials_.sheathConductivity, frequency,
                                                   materials_.sheathThickness);
    m.sheathResistance = sheet.resistance * section_.sheathSurface;
    m.sheathInductance = sheet.inductance * section_.sheathSurface;
    // The factor 1.0L changes no value: it widens the double entries to the long double matrix
    // that ModeOf takes.
    m.externalInductance = 1.0L * externalInductance_;
    m.capacitance = 1.0L * section_.capacitance;
    m.dielectricLoss = dielectricLoss_;

    line.differential = ModeOf(m, omega, kDifferentialMode);
    line.common = ModeOf(m, omega, kCommonMode);
    return line;
}

} // namespace pairfield
