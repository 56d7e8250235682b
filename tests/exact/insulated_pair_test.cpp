#include "exact/insulated_pair.h"

#include "exact/exact_error.h"
#include "model/field_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace pairfield {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps0 = static_cast<double>(VacuumPermittivity);

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

InsulatedConductor Insulated(double radius, double x, double y, double insulation, double permittivity)
{
    return {{radius, x, y}, insulation, permittivity};
}

// The data cable (2r = 0.5 mm, PE 1.0 mm over it, air) with gaps of 1 % of the insulation's radius
// between the insulations and to the sheath; unequal insulations off the axis, PVC and FEP in a
// filler of er 1.5; the same data cable touching everywhere.
const InsulatedPairGeometry kCables[] = {
    {Insulated(0.25e-3, -0.5025e-3, 0, 0.5e-3, 2.3), Insulated(0.25e-3, 0.5025e-3, 0, 0.5e-3, 2.3), 1.0075e-3, 1000, 1},
    {Insulated(0.3e-3, -0.6e-3, 0.2e-3, 0.55e-3, 4.5), Insulated(0.2e-3, 0.5e-3, -0.3e-3, 0.4e-3, 2.1), 1.5e-3, 500,
     1.5},
    {Insulated(0.25e-3, -0.5e-3, 0, 0.5e-3, 2.3), Insulated(0.25e-3, 0.5e-3, 0, 0.5e-3, 2.3), 1e-3, 1000, 1},
};

// A field at a point as a complex number.
std::complex<double> FieldAt(const InsulatedPair& pair, std::complex<double> z)
{
    const FieldVector e = pair.Field(z.real(), z.imag());
    return {e.x, e.y};
}

// One conductor in a concentric insulation at the sheath's centre is the two-layer coaxial line,
// C = 2 pi eps0 / (ln(a / r) / er_i + ln(R / a) / er_f). The other conductor, thin and held at the
// potential the line has where it is, carries no charge and leaves the line as it is.
TEST(InsulatedPair, ConcentricInsulationIsTheTwoLayerCoaxialLine)
{
    const double r = 0.3e-3, a = 0.8e-3, R = 2e-3, x = 1.5e-3, ei = 4.5, ef = 1.2;
    const InsulatedPair pair({Insulated(r, 0, 0, a, ei), Insulated(1e-9, x, 0, 1e-9, ei), R, 100, ef});
    const double line = 2 * kPi * kEps0 / (std::log(a / r) / ei + std::log(R / a) / ef);
    const double there = line * std::log(R / x) / (2 * kPi * kEps0 * ef); // per volt on the line
    const CapacitanceMatrix& c = pair.Maxwell();
    EXPECT_LT(Relative(c.c11 + c.c12 * there, line), 1e-9);
    EXPECT_LT(std::abs(c.c21 + c.c22 * there), 1e-9 * line);
}

// Insulations of the filler's permittivity, or none, are the cable of one dielectric: today's
// solution to the last digits, the region parts adding up to it; and the multipoles, which the
// region parts need, agree with it.
TEST(InsulatedPair, OneDielectricIsTheBarePair)
{
    const InsulatedPairGeometry same{Insulated(0.25e-3, -0.55e-3, 0.1e-3, 0.45e-3, 2.3),
                                     Insulated(0.2e-3, 0.5e-3, -0.1e-3, 0.2e-3, 1.7), 1.2e-3, 1000, 2.3};
    const InsulatedPair pair(same);
    const ScreenedPair bare(BareConductors(same, 2.3));
    EXPECT_TRUE(pair.Homogeneous());
    EXPECT_EQ(pair.Maxwell().c11, bare.Maxwell().c11);
    EXPECT_EQ(pair.Maxwell().c12, bare.Maxwell().c12);
    EXPECT_EQ(pair.ConductorMaximum(Conductor::Negative).field, bare.ConductorMaximum(Conductor::Negative).field);
    EXPECT_DOUBLE_EQ(pair.EffectivePermittivity(PairMode::Differential), 2.3);
    EXPECT_DOUBLE_EQ(pair.EffectivePermittivity(PairMode::Common), 2.3);
    EXPECT_DOUBLE_EQ(pair.Delay(PairMode::Common), std::sqrt(2.3) / ScreenedPair::kSpeedOfLight);
    const double k10 = bare.ToSheath(Conductor::Positive), k20 = bare.ToSheath(Conductor::Negative);
    EXPECT_DOUBLE_EQ(pair.ModeCapacitance(PairMode::Differential), bare.Between() + k10 * k20 / (k10 + k20));
    const CapacitanceMatrix& filler = pair.FillerPart();
    const CapacitanceMatrix& insulation = pair.InsulationPart(Conductor::Positive);
    EXPECT_EQ(pair.InsulationPart(Conductor::Negative).c11, 0.0); // a bare conductor
    EXPECT_GT(insulation.c11, 0.0);
    EXPECT_LT(Relative(filler.c11 + insulation.c11, pair.Maxwell().c11), 1e-15);

    // A hair away from one dielectric, the multipoles give the same cable.
    InsulatedPairGeometry nearly = same;
    nearly.positive.permittivity = 2.3 * (1 + 1e-15);
    const InsulatedPair multipoles(nearly);
    EXPECT_FALSE(multipoles.Homogeneous());
    EXPECT_LT(Relative(multipoles.Maxwell().c11, bare.Maxwell().c11), 1e-9);
    EXPECT_LT(Relative(multipoles.Maxwell().c12, bare.Maxwell().c12), 1e-9);
    EXPECT_LT(Relative(multipoles.ConductorMaximum(Conductor::Positive).field,
                       bare.ConductorMaximum(Conductor::Positive).field),
              1e-8);
    EXPECT_LT(Relative(multipoles.InsulationPart(Conductor::Positive).c11, insulation.c11), 1e-9);
}

