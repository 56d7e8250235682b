// The accuracy of the exact solution over random geometries: radii up to 1:10, gaps from 1 % of
// the smaller radius to ten times it, the sheath from 1 % of the smaller radius to thirty times
// it, a third of them with both conductors equally far from the sheath, and one in ten a
// symmetric pair, which ScreenedPair gives the faster of its two solvers. Every value
// ScreenedPair gives is compared with the general solution from twice the terms and two more,
// and the differential mode's charge with Gauss's law around the positive conductor.
//
//   exact_accuracy_sweep [COUNT] [SEED]    (default 2000 geometries, seed 1)
#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/exact_two_conductors.h"
#include "exact/screened_pair.h"
#include "model/field_constants.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace pairfield {

namespace {

// The smallest clearance among the two conductors and the sheath, as a fraction of the smaller
// radius, so 0.01 is a gap of 1 %. It turns negative when the conductors overlap or one of them
// reaches through the sheath.
double Gaps(const TwoConductorGeometry& g)
{
    const double between = std::hypot(g.positive.x - g.negative.x, g.positive.y - g.negative.y) - g.positive.radius -
                           g.negative.radius;
    // A conductor's farthest point from the axis lies at its centre's distance plus its radius;
    // what remains of the sheath radius is the clearance.
    const double first = g.sheathRadius - std::hypot(g.positive.x, g.positive.y) - g.positive.radius;
    const double second = g.sheathRadius - std::hypot(g.negative.x, g.negative.y) - g.negative.radius;
    return std::min({between, first, second}) / std::min(g.positive.radius, g.negative.radius);
}

// Draws until a geometry passes the checks; a rejected draw starts again with a new unit, voltage
// and permittivity. Adding, removing or reordering a draw changes every geometry that follows from
// a given seed.
TwoConductorGeometry RandomGeometry(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> uniform(0, 1);
    for (;;) {
        // Lengths below are drawn as multiples of this unit, 0.2 to 2.2 mm, and scaled only when
        // the geometry is built.
        const double unit = 1e-3 * (0.2 + 2 * uniform(random)); // metre
        const double voltage = 10 + 990 * uniform(random), permittivity = 1 + 4 * uniform(random);
        if (uniform(random) < 0.1) {
            // The symmetric pair: radius r at (-d, 0) and (d, 0).
            const double gap = std::pow(10.0, -2 + 3 * uniform(random)),
                         toSheath = std::pow(10.0, -2 + 3.5 * uniform(random));
            // The surfaces are 2d - 2 radii apart, which is the gap: 0.01 gives d = 1.005.
            const double d = 1 + gap / 2;
            const TwoConductorGeometry g = AsTwoConductors(
                {unit, unit * d, unit * (d + 1 + toSheath), voltage, permittivity});
            if (Gaps(g) >= 0.01)
                return g;
            continue;
        }
        // The first radius is the unit and the second lies between a tenth of it and the whole, so
        // the exponents below spread the gaps evenly on a logarithmic scale relative to the
        // second.
        const double r1 = 1, r2 = std::pow(10.0, -uniform(random));
        const double smaller = std::min(r1, r2);
        const double between = smaller * std::pow(10.0, -2 + 3 * uniform(random));
        const Complex c1 = 0, c2 = std::polar(r1 + r2 + between, 2 * kPi * uniform(random));
        const double toSheath = smaller * std::pow(10.0, -2 + 3.5 * uniform(random));
        Complex centre;
        if (uniform(random) < 1.0 / 3) {
            // Where both are equally far from the sheath: |c - c1| + r1 = |c - c2| + r2, found by
            // bisection along the line of the centres at a random distance across it.
            const Complex middle = (c1 + c2) / 2.0, along = (c2 - c1) / std::abs(c2 - c1);
            const double across = (uniform(random) - 0.5) * 6 * (r1 + r2);
            // Grows with s, because moving along the line takes the point away from c1 and towards
            // c2. Far out it tends to -(2 r2 + between) on one side and 2 r1 + between on the
            // other, so it crosses zero once.
            const auto excess = [&](double s) {
                const Complex p = middle + s * along + across * along * Complex(0, 1);
                return (std::abs(p - c1) + r1) - (std::abs(p - c2) + r2);
            };
            double low = -100, high = 100;
            // The midpoint replaces low while the excess is negative and high otherwise, so the
            // root stays between them. 200 halvings take the interval of 200 down to the
            // resolution of a double.
            for (int i = 0; i < 200; ++i)
                (excess((low + high) / 2) < 0 ? low : high) = (low + high) / 2;
            centre = middle + low * along + across * along * Complex(0, 1);
        } else {
            // c1 is the origin, so the sheath's axis falls in a square around it that reaches as
            // far each way as the distance between the centres.
            const double span = 2 * (r1 + r2 + between);
            centre = Complex((uniform(random) - 0.5) * span, (uniform(random) - 0.5) * span);
        }
        // The conductor reaching farther from the axis gets exactly toSheath of clearance, and the
        // other at least as much. With r2 = 0.5, the centres 1.6 apart, the axis on c1 and
        // toSheath = 0.05, the radius is max(1, 2.1) + 0.05 = 2.15.
        const double sheath = std::max(std::abs(c1 - centre) + r1, std::abs(c2 - centre) + r2) + toSheath;
        // Without the swap the positive conductor would never be the smaller one. Subtracting the
        // centre then puts the sheath's axis at the origin, where the geometry expects it.
        const bool swap = uniform(random) < 0.5;
        const Complex a = (swap ? c2 : c1) - centre, b = (swap ? c1 : c2) - centre;
        const TwoConductorGeometry g{{unit * (swap ? r2 : r1), unit * a.real(), unit * a.imag()},
                                     {unit * (swap ? r1 : r2), unit * b.real(), unit * b.imag()},
                                     unit * sheath,
                                     voltage,
                                     permittivity};
        // An invalid draw is replaced here and does not reach the count of refusals in main.
        try {
            ValidateGeometry(g);
        } catch (const ExactError&) {
            continue;
        }
        if (Gaps(g) >= 0.01)
            return g;
    }
}

// Every value the product promises, by name.
std::map<std::string, double> Values(const ScreenedPair& pair)
{
    const CapacitanceMatrix& c = pair.Maxwell();
    return {{"C11", c.c11},
            {"C12", c.c12},
            {"C22", c.c22},
            {"K10", pair.ToSheath(Conductor::Positive)},
            {"K20", pair.ToSheath(Conductor::Negative)},
            {"K12", pair.Between()},
            {"C", pair.Capacitance()},
            {"Zdiff", pair.DifferentialImpedance()},
            {"Zcomm", pair.CommonImpedance()},
            {"E at point 1, positive", pair.ConductorField(Conductor::Positive, 0)},
            {"E at point 1, negative", pair.ConductorField(Conductor::Negative, 0)},
            {"E max, positive", pair.ConductorMaximum(Conductor::Positive).field},
            {"E max, negative", pair.ConductorMaximum(Conductor::Negative).field},
            {"E max, sheath", pair.SheathMaximum().field}};
}

std::map<std::string, double> Values(const ExactTwoConductors& exact)
{
    const CapacitanceMatrix& c = exact.Maxwell();
    const double delay = std::sqrt(exact.Geometry().permittivity) / ScreenedPair::kSpeedOfLight;
    const double capacitance = WorkingCapacitance(c);
    return {{"C11", c.c11},
            {"C12", c.c12},
            {"C22", c.c22},
            {"K10", c.c11 + c.c12},
            {"K20", c.c22 + c.c21},
            {"K12", -c.c12},
            {"C", capacitance},
            {"Zdiff", delay / capacitance},
            {"Zcomm", delay / (c.c11 + c.c12 + c.c22 + c.c21)},
            {"E at point 1, positive", exact.ConductorField(Conductor::Positive, 0)},
            {"E at point 1, negative", exact.ConductorField(Conductor::Negative, 0)},
            {"E max, positive", exact.ConductorMaximum(Conductor::Positive).field},
            {"E max, negative", exact.ConductorMaximum(Conductor::Negative).field},
            {"E max, sheath", exact.SheathMaximum().field}};
}

// The flux of the field through a circle around the positive conductor, halfway into its
// narrowest gap, times the permittivity: its charge in the differential mode.
double GaussCharge(const ScreenedPair& pair)
{
    const TwoConductorGeometry& g = pair.Geometry();
    const RoundConductor& p = g.positive;
    const double toOther = std::hypot(g.negative.x - p.x, g.negative.y - p.y) - p.radius - g.negative.radius;
    const double toSheath = g.sheathRadius - std::hypot(p.x, p.y) - p.radius;
    // Halfway into the gap the circle encloses the positive conductor alone and touches neither
    // the other one nor the sheath: a radius of 1 mm with a gap of 0.01 mm gives 1.005 mm.
    const double rho = p.radius + std::min(toOther, toSheath) / 2;
    const int count = 8000;
    double flux = 0;
    // Equal steps over a full turn suit a smooth periodic integrand; each adds the outward
    // component of the field times its piece of arc.
    for (int k = 0; k < count; ++k) {
        const double angle = 2 * kPi * k / count;
        const FieldVector e = pair.Field(p.x + rho * std::cos(angle), p.y + rho * std::sin(angle));
        flux += (e.x * std::cos(angle) + e.y * std::sin(angle)) * rho * 2 * kPi / count;
    }
    return flux * static_cast<double>(VacuumPermittivity) * g.permittivity;
}

// The geometry stays -1 while no error above zero has been recorded.
struct Worst {
    double error = 0.0;
    int geometry = -1;
};

} // namespace

} // namespace pairfield

