#include "exact/tolerance_worst_case.h"

#include "exact/exact_error.h"
#include "exact/screened_pair.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace pairfield {

namespace {

using Complex = std::complex<double>;

std::string Millimetres(double metres)
{
    std::ostringstream text;
    text.precision(10);
    text << metres * 1000 << " mm";
    return text.str();
}

// A point of the set: polar displacements (radius as a fraction of the offset, angle) and the
// radii's shifts as fractions of half the diameter tolerance, each in [-1, 1].
using Point = std::array<double, 6>;

struct Evaluated {
    Point point;
    ToleranceArgument argument;
    double field = 0.0;
    Conductor conductor = Conductor::Positive;
    SurfacePoint where;
    double capacitance = 0.0, differential = 0.0, common = 0.0;
};

ToleranceArgument ArgumentOf(const ToleranceSet& set, const Point& p)
{
    const TwoConductorGeometry& n = set.nominal;
    const Complex d1 = std::polar(set.offset * p[0], p[1]);
    const Complex d2 = std::polar(set.offset * p[2], p[3]);
    ToleranceArgument a{d1.real(),
                        d1.imag(),
                        d2.real(),
                        d2.imag(),
                        n.positive.radius + p[4] * set.diameter / 2,
                        n.negative.radius + p[5] * set.diameter / 2,
                        n};
    a.geometry.positive = {a.radius1, n.positive.x + a.dx1, n.positive.y + a.dy1};
    a.geometry.negative = {a.radius2, n.negative.x + a.dx2, n.negative.y + a.dy2};
    return a;
}

Evaluated Evaluate(const ToleranceSet& set, const Point& p)
{
    Evaluated e{p, ArgumentOf(set, p), 0.0, Conductor::Positive, {}, 0.0, 0.0, 0.0};
    const ScreenedPair pair(e.argument.geometry);
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        if (pair.ConductorMaximum(c).field > e.field) {
            e.field = pair.ConductorMaximum(c).field;
            e.conductor = c;
            e.where = pair.ConductorMaximum(c);
        }
    }
    e.capacitance = pair.Capacitance();
    e.differential = pair.DifferentialImpedance();
    e.common = pair.CommonImpedance();
    return e;
}

// Compass search for the largest value of a quantity, the displacements' fractions clipped to
// [0, 1] and the radii's to [-1, 1], the steps halved until they move the value by less than a
// part in 1e9.
Evaluated Climb(const ToleranceSet& set, Evaluated best, const std::function<double(const Evaluated&)>& value)
{
    Point step = {0.25, 0.25, 0.25, 0.25, 0.5, 0.5};
    const bool varies[6] = {set.offset > 0, set.offset > 0,   set.offset > 0,
                            set.offset > 0, set.diameter > 0, set.diameter > 0};
    for (int round = 0; round < 40; ++round) {
        bool moved = false;
        for (std::size_t k = 0; k < 6; ++k) {
            if (!varies[k])
                continue;
            for (const double sign : {1.0, -1.0}) {
                Point p = best.point;
                p[k] += sign * step[k];
                if (k == 0 || k == 2)
                    p[k] = std::clamp(p[k], 0.0, 1.0);
                else if (k >= 4)
                    p[k] = std::clamp(p[k], -1.0, 1.0);
                if (p[k] == best.point[k])
                    continue;
                const Evaluated e = Evaluate(set, p);
                if (value(e) > value(best)) {
                    best = e;
                    moved = true;
                    break;
                }
            }
        }
        if (!moved) {
            for (double& s : step)
                s /= 2;
            if (step[1] < 1e-5)
                break;
        }
    }
    return best;
}

ToleranceExtreme ExtremeOf(const Evaluated& e, double value)
{
    return {value, e.argument};
}

} // namespace