// The solution itself: reciprocity; Gauss's law, the flux of D through circles in the filler and
// in each insulation equal to the charge inside; the interface conditions (tangential E and
// normal D continuous) at points round both insulations; and the region parts adding up.
TEST(InsulatedPair, SatisfiesTheLawsOfElectrostatics)
{
    for (const InsulatedPairGeometry& g : kCables) {
        SCOPED_TRACE(g.sheathRadius);
        const InsulatedPair pair(g);
        EXPECT_LE(pair.Accuracy(), InsulatedPair::kLeastAccuracy);
        const CapacitanceMatrix& c = pair.Maxwell();
        EXPECT_EQ(c.c12, c.c21);
        // Charges of the differential mode, +U/2 and -U/2.
        const double u = g.voltage;
        const double charges[2] = {(c.c11 - c.c12) * u / 2, (c.c21 - c.c22) * u / 2};
        int body = 0;
        for (const InsulatedConductor* own : {&g.positive, &g.negative}) {
            const std::complex<double> centre(own->conductor.x, own->conductor.y);
            const double a = own->insulationRadius, r = own->conductor.radius;
            // Flux of eps E through a circle of radius rho about the conductor, by the trapezoidal
            // rule, which is spectrally accurate for a periodic integrand.
            const auto flux = [&](double rho, double permittivity) {
                const int points = 512;
                double sum = 0.0;
                for (int k = 0; k < points; ++k) {
                    const std::complex<double> direction = std::polar(1.0, 2 * kPi * k / points);
                    sum += (std::conj(direction) * FieldAt(pair, centre + rho * direction)).real();
                }
                return kEps0 * permittivity * sum * 2 * kPi * rho / points;
            };
            EXPECT_LT(Relative(flux((r + a) / 2, own->permittivity), charges[body]), 1e-7);
            if (&g != &kCables[2]) { // touching: no circle round one insulation stays in the filler
                EXPECT_LT(Relative(flux(a * 1.005, g.fillerPermittivity), charges[body]), 1e-7);
            }
            for (int k = 0; k < 12; ++k) {
                const std::complex<double> normal = std::polar(1.0, 2 * kPi * (k + 0.3) / 12);
                const std::complex<double> inside = FieldAt(pair, centre + a * (1 - 1e-12) * normal);
                const std::complex<double> outside = FieldAt(pair, centre + a * (1 + 1e-12) * normal);
                const double scale = std::abs(outside) + 1;
                EXPECT_NEAR((std::conj(normal) * inside).imag(), (std::conj(normal) * outside).imag(), 1e-6 * scale);
                EXPECT_NEAR(own->permittivity * (std::conj(normal) * inside).real(),
                            g.fillerPermittivity * (std::conj(normal) * outside).real(), 1e-6 * scale);
            }
            ++body;
        }
        const CapacitanceMatrix& filler = pair.FillerPart();
        const CapacitanceMatrix& p = pair.InsulationPart(Conductor::Positive);
        const CapacitanceMatrix& n = pair.InsulationPart(Conductor::Negative);
        EXPECT_GT(filler.c11, 0.0);
        EXPECT_GT(p.c11, 0.0);
        EXPECT_GT(n.c22, 0.0);
        EXPECT_DOUBLE_EQ(filler.c12 + p.c12 + n.c12, c.c12);
    }
}

