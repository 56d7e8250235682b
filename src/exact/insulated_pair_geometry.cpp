/*
 * Decides whether an insulated pair inside a sheath can be solved, and reduces it to bare
 * conductors in one dielectric. The fault search passes the bare conductors to the two-conductor
 * check first, then tests permittivities, each insulation and the pair. InsulatedPair validates
 * before it builds any solution, then uses the homogeneity test to choose between the
 * one-dielectric solution and the multipoles.
 */
#include "exact/insulated_pair_geometry.h"

#include "exact/exact_error.h"

#include <cmath>

namespace pairfield {

std::optional<InsulationFault> FaultOf(const InsulatedPairGeometry& g)
{
    using Kind = InsulationFault::Kind;
    const InsulatedConductor& p = g.positive;
    const InsulatedConductor& n = g.negative;
    for (const double value :
         {p.insulationRadius, p.permittivity, n.insulationRadius, n.permittivity, g.fillerPermittivity})
        if (!std::isfinite(value))
            return InsulationFault{.kind = Kind::Conductors, .conductors = {GeometryFault::Kind::NotFinite}};
    // The conductors in vacuum, as the solution takes them for the effective permittivities.
    const std::optional<GeometryFault> bare = FaultOf(BareConductors(g, 1.0));
    // A touching fault is held back until the insulation checks have run, so that an overlap or a
    // crossed sheath is reported in its place.
    if (bare && !Touching(*bare))
        return InsulationFault{.kind = Kind::Conductors, .conductors = *bare};
    if (!(g.fillerPermittivity >= 1))
        return InsulationFault{
            .kind = Kind::PermittivityBelowOne, .filler = true, .permittivity = g.fillerPermittivity};
    for (const Conductor c : {Conductor::Positive, Conductor::Negative})
        if (const double permittivity = InsulatedConductorOf(g, c).permittivity; !(permittivity >= 1))
            return InsulationFault{.kind = Kind::PermittivityBelowOne, .conductor = c, .permittivity = permittivity};
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        const InsulatedConductor& body = InsulatedConductorOf(g, c);
        const double fromCentre = std::hypot(body.conductor.x, body.conductor.y);
        InsulationFault fault{.conductor = c,
                              .distance = fromCentre,
                              .radius = body.conductor.radius,
                              .insulationRadius = body.insulationRadius,
                              .sheathRadius = g.sheathRadius};
        // Equal radii pass and mean a bare conductor.
        if (!(body.insulationRadius >= body.conductor.radius)) {
            fault.kind = Kind::ConductorLargerThanInsulation;
            return fault;
        }
        // Touching the sheath is allowed: R - |c| >= a.
        if (!(g.sheathRadius - fromCentre >= body.insulationRadius)) {
            fault.kind = Kind::InsulationCrossesSheath;
            return fault;
        }
    }
    const double distance = std::hypot(p.conductor.x - n.conductor.x, p.conductor.y - n.conductor.y);
    // Touching insulations pass: centres 2.0 apart with radii 1.0 and 1.0 give 1.0 >= 1.0, while
    // 1.1 and 1.0 give 0.9 >= 1.0 and fail, reported with the sum 2.1.
    if (!(distance - p.insulationRadius >= n.insulationRadius))
        return InsulationFault{.kind = Kind::InsulationsOverlap,
                               .distance = distance,
                               .insulationRadius = p.insulationRadius + n.insulationRadius};
    // Reached with a fault only when the conductors touch and no insulation check failed.
    if (bare)
        return InsulationFault{.kind = Kind::Conductors, .conductors = *bare};
    return std::nullopt;
}

void ValidateGeometry(const InsulatedPairGeometry& geometry)
{
    if (const std::optional<InsulationFault> fault = FaultOf(geometry))
        throw InsulationError(*fault);
}

// Drops both insulations; the caller picks the one permittivity, 1.0 for vacuum or the filler's
// for a homogeneous cable.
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