void ValidateToleranceSet(const ToleranceSet& set)
{
    ValidateGeometry(set.nominal);
    if (!std::isfinite(set.offset) || !std::isfinite(set.diameter) || set.offset < 0 || set.diameter < 0)
        throw ExactError("the tolerances must be finite and not negative");
    const TwoConductorGeometry& n = set.nominal;
    const double grow = set.diameter / 2;
    for (const RoundConductor* c : {&n.positive, &n.negative})
        if (!(c->radius - grow > 0))
            throw ExactError("the diameter tolerance, " + Millimetres(set.diameter) +
                             ", allows a diameter of zero: the nominal diameter is " + Millimetres(2 * c->radius));
    const double distance = std::hypot(n.positive.x - n.negative.x, n.positive.y - n.negative.y);
    const double closest = distance - 2 * set.offset;
    const double widest = n.positive.radius + n.negative.radius + 2 * grow;
    if (!(closest > widest))
        throw ExactError(
            "the conductors could touch: displaced by the offset tolerance their centres come as close as " +
            Millimetres(closest) + ", not more than the largest sum of their radii, " + Millimetres(widest));
    for (const RoundConductor* c : {&n.positive, &n.negative}) {
        const double farthest = std::hypot(c->x, c->y) + set.offset + c->radius + grow;
        if (!(farthest < n.sheathRadius))
            throw ExactError("a conductor could touch the sheath: displaced by the offset tolerance and at its largest "
                             "diameter it reaches " +
                             Millimetres(farthest) + " from the sheath's centre, not less than the sheath radius, " +
                             Millimetres(n.sheathRadius));
    }
}

ToleranceWorstCase FindWorstCase(const ToleranceSet& set)
{
    ValidateToleranceSet(set);
    // Starts: each conductor at its nominal centre, or pushed fully towards the other, away
    // from it, towards the sheath or across; the diameters at their bounds or nominal.
    const TwoConductorGeometry& n = set.nominal;
    const Complex c1(n.positive.x, n.positive.y), c2(n.negative.x, n.negative.y);
    const double towards1 = std::arg(c2 - c1), towards2 = std::arg(c1 - c2);
    const auto directions = [](double facing, Complex centre) {
        const double out = std::abs(centre) > 0 ? std::arg(centre) : facing + std::numbers::pi;
        return std::vector<double>{facing, facing + std::numbers::pi, out, facing + std::numbers::pi / 2,
                                   facing - std::numbers::pi / 2};
    };
    std::vector<Evaluated> starts;
    for (const double size : {-1.0, 0.0, 1.0}) {
        if (size != 0 && set.diameter == 0)
            continue;
        starts.push_back(Evaluate(set, {0, 0, 0, 0, size, size}));
        if (set.offset == 0)
            continue;
        for (const double a1 : directions(towards1, c1))
            for (const double a2 : directions(towards2, c2))
                starts.push_back(Evaluate(set, {1, a1, 1, a2, size, size}));
    }
    const auto bestStart = [&](const std::function<double(const Evaluated&)>& value) {
        return *std::max_element(starts.begin(), starts.end(),
                                 [&](const Evaluated& a, const Evaluated& b) { return value(a) < value(b); });
    };
    const auto search = [&](const std::function<double(const Evaluated&)>& value) {
        return Climb(set, bestStart(value), value);
    };

    ToleranceWorstCase result;
    const Evaluated field = search([](const Evaluated& e) { return e.field; });
    result.field = ExtremeOf(field, field.field);
    result.conductor = field.conductor;
    result.point = field.where;
    const Evaluated largestC = search([](const Evaluated& e) { return e.capacitance; });
    const Evaluated smallestC = search([](const Evaluated& e) { return -e.capacitance; });
    result.largestCapacitance = ExtremeOf(largestC, largestC.capacitance);
    result.smallestCapacitance = ExtremeOf(smallestC, smallestC.capacitance);
    // Zdiff = 1 / (v C): its extremes are those of C, the other way round.
    result.smallestDifferentialImpedance = ExtremeOf(largestC, largestC.differential);
    result.largestDifferentialImpedance = ExtremeOf(smallestC, smallestC.differential);
    const Evaluated largestZ = search([](const Evaluated& e) { return e.common; });
    const Evaluated smallestZ = search([](const Evaluated& e) { return -e.common; });
    result.largestCommonImpedance = ExtremeOf(largestZ, largestZ.common);
    result.smallestCommonImpedance = ExtremeOf(smallestZ, smallestZ.common);
    return result;
}

} // namespace pairfield