// The bound is honest and meets the promise with gaps of 1 %: the maxima and a capacitance of the
// data cable, of a thin insulation (1 % of the conductor's radius) and of unequal insulations on
// a diameter off the axis (er 4.5 and 3, 1 % of the smaller apart, the larger 1 % of its radius
// from the sheath), and off the diameter: the same unequal pair with the smaller turned 0.3 rad
// about the larger, and the data cable displaced 0.3 mm across the line of its centres, against
// the multipoles of far higher order, differ by no more than the accuracy stated.
TEST(InsulatedPair, StatedAccuracyBoundsTheErrorWithGapsOfOnePercent)
{
    const double r = 0.25e-3, a = r * 1.01, c = a * 1.005;
    const InsulatedPairGeometry cases[] = {
        kCables[0],
        {Insulated(r, -c, 0, a, 2.3), Insulated(r, c, 0, a, 2.3), c + a * 1.01, 1000, 1},
        {Insulated(0.3e-3, -0.45e-3 * 0.8, -0.45e-3 * 0.6, 0.45e-3, 4.5),
         Insulated(0.2e-3, 0.303e-3 * 0.8, 0.303e-3 * 0.6, 0.3e-3, 3), 0.45e-3 * 2.01, 1000, 1},
        {Insulated(0.3e-3, -0.45e-3 * 0.8, -0.45e-3 * 0.6, 0.45e-3, 4.5),
         Insulated(0.2e-3, 0.8197867168e-4, 0.3396423983e-3, 0.3e-3, 3), 0.45e-3 * 2.01, 1000, 1},
        {Insulated(0.25e-3, -0.5025e-3, 0.3e-3, 0.5e-3, 2.3), Insulated(0.25e-3, 0.5025e-3, 0.3e-3, 0.5e-3, 2.3),
         std::hypot(0.5025e-3, 0.3e-3) + 0.505e-3, 1000, 1}};
    for (const InsulatedPairGeometry& g : cases) {
        SCOPED_TRACE(g.sheathRadius);
        const InsulatedPair pair(g);
        const double accuracy = pair.Accuracy();
        EXPECT_LE(accuracy, InsulatedPair::kPromisedAccuracy);
        const double R = g.sheathRadius;
        const InsulatedBody bodies[2] = {
            {std::complex<double>(g.positive.conductor.x, g.positive.conductor.y) / R, g.positive.conductor.radius / R,
             g.positive.insulationRadius / R, g.positive.permittivity},
            {std::complex<double>(g.negative.conductor.x, g.negative.conductor.y) / R, g.negative.conductor.radius / R,
             g.negative.insulationRadius / R, g.negative.permittivity}};
        const InsulatedMultipoles reference(bodies, g.fillerPermittivity, 256);
        const MultipoleField field = reference.Combination(0.5, -0.5);
        const double perSlope = g.voltage / R;
        const auto at = [R](const SurfacePoint& p) { return std::complex<double>(p.x, p.y) / R; };
        const SurfacePoint& conductor = pair.ConductorMaximum(Conductor::Positive);
        EXPECT_LE(Relative(conductor.field, std::abs(reference.InsulationSlope(field, 0, at(conductor))) * perSlope),
                  accuracy);
        const SurfacePoint& filler = pair.FillerMaximum().point;
        EXPECT_LE(Relative(filler.field, std::abs(reference.FillerSlope(field, at(filler))) * perSlope), accuracy);
        const SurfacePoint& sheath = pair.SheathMaximum();
        EXPECT_LE(Relative(sheath.field, std::abs(reference.FillerSlope(field, at(sheath))) * perSlope), accuracy);
        EXPECT_LE(Relative(pair.Maxwell().c11, reference.Charge(reference.Unit(0), 0) * 2 * kPi * kEps0), accuracy);
    }
}

