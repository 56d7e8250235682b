/*
 * Decides whether two round conductors fit inside a round sheath, and returns the first reason
 * they do not. A symmetric pair is rewritten as two general conductors, so both forms pass through
 * the same ordered checks. The throwing variants only turn a returned fault into an exception,
 * while the point test takes its geometry as already valid.
 */
#include "exact/two_conductor_geometry.h"

#include "exact/exact_error.h"

#include <cmath>

namespace pairfield {

TwoConductorGeometry AsTwoConductors(const PairGeometry& pair)
{
    return {{pair.radius, -pair.halfSpacing, 0.0},
            {pair.radius, pair.halfSpacing, 0.0},
            pair.sheathRadius,
            pair.voltage,
            pair.permittivity};
}

bool IsSymmetricPair(const TwoConductorGeometry& g)
{
    // Exact comparison: centres that differ in the last bit, or a positive conductor on the right,
    // are not symmetric.
    return g.positive.radius == g.negative.radius && g.positive.y == 0 && g.negative.y == 0 &&
           g.positive.x == -g.negative.x && g.negative.x > 0;
}

std::optional<GeometryFault> FaultOf(const TwoConductorGeometry& g)
{
    using Kind = GeometryFault::Kind;
    // Has to come first, since an infinite radius would pass the sign tests below.
    for (const double value : {g.positive.radius, g.positive.x, g.positive.y, g.negative.radius, g.negative.x,
                               g.negative.y, g.sheathRadius, g.voltage, g.permittivity})
        if (!std::isfinite(value))
            return GeometryFault{Kind::NotFinite};
    for (const Conductor c : {Conductor::Positive, Conductor::Negative})
        if (!(ConductorOf(g, c).radius > 0))
            return GeometryFault{.kind = Kind::RadiusNotPositive, .conductor = c, .radius = ConductorOf(g, c).radius};
    if (!(g.sheathRadius > 0))
        return GeometryFault{.kind = Kind::SheathRadiusNotPositive, .sheathRadius = g.sheathRadius};
    if (!(g.permittivity > 0))
        return GeometryFault{.kind = Kind::PermittivityNotPositive, .permittivity = g.permittivity};
    if (!(g.permittivity >= 1))
        return GeometryFault{.kind = Kind::PermittivityBelowOne, .permittivity = g.permittivity};
    const double between = std::hypot(g.positive.x - g.negative.x, g.positive.y - g.negative.y);
    // Strict, so contact is a fault: at distance 5 with radii 2 and 3, 5 - 2 = 3 is not greater
    // than 3.
    if (!(between - g.positive.radius > g.negative.radius))
        return GeometryFault{
            .kind = Kind::ConductorsTouch, .distance = between, .radius = g.positive.radius + g.negative.radius};
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        const RoundConductor& conductor = ConductorOf(g, c);
        const double fromCentre = std::hypot(conductor.x, conductor.y);
        // A centre outside the sheath makes the difference negative, which also fails because the
        // radius is known to be positive here.
        if (!(g.sheathRadius - fromCentre > conductor.radius))
            return GeometryFault{.kind = Kind::ConductorTouchesSheath,
                                 .conductor = c,
                                 .distance = fromCentre,
                                 .radius = conductor.radius,
                                 .sheathRadius = g.sheathRadius};
    }
    return std::nullopt;
}

std::optional<GeometryFault> FaultOf(const PairGeometry& pair)
{
    std::optional<GeometryFault> fault = FaultOf(AsTwoConductors(pair));
    const bool sizes = fault && (fault->kind == GeometryFault::Kind::NotFinite ||
                                 fault->kind == GeometryFault::Kind::RadiusNotPositive);
    // Replaces any later fault: zero spacing would otherwise be told as touching conductors. A
    // negative one could pass unnoticed: radius 1 and half spacing -2 in a sheath of 10 give a
    // distance of 4, which satisfies every general check.
    if (!sizes && !(pair.halfSpacing > 0))
        return GeometryFault{.kind = GeometryFault::Kind::SpacingNotPositive, .distance = 2 * pair.halfSpacing};
    return fault;
}

void ValidateGeometry(const TwoConductorGeometry& geometry)
{
    if (const std::optional<GeometryFault> fault = FaultOf(geometry))
        throw GeometryError(*fault);
}

void ValidateGeometry(const PairGeometry& pair)
{
    if (const std::optional<GeometryFault> fault = FaultOf(pair))
        throw GeometryError(*fault);
}

bool InInsulation(const TwoConductorGeometry& g, double x, double y)
{
    // Points exactly on a metal surface do not count, and a NaN coordinate gives false.
    return std::hypot(x, y) < g.sheathRadius && std::hypot(x - g.positive.x, y - g.positive.y) > g.positive.radius &&
           std::hypot(x - g.negative.x, y - g.negative.y) > g.negative.radius;
}

} // namespace pairfield
