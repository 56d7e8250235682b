#include "line/transmission_line.h"

#include "exact/complex_plane.h"
#include "exact/screened_pair.h"
#include "line/homogeneous_cross_section.h"
#include "line/line_error.h"
#include "line/magnetic_constant.h"
#include "line/wire_impedance.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace pairfield {
namespace {

constexpr double kCopper = 58e6; // S/m
constexpr double c0 = ScreenedPair::kSpeedOfLight;

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

LineMaterials Copper(double lossTangent)
{
    return {kCopper, kCopper, std::nullopt, {lossTangent}};
}

// A data-cable pair, tight (D / 2r = 1.2), in polyethylene; the same with the conductors
// swapped and moved off the axis (the field does not care which is positive); and unequal
// conductors near the sheath.
const TwoConductorGeometry kPair{{0.5e-3, -0.6e-3, 0}, {0.5e-3, 0.6e-3, 0}, 2.6e-3, 1, 2.3};
const TwoConductorGeometry kGeometries[] = {
    kPair,
    {{1e-3, -1.0e-3, 0}, {0.5e-3, 0.505e-3, 0.05e-3}, 4e-3, 1, 1},
    {{0.6e-3, -1.5e-3, 0.4e-3}, {0.35e-3, 1.2e-3, -0.9e-3}, 3e-3, 1, 2.3},
};

// In one dielectric, with perfect conductors, the line's L C is er / c0^2 for both modes, its
// delay sqrt(er) / c0 and its attenuation pi f sqrt(er) tan(delta) / c0 (to tan(delta)^2),
// whatever the geometry; with real conductors the parts of the attenuation add up to it.
TEST(TransmissionLine, HomogeneousLineHasTheSpeedAndDielectricLossOfItsDielectric)
{
    const double tangent = 2e-4, f = 1e9;
    for (const TwoConductorGeometry& geometry : kGeometries) {
        const double er = geometry.permittivity;
        const LineCrossSection section = HomogeneousCrossSection(geometry);
        const LineParameters lossless = TransmissionLine(section, {1e30, 1e30, std::nullopt, {0.0}}).At(f);
        const LineParameters lossy = TransmissionLine(section, {1e30, 1e30, std::nullopt, {tangent}}).At(f);
        const LineParameters copper = TransmissionLine(section, Copper(tangent)).At(f);
        for (const auto mode : {&LineParameters::differential, &LineParameters::common}) {
            const LineMode& ideal = lossless.*mode;
            EXPECT_LT(Relative(ideal.inductance * ideal.capacitance, er / (c0 * c0)), 1e-11);
            EXPECT_LT(Relative(ideal.delay, std::sqrt(er) / c0), 1e-11);
            EXPECT_LT(std::abs(ideal.impedance.imag()), 1e-12 * ideal.impedance.real());
            const double dielectric = kPi * f * std::sqrt(er) * tangent / c0;
            EXPECT_LT(Relative((lossy.*mode).attenuation, dielectric), 1e-8);
            EXPECT_LT(Relative((lossy.*mode).dielectricAttenuation, dielectric), 1e-8);
            const LineMode& real = copper.*mode;
            EXPECT_LT(Relative(real.conductorAttenuation + real.sheathAttenuation + real.dielectricAttenuation,
                               real.attenuation),
                      1e-12);
            EXPECT_DOUBLE_EQ(real.delay, 1 / real.phaseVelocity);
        }
    }
}

// The differential mode's capacitance is the working capacitance and its impedance the field's
// for the symmetric pair; both modes are the same with the conductors called the other way.
TEST(TransmissionLine, ModesAreTheFieldsAndIndependentOfWhichConductorIsPositive)
{
    const ScreenedPair pair(kPair);
    const LineParameters p = TransmissionLine(HomogeneousCrossSection(kPair), {1e30, 1e30, std::nullopt, {0}}).At(1e9);
    EXPECT_LT(Relative(p.differential.capacitance, pair.Capacitance()), 1e-9);
    EXPECT_LT(Relative(p.differential.impedance.real(), pair.DifferentialImpedance()), 1e-9);
    EXPECT_LT(Relative(p.common.capacitance, pair.ToSheath(Conductor::Positive) + pair.ToSheath(Conductor::Negative)),
              1e-9);
    EXPECT_LT(Relative(p.common.impedance.real(), pair.CommonImpedance()), 1e-9);

    const TwoConductorGeometry& unequal = kGeometries[1];
    const TwoConductorGeometry swapped{unequal.negative, unequal.positive, unequal.sheathRadius, 1, 1};
    const LineParameters a = TransmissionLine(HomogeneousCrossSection(unequal), Copper(1e-4)).At(1e7);
    const LineParameters b = TransmissionLine(HomogeneousCrossSection(swapped), Copper(1e-4)).At(1e7);
    for (const auto mode : {&LineParameters::differential, &LineParameters::common}) {
        EXPECT_LT(Relative((a.*mode).resistance, (b.*mode).resistance), 1e-9);
        EXPECT_LT(Relative((a.*mode).capacitance, (b.*mode).capacitance), 1e-9);
        EXPECT_LT(Relative((a.*mode).inductance, (b.*mode).inductance), 1e-9);
        EXPECT_LT(Relative((a.*mode).attenuation, (b.*mode).attenuation), 1e-9);
    }
}

// The conductors' resistance at its two exact limits: direct current, where the currents are
// uniform whatever the proximity (the loop is 2 / (sigma pi r^2) and the common mode half of
// one wire's); and high frequency, where the differential mode's internal impedance is
// (1 + j) Rs times the loop's surface factor and its internal inductance R / omega.
TEST(TransmissionLine, ConductorResistanceHasItsExactLimits)
{
    const LineCrossSection section = HomogeneousCrossSection(kPair);
    const TransmissionLine line(section, Copper(0));
    const double r = kPair.positive.radius, direct = 1 / (kCopper * kPi * r * r);
    const LineParameters low = line.At(1.0);
    EXPECT_LT(Relative(low.differential.conductorResistance, 2 * direct), 1e-8);
    EXPECT_LT(Relative(low.common.conductorResistance, direct / 2), 1e-8);

    const double f = 1e10, omega = 2 * kPi * f, rs = static_cast<double>(1 / (kCopper * SkinDepth(f, kCopper)));
    const LineParameters high = line.At(f);
    const double loop = Form(section.conductorSurface[0], 1, -1) + Form(section.conductorSurface[1], 1, -1);
    const double delta = high.skinDepth;
    EXPECT_LT(Relative(high.differential.conductorResistance, rs * loop), delta / r);
    const double external = static_cast<double>(Form(high.matrices.externalInductance, 1, -1));
    const double internal = high.differential.inductance - external;
    EXPECT_LT(Relative(internal * omega, high.differential.resistance), delta / r);
    // The proximity of the tight pair raises its loss well above that of two isolated wires.
    EXPECT_GT(high.differential.conductorResistance, 1.5 * 2 * rs / (2 * kPi * r));
}

// Where the approximation between the limits can be compared: two wires in free space at low
// frequency, whose currents are uniform, have the exact loop inductance
// (mu0 / pi)(ln(D / r) + 1/4). The external inductance of the surface currents and the internal
// inductance scaled by the proximity come within 5 % of it over the tightest spacings, where
// the two limits differ the most, and ever closer for wider ones.
TEST(TransmissionLine, LowFrequencyInductanceOfTwoWiresIsCloseToTheExactOne)
{
    const double r = 0.5e-3;
    for (const auto& [x, within] : {std::pair{1.1, 0.006}, {1.2, 0.046}, {2.0, 0.019}, {3.0, 0.007}}) {
        const double spacing = 2 * r * x;
        const TwoConductorGeometry apart{{r, -spacing / 2, 0}, {r, spacing / 2, 0}, 200 * spacing, 1, 1};
        const LineParameters p = TransmissionLine(HomogeneousCrossSection(apart), Copper(0)).At(1.0);
        const double exact = kVacuumPermeability / kPi * (std::log(spacing / r) + 0.25);
        EXPECT_LT(Relative(p.differential.inductance, exact), within) << x;
        EXPECT_LT(Relative(p.differential.resistance, 2 / (kCopper * kPi * r * r)), 1e-8) << x;
    }
}

// The sheath takes no current at all from two wires in free space, and the whole return
// current of a centred conductor, uniformly: Rs / (2 pi R) in R11.
TEST(TransmissionLine, SheathLossFollowsItsCurrent)
{
    const double f = 1e8, rs = static_cast<double>(1 / (kCopper * SkinDepth(f, kCopper)));
    const TwoConductorGeometry coaxial{{1e-3, 0, 0}, {5e-12, 2.5e-3, 0}, 5e-3, 1, 2.0};
    const LineParameters coax = TransmissionLine(HomogeneousCrossSection(coaxial), Copper(0)).At(f);
    EXPECT_LT(Relative(static_cast<double>(coax.matrices.sheathResistance.m11), rs / (2 * kPi * 5e-3)), 1e-9);
    EXPECT_LT(Relative(static_cast<double>(2 * kPi * f * coax.matrices.sheathInductance.m11), rs / (2 * kPi * 5e-3)),
              1e-9);

    const TwoConductorGeometry apart{{0.5e-3, -0.6e-3, 0}, {0.5e-3, 0.6e-3, 0}, 1.2, 1, 1};
    const LineParameters far = TransmissionLine(HomogeneousCrossSection(apart), Copper(0)).At(f);
    EXPECT_LT(far.differential.sheathResistance / far.differential.conductorResistance, 1e-8);
}

// The line at frequencies and materials as far apart as doubles hold, against its closed forms
// where they hold: at direct current (r / delta and t / delta below 1e-7) the wires' resistance
// 1 / (sigma pi r^2) and internal inductance mu0 / (8 pi), a foil's 1 / (sigma t) and mu0 t / 3,
// and Z0 = sqrt(R / (2 omega C)) (1 - j), alpha = sqrt(omega R C / 2) once omega L and G are
// nothing beside R and omega C; at high frequency (r / delta above 1e14) the surface impedance
// (1 + j) Rs over the surface factors, Z0 = sqrt(L / C) and the dielectric's
// alpha = omega tan(delta) sqrt(L C) / 2 (pi f sqrt(er) tan(delta) / c0) once R is nothing
// beside omega L; a thick sheath's 1 / (sigma delta) and mu0 delta / 2, and G = omega tan(delta) C,
// at every frequency. Each value is that to 1e-12 (or to the last subnormal double below the
// normal ones), or infinite where the closed form lies beyond the doubles' range, and never not
// a number.
struct ExtremeMaterials {
    const char* name;
    LineMaterials materials;
    std::size_t regions = 1; // C split into this many regions of the same tangent
};

class LineAtExtremes : public testing::TestWithParam<ExtremeMaterials> {};

TEST_P(LineAtExtremes, IsItsClosedFormOrBeyondTheRange)
{
    const ExtremeMaterials& c = GetParam();
    const LineMaterials& m = c.materials;
    LineCrossSection section = HomogeneousCrossSection(kPair);
    if (c.regions == 3) {
        const LineMatrix<double> whole = section.regionCapacitance[0];
        section.regionCapacitance = {0.5 * whole, 0.3 * whole, 0.2 * whole};
    }
    const TransmissionLine line(section, m);
    const long double mu0 = kVacuumPermeability, pi = std::numbers::pi_v<long double>;
    const long double tangent = m.lossTangent.front();
    const auto near = [](double value, long double expected) {
        if (std::abs(expected) > std::numeric_limits<double>::max())
            return std::isinf(value);
        // Below the normal doubles, as near as the subnormal ones lie.
        return std::abs(value - expected) <= 1e-12L * std::abs(expected) + std::numeric_limits<double>::denorm_min();
    };
    for (const double f : {5e-324, 1e-320, 1e-310, 1e-250, 1e-200, 1e-100, 1e100, 1e200, 1e300, 1e308, DBL_MAX}) {
        const LineParameters p = line.At(f);
        const long double omega = 2 * pi * f, a = pi * f * mu0;
        const long double r = kPair.positive.radius, x = r * std::sqrt(a * m.conductivity);
        const long double depth = 1 / std::sqrt(a * m.sheathConductivity);
        EXPECT_TRUE(near(p.skinDepth, 1 / std::sqrt(a * m.conductivity))) << f;
        EXPECT_TRUE(near(p.sheathSkinDepth, depth)) << f;
        // The sheet's impedance per unit of the sheath's surface factor, where a closed form holds.
        long double sheetR = 1 / (m.sheathConductivity * depth), sheetL = mu0 * depth / 2;
        bool sheetKnown = true;
        if (m.sheathThickness && *m.sheathThickness / depth < 25) {
            const long double t = *m.sheathThickness;
            sheetKnown = t / depth < 1e-7L;
            sheetR = 1 / (m.sheathConductivity * t), sheetL = mu0 * t / 3;
        }
        for (const auto& [mode, currents] :
             {std::pair{&LineParameters::differential, kDifferentialMode}, {&LineParameters::common, kCommonMode}}) {
            const LineMode& got = p.*mode;
            const long double a1 = currents.first, a2 = currents.second;
            for (const double value : {got.resistance, got.conductorResistance, got.sheathResistance, got.inductance,
                                       got.conductance, got.capacitance, got.impedance.real(), got.impedance.imag(),
                                       got.attenuation, got.conductorAttenuation, got.sheathAttenuation,
                                       got.dielectricAttenuation, got.phaseVelocity, got.delay})
                EXPECT_FALSE(std::isnan(value)) << c.name << " at " << f;
            const long double capacitance = 1 / Form(Inverse(1.0L * section.capacitance), a1, a2);
            EXPECT_TRUE(near(got.capacitance, capacitance)) << c.name << " at " << f;
            EXPECT_TRUE(near(got.conductance, omega * tangent * capacitance)) << c.name << " at " << f;
            const long double external = mu0 * VacuumPermittivity *
                                         Form(Inverse(1.0L * section.vacuumCapacitance), a1, a2);
            long double wireR = 0, wireL = 0;
            const long double loop = Form(1.0L * section.conductorSurface[0], a1, a2) +
                                     Form(1.0L * section.conductorSurface[1], a1, a2);
            if (x < 1e-7L) {
                wireR = (a1 * a1 + a2 * a2) / (m.conductivity * pi * r * r);
                wireL = mu0 / (8 * pi) * 2 * pi * r * loop;
            } else if (x > 1e14L) {
                wireR = std::sqrt(a / m.conductivity) * loop;
                wireL = wireR / omega;
            } else {
                continue;
            }
            const long double sheath = Form(1.0L * section.sheathSurface, a1, a2);
            EXPECT_TRUE(near(got.conductorResistance, wireR)) << c.name << " at " << f;
            if (!sheetKnown)
                continue;
            const long double resistance = wireR + sheetR * sheath;
            const long double inductance = external + wireL + sheetL * sheath;
            EXPECT_TRUE(near(got.sheathResistance, sheetR * sheath)) << c.name << " at " << f;
            EXPECT_TRUE(near(got.resistance, resistance)) << c.name << " at " << f;
            EXPECT_TRUE(near(got.inductance, inductance)) << c.name << " at " << f;
            if (tangent > 1e-14L)
                continue;
            if (omega * inductance < 1e-14L * resistance) {
                const long double z = std::sqrt(resistance / (2 * omega * capacitance));
                EXPECT_TRUE(near(got.impedance.real(), z)) << c.name << " at " << f;
                EXPECT_TRUE(near(got.impedance.imag(), -z)) << c.name << " at " << f;
                EXPECT_TRUE(near(got.attenuation, std::sqrt(omega * resistance * capacitance / 2)))
                    << c.name << " at " << f;
            } else if (resistance < 1e-14L * omega * inductance) {
                const long double z = std::sqrt(inductance / capacitance);
                EXPECT_TRUE(near(got.impedance.real(), z)) << c.name << " at " << f;
                EXPECT_TRUE(near(got.conductorAttenuation, wireR / (2 * z))) << c.name << " at " << f;
                EXPECT_TRUE(near(got.dielectricAttenuation, omega * tangent * std::sqrt(inductance * capacitance) / 2))
                    << c.name << " at " << f;
                EXPECT_TRUE(near(got.delay, std::sqrt(inductance * capacitance))) << c.name << " at " << f;
            }
        }
    }
}

constexpr double kThin = 1e-20; // a loss tangent whose tan^2 / 8 lies far below 1e-12

INSTANTIATE_TEST_SUITE_P(
    Materials, LineAtExtremes,
    testing::Values(ExtremeMaterials{"copper", {kCopper, kCopper, std::nullopt, {kThin}}},
                    ExtremeMaterials{"copper foil", {kCopper, kCopper, 5e-5, {kThin}}},
                    ExtremeMaterials{"1e-294 S/m", {1e-294, 1e-294, std::nullopt, {kThin}}},
                    ExtremeMaterials{"1e306 S/m", {1e306, 1e306, std::nullopt, {kThin}}},
                    ExtremeMaterials{"poor sheath", {kCopper, 1e-294, std::nullopt, {kThin}}},
                    ExtremeMaterials{"foil of 1e-303 m", {kCopper, kCopper, 1e-303, {kThin}}},
                    ExtremeMaterials{"foil of 1e297 m", {kCopper, kCopper, 1e297, {kThin}}},
                    ExtremeMaterials{"tangent 1e300", {kCopper, kCopper, std::nullopt, {1e300}}},
                    ExtremeMaterials{"three regions", {kCopper, kCopper, 5e-5, {1e300, 1e300, 1e300}}, 3},
                    ExtremeMaterials{
                        "three thin regions", {kCopper, kCopper, std::nullopt, {kThin, kThin, kThin}}, 3}));

// Each refusal says what is wrong and the value; loss tangents that do not fit the regions are
// the caller's mistake, which a checking build stops at.
TEST(TransmissionLine, RefusesWhatNoLineHas)
{
    using Kind = LineFault::Kind;
    const LineCrossSection section = HomogeneousCrossSection(kPair);
    const struct {
        LineMaterials materials;
        Kind kind;
        double value;
    } bad[] = {
        {{0, kCopper, std::nullopt, {0}}, Kind::ConductivityNotPositive, 0},
        {{kCopper, -1, std::nullopt, {0}}, Kind::SheathConductivityNotPositive, -1},
        {{kCopper, HUGE_VAL, std::nullopt, {0}}, Kind::SheathConductivityNotPositive, HUGE_VAL},
        {{kCopper, kCopper, 0.0, {0}}, Kind::SheathThicknessNotPositive, 0},
    };
    for (const auto& c : bad) {
        try {
            TransmissionLine(section, c.materials);
            ADD_FAILURE() << "accepted " << static_cast<int>(c.kind);
        } catch (const LineError& error) {
            EXPECT_EQ(error.Fault().kind, c.kind);
            EXPECT_EQ(error.Fault().value, c.value);
        }
    }
    const TransmissionLine line(section, Copper(0));
    for (const double f : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        try {
            line.At(f);
            ADD_FAILURE() << "accepted " << f;
        } catch (const LineError& error) {
            EXPECT_EQ(error.Fault().kind, Kind::FrequencyNotPositive);
            EXPECT_TRUE(error.Fault().value == f || std::isnan(f)) << f;
        }
    }
    EXPECT_STREQ(LineError({Kind::SheathThicknessNotPositive, 0}).what(),
                 "the sheath's thickness, 0 m, is not a positive number");
#if defined(PAIRFIELD_CHECK_PRECONDITIONS)
    EXPECT_DEATH(TransmissionLine(section, {kCopper, kCopper, std::nullopt, {0, 0}}),
                 "precondition failed: materials.lossTangent.size");
    EXPECT_DEATH(TransmissionLine(section, Copper(-1e-4)), "precondition failed: std::isfinite");
#endif
}

} // namespace
} // namespace pairfield