// The cable mirrored in the x axis: the same capacitances, the maxima mirrored.
TEST(InsulatedPair, MirroredCableGivesMirroredMaxima)
{
    for (const InsulatedPairGeometry& g : kCables) {
        SCOPED_TRACE(g.sheathRadius);
        InsulatedPairGeometry mirrored = g;
        mirrored.positive.conductor.y = -g.positive.conductor.y;
        mirrored.negative.conductor.y = -g.negative.conductor.y;
        const InsulatedPair pair(g), mirror(mirrored);
        EXPECT_LT(Relative(mirror.Maxwell().c11, pair.Maxwell().c11), 1e-12);
        EXPECT_LT(Relative(mirror.Maxwell().c12, pair.Maxwell().c12), 1e-12);
        EXPECT_LT(Relative(mirror.Impedance(PairMode::Differential), pair.Impedance(PairMode::Differential)), 1e-12);
        const auto mirrors = [](const SurfacePoint& a, const SurfacePoint& b) {
            EXPECT_LT(Relative(a.field, b.field), 1e-9);
            EXPECT_NEAR(a.x, b.x, 1e-5 * 1e-3); // a maximum's place: the square root of the accuracy
            EXPECT_NEAR(a.y, -b.y, 1e-5 * 1e-3);
        };
        mirrors(mirror.ConductorMaximum(Conductor::Positive), pair.ConductorMaximum(Conductor::Positive));
        mirrors(mirror.ConductorMaximum(Conductor::Negative), pair.ConductorMaximum(Conductor::Negative));
        mirrors(mirror.SheathMaximum(), pair.SheathMaximum());
        mirrors(mirror.FillerMaximum().point, pair.FillerMaximum().point);
    }
}

// The potential and the field together, as the map takes them at every pixel, are the field
// alone to the last digit and minus the potential's gradient (central differences), in every
// region: the conductors, the insulations, the filler, beyond the sheath; for the multipoles and
// for one dielectric, the symmetric pair's own solver and the general one.
template <class Solution>
void ExpectPotentialAndFieldAgree(const Solution& solution, const std::vector<std::complex<double>>& centres,
                                  const std::vector<double>& radii, double sheath, double voltage)
{
    const double h = 1e-6 * sheath;
    const auto nearBoundary = [&](std::complex<double> z) {
        for (std::size_t k = 0; k < radii.size(); ++k)
            if (std::abs(std::abs(z - centres[k / 2]) - radii[k]) < 3 * h)
                return true;
        return std::abs(std::abs(z) - sheath) < 3 * h;
    };
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const std::complex<double> z(sheath * (-1.05 + 2.1 * i / 40), sheath * (-1.05 + 2.1 * j / 40));
            SCOPED_TRACE(::testing::Message() << z);
            const PointField together = solution.PotentialAndField(z.real(), z.imag());
            const FieldVector alone = solution.Field(z.real(), z.imag());
            EXPECT_EQ(together.field.x, alone.x);
            EXPECT_EQ(together.field.y, alone.y);
            if (nearBoundary(z))
                continue;
            const double ex = -(solution.Potential(z.real() + h, z.imag()) -
                                solution.Potential(z.real() - h, z.imag()));
            const double ey = -(solution.Potential(z.real(), z.imag() + h) -
                                solution.Potential(z.real(), z.imag() - h));
            EXPECT_NEAR(ex / (2 * h), together.field.x, 1e-6 * voltage / sheath);
            EXPECT_NEAR(ey / (2 * h), together.field.y, 1e-6 * voltage / sheath);
        }
    }
}

TEST(InsulatedPair, PotentialAndFieldTogetherAreEachAlone)
{
    const InsulatedPairGeometry& g = kCables[1];
    const auto centre = [](const InsulatedConductor& c) { return std::complex<double>(c.conductor.x, c.conductor.y); };
    {
        SCOPED_TRACE("multipoles");
        const InsulatedPair pair(g);
        ASSERT_FALSE(pair.Homogeneous());
        ExpectPotentialAndFieldAgree(pair, {centre(g.positive), centre(g.negative)},
                                     {g.positive.conductor.radius, g.positive.insulationRadius,
                                      g.negative.conductor.radius, g.negative.insulationRadius},
                                     g.sheathRadius, g.voltage);
    }
    const TwoConductorGeometry bare[] = {{{0.5e-3, -1e-3, 0}, {0.5e-3, 1e-3, 0}, 2.6e-3, 1000, 2.3},
                                         BareConductors(g, 2.3)};
    for (const TwoConductorGeometry& b : bare) {
        const ScreenedPair pair(b);
        SCOPED_TRACE(pair.SolvedBySymmetry() ? "symmetric" : "general");
        EXPECT_EQ(pair.SolvedBySymmetry(), &b == &bare[0]);
        const std::complex<double> p(b.positive.x, b.positive.y), n(b.negative.x, b.negative.y);
        ExpectPotentialAndFieldAgree(pair, {p, n},
                                     {b.positive.radius, b.positive.radius, b.negative.radius, b.negative.radius},
                                     b.sheathRadius, b.voltage);
    }
}

