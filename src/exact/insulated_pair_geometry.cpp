#include "exact/insulated_pair_geometry.h"

#include "exact/exact_error.h"

#include <cmath>
#include <sstream>
#include <string>

namespace pairfield {

namespace {

void ValidateInsulation(const InsulatedConductor& body, const char* name, double sheathRadius)
{
    if (!(body.conductor.radius > 0))
        throw ExactError(std::string("the radius of the ") + name + " conductor, " + LengthText(body.conductor.radius) +
                         ", is not positive");
    if (!(body.insulationRadius >= body.conductor.radius))
        throw ExactError(std::string("the ") + name + " conductor, of radius " + LengthText(body.conductor.radius) +
                         ", is larger than its insulation, of outer radius " + LengthText(body.insulationRadius));
    if (!(body.permittivity > 0))
        throw ExactError(std::string("the permittivity of the ") + name + " conductor's insulation must be positive");
    // Touching the sheath is allowed: R - |c| >= a, written so that no rounding of |c| + a can
    // let a crossing insulation through.
    const double fromCentre = std::hypot(body.conductor.x, body.conductor.y);
    if (!(sheathRadius - fromCentre >= body.insulationRadius))
        throw ExactError(std::string("the ") + name + " conductor's insulation crosses the sheath: the distance " +
                         "of its centre from the sheath's centre, " + LengthText(fromCentre) +
                         ", plus its outer radius, " + LengthText(body.insulationRadius) +
                         ", is more than the sheath radius, " + LengthText(sheathRadius));
}

} // namespace

void ValidateGeometry(const InsulatedPairGeometry& g)
{
    const InsulatedConductor& p = g.positive;
    const InsulatedConductor& n = g.negative;
    for (const double value : {p.conductor.radius, p.conductor.x, p.conductor.y, p.insulationRadius, p.permittivity,
                               n.conductor.radius, n.conductor.x, n.conductor.y, n.insulationRadius, n.permittivity,
                               g.sheathRadius, g.voltage, g.fillerPermittivity})
        if (!std::isfinite(value))
            throw ExactError("every input must be a finite number");
    if (!(g.sheathRadius > 0))
        throw ExactError("the sheath radius, " + LengthText(g.sheathRadius) + ", is not positive");
    if (!(g.fillerPermittivity > 0))
        throw ExactError("the permittivity of the filler must be positive");
    ValidateInsulation(p, "positive", g.sheathRadius);
    ValidateInsulation(n, "negative", g.sheathRadius);
    const double distance = std::hypot(p.conductor.x - n.conductor.x, p.conductor.y - n.conductor.y);
    if (!(distance - p.insulationRadius >= n.insulationRadius))
        throw ExactError("the insulations overlap: the distance between the conductors' centres, " +
                         LengthText(distance) + ", is less than the sum of the insulations' outer radii, " +
                         LengthText(p.insulationRadius + n.insulationRadius));
}

TwoConductorGeometry BareConductors(const InsulatedPairGeometry& g, double permittivity)
{
    return {g.positive.conductor, g.negative.conductor, g.sheathRadius, g.voltage, permittivity};
}

bool IsHomogeneous(const InsulatedPairGeometry& g)
{
    for (const InsulatedConductor* body : {&g.positive, &g.negative})
        if (body->insulationRadius != body->conductor.radius && body->permittivity != g.fillerPermittivity)
            return false;
    return true;
}

} // namespace pairfield
