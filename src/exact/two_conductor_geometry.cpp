/*
 * Converts a symmetric pair to the general two-conductor form, recognises that symmetry, validates
 * a geometry and tells whether a point lies in the insulation. Validation goes from finiteness
 * through the signs of the sizes to the clearances, so each test can rely on those before it, and
 * the first failure throws ExactError. The other functions do not validate their input, and none
 * keeps state between calls.
 */
#include "exact/two_conductor_geometry.h"

#include "exact/exact_error.h"

#include <cmath>
#include <sstream>
#include <string>

namespace pairfield {

namespace {

// A length in millimetres with the digits that tell close values apart.
std::string Millimetres(double metres)
{
    std::ostringstream text;
    text.precision(10);
    text << metres * 1000 << " mm";
    return text.str();
}

double CentreDistance(const RoundConductor& a, const RoundConductor& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Expects finite inputs and a positive sheath radius, which ValidateGeometry has checked by then.
// Lengths are in metres and become millimetres only in the messages.
void ValidateConductor(const RoundConductor& conductor, const char* name, double sheathRadius)
{
    if (!(conductor.radius > 0))
        throw ExactError(std::string("the radius of the ") + name + " conductor, " + Millimetres(conductor.radius) +
                         ", is not positive");
    // R > |c| + r, written so that no rounding of |c| + r can let a touching conductor through.
    const double fromCentre = std::hypot(conductor.x, conductor.y);
    if (!(sheathRadius - fromCentre > conductor.radius))
        throw ExactError(std::string("the ") + name + " conductor touches or crosses the sheath: the distance of its " +
                         "centre from the sheath's centre, " + Millimetres(fromCentre) + ", plus its radius, " +
                         Millimetres(conductor.radius) + ", is not less than the sheath radius, " +
                         Millimetres(sheathRadius));
}

} // namespace

TwoConductorGeometry AsTwoConductors(const PairGeometry& pair)
{
    // The positive conductor goes on the negative x side, the order IsSymmetricPair requires.
    return {{pair.radius, -pair.halfSpacing, 0.0},
            {pair.radius, pair.halfSpacing, 0.0},
            pair.sheathRadius,
            pair.voltage,
            pair.permittivity};
}

bool IsSymmetricPair(const TwoConductorGeometry& g)
{
    // The comparisons are exact, with no tolerance: centres at x = -2 and 2 mm pass if the radii
    // are equal and both y are zero, but the same pair with its conductors swapped fails.
    return g.positive.radius == g.negative.radius && g.positive.y == 0 && g.negative.y == 0 &&
           g.positive.x == -g.negative.x && g.negative.x > 0;
}

void ValidateGeometry(const TwoConductorGeometry& g)
{
    // This comes first because an infinite sheath radius would pass the sign and clearance tests
    // below.
    for (const double value : {g.positive.radius, g.positive.x, g.positive.y, g.negative.radius, g.negative.x,
                               g.negative.y, g.sheathRadius, g.voltage, g.permittivity})
        if (!std::isfinite(value))
            throw ExactError("every input must be a finite number");
    if (!(g.sheathRadius > 0))
        throw ExactError("the sheath radius, " + Millimetres(g.sheathRadius) + ", is not positive");
    if (!(g.permittivity > 0))
        throw ExactError("the permittivity must be positive");
    ValidateConductor(g.positive, "positive", g.sheathRadius);
    ValidateConductor(g.negative, "negative", g.sheathRadius);
    const double distance = CentreDistance(g.positive, g.negative);
    // Touching counts as failure: with radii of 1 mm and centres 2 mm apart, 2 - 1 is not greater
    // than 1, so it throws.
    if (!(distance - g.positive.radius > g.negative.radius))
        throw ExactError("the conductors touch or overlap: the distance between their centres, " +
                         Millimetres(distance) + ", is not more than the sum of their radii, " +
                         Millimetres(g.positive.radius + g.negative.radius));
}

bool InInsulation(const TwoConductorGeometry& g, double x, double y)
{
    // All three comparisons are strict, so a point exactly on the sheath or on a conductor's
    // surface is not in the insulation.
    return std::hypot(x, y) < g.sheathRadius && std::hypot(x - g.positive.x, y - g.positive.y) > g.positive.radius &&
           std::hypot(x - g.negative.x, y - g.negative.y) > g.negative.radius;
}

} // namespace pairfield