// The data cable as a line: air lowers the effective permittivity below the insulation's, and
// the strongest filler field is er times the field just inside the insulation there.
TEST(InsulatedPair, DataCableAsALine)
{
    const InsulatedPair pair(kCables[2]);
    const double eeff = pair.EffectivePermittivity(PairMode::Differential);
    EXPECT_GT(eeff, 1.0);
    EXPECT_LT(eeff, 2.3);
    EXPECT_LT(
        Relative(pair.Impedance(PairMode::Differential),
                 1 / (ScreenedPair::kSpeedOfLight * std::sqrt(pair.ModeCapacitance(PairMode::Differential) *
                                                              pair.VacuumModeCapacitance(PairMode::Differential)))),
        1e-15);
    const FillerPoint& strongest = pair.FillerMaximum();
    EXPECT_NE(strongest.boundary, FillerBoundary::Sheath);
    const SurfacePoint& p = strongest.point;
    const InsulatedConductor& own = strongest.boundary == FillerBoundary::PositiveInsulation ? kCables[2].positive
                                                                                             : kCables[2].negative;
    const std::complex<double> normal = (std::complex<double>(p.x, p.y) -
                                         std::complex<double>(own.conductor.x, own.conductor.y)) /
                                        own.insulationRadius;
    const std::complex<double> inside = FieldAt(pair, std::complex<double>(own.conductor.x, own.conductor.y) +
                                                          own.insulationRadius * 0.999999 * normal);
    EXPECT_LT(Relative(p.field, std::abs(inside) * 2.3), 1e-4); // the field is normal at the contact
}

// Geometries refused, each with what is wrong as a value, which the error carries with its
// words; insulations touching each other and the sheath are solved.
TEST(InsulatedPair, RefusesImpossibleGeometries)
{
    using Kind = InsulationFault::Kind;
    const InsulatedPairGeometry good = kCables[0];
    struct Case {
        const char* words;
        Kind kind;
        void (*change)(InsulatedPairGeometry&);
    };
    const Case cases[] = {
        {"the insulations overlap: the distance between the conductors' centres, 0.9525 mm, is less than the sum of "
         "the insulations' outer radii, 1 mm",
         Kind::InsulationsOverlap, [](InsulatedPairGeometry& g) { g.negative.conductor.x = 0.45e-3; }},
        {"the positive conductor's insulation crosses the sheath: the distance of its centre from the sheath's centre, "
         "0.5025 mm, plus its outer radius, 0.5 mm, is more than the sheath radius, 1 mm",
         Kind::InsulationCrossesSheath, [](InsulatedPairGeometry& g) { g.sheathRadius = 1.0e-3; }},
        {"the positive conductor, of radius 0.6 mm, is larger than its insulation, of outer radius 0.5 mm",
         Kind::ConductorLargerThanInsulation, [](InsulatedPairGeometry& g) { g.positive.conductor.radius = 0.6e-3; }},
        {"the relative permittivity of the filler must be at least 1, and is 0.5", Kind::PermittivityBelowOne,
         [](InsulatedPairGeometry& g) { g.fillerPermittivity = 0.5; }},
        {"the relative permittivity of the negative conductor's insulation must be at least 1, and is 0",
         Kind::PermittivityBelowOne, [](InsulatedPairGeometry& g) { g.negative.permittivity = 0; }},
        {"every input must be a finite number", Kind::Conductors,
         [](InsulatedPairGeometry& g) { g.negative.insulationRadius = std::nan(""); }},
        {"the radius of the negative conductor, -0.25 mm, is not positive", Kind::Conductors,
         [](InsulatedPairGeometry& g) { g.negative.conductor.radius = -0.25e-3; }},
        // Insulations as thin as nothing that touch leave the bare conductors touching.
        {"the conductors touch or overlap", Kind::Conductors,
         [](InsulatedPairGeometry& g) {
             g.positive.insulationRadius = g.positive.conductor.radius;
             g.negative.insulationRadius = g.negative.conductor.radius;
             g.negative.conductor.x = g.positive.conductor.x + 0.5e-3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        InsulatedPairGeometry geometry = good;
        c.change(geometry);
        const std::optional<InsulationFault> fault = FaultOf(geometry);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind, c.kind);
        try {
            const InsulatedPair pair(geometry);
            ADD_FAILURE() << "accepted";
        } catch (const InsulationError& error) {
            EXPECT_EQ(error.Fault().kind, c.kind);
            EXPECT_NE(std::string(error.what()).find(c.words), std::string::npos) << error.what();
        }
    }
    EXPECT_FALSE(FaultOf(kCables[2])); // touching everywhere
}

} // namespace
} // namespace pairfield