int main(int argc, char** argv)
{
    using namespace pairfield;
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);

    std::map<std::string, Worst> worst;
    Worst gauss;
    std::map<std::size_t, int> terms;
    std::vector<double> times;
    int refused = 0, symmetric = 0, bySymmetry = 0;
    for (int i = 0; i < count; ++i) {
        const TwoConductorGeometry g = RandomGeometry(random);
        try {
            const auto start = std::chrono::steady_clock::now();
            const ScreenedPair pair(g);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            symmetric += IsSymmetricPair(g);
            bySymmetry += pair.SolvedBySymmetry();
            const std::size_t used = pair.SolvedBySymmetry() ? 12 : ExactTwoConductors(g).Multipoles();
            if (!pair.SolvedBySymmetry())
                ++terms[used];
            const ExactTwoConductors reference(g, 2 * used + 2);
            const auto values = Values(pair);
            const auto references = Values(reference);
            for (const auto& [name, value] : values) {
                const double error = std::abs(value - references.at(name)) / std::abs(references.at(name));
                if (!(error <= worst[name].error))
                    worst[name] = {error, i};
            }
            // Q1 = c11 U / 2 - c12 U / 2 with the conductors at +U/2 and -U/2.
            const double charge = (pair.Maxwell().c11 - pair.Maxwell().c12) / 2 * g.voltage;
            const double error = std::abs(GaussCharge(pair) - charge) / std::abs(charge);
            if (!(error <= gauss.error))
                gauss = {error, i};
        } catch (const ExactError& error) {
            ++refused;
            std::printf("geometry %d refused: %s\n", i, error.what());
        }
    }

    std::printf("%d geometries (%d symmetric pairs, %d solved by their symmetry), %d refused\n", count, symmetric,
                bySymmetry, refused);
    std::printf("%-26s %-12s %s\n", "value", "worst error", "at geometry");
    for (const auto& [name, w] : worst)
        std::printf("%-26s %-12.2e %d\n", name.c_str(), w.error, w.geometry);
    std::printf("%-26s %-12.2e %d\n", "Gauss's law, charge", gauss.error, gauss.geometry);
    std::printf("terms of the general solutions:");
    for (const auto& [used, n] : terms)
        std::printf(" %zu: %d", used, n);
    std::sort(times.begin(), times.end());
    if (!times.empty())
        std::printf("\nsolve time: median %.3f ms, 99th percentile %.3f ms, largest %.3f ms\n", times[times.size() / 2],
                    times[times.size() * 99 / 100], times.back());
    return 0;
}
