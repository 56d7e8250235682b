/*
 * Checks the insulations of a conductor pair and returns the first rule broken, with the numbers
 * that broke it. Filler and negative insulation permittivities come first, then each conductor on
 * its own inside the sheath, positive before negative, and last the two insulations against each
 * other.
 */
#include "cable/insulation_fault.h"

#include <cmath>

namespace pairfield {

std::optional<InsulationFault> InsulationFaultOf(const InsulatedPairGeometry& g)
{
    // Each test negates the condition wanted, so that a NaN, which fails every comparison, is
    // reported as a fault too.
    if (!(g.fillerPermittivity >= 1))
        return InsulationFault{
            .kind = InsulationFault::Kind::PermittivityBelowOne, .filler = true, .permittivity = g.fillerPermittivity};
    if (!(g.negative.permittivity >= 1))
        return InsulationFault{.kind = InsulationFault::Kind::PermittivityBelowOne,
                               .conductor = Conductor::Negative,
                               .permittivity = g.negative.permittivity};
    for (const auto& [body, conductor] :
         {std::pair{&g.positive, Conductor::Positive}, std::pair{&g.negative, Conductor::Negative}}) {
        // As the exact solution writes them, so that no rounding lets through what it refuses.
        const double fromCentre = std::hypot(body->conductor.x, body->conductor.y);
        // Both faults below report the same numbers, so only the kind is left to set.
        InsulationFault fault{.conductor = conductor,
                              .distance = fromCentre,
                              .radius = body->conductor.radius,
                              .insulationRadius = body->insulationRadius,
                              .sheathRadius = g.sheathRadius};
        if (!(body->insulationRadius >= body->conductor.radius)) {
            fault.kind = InsulationFault::Kind::ConductorLargerThanInsulation;
            return fault;
        }
        // Touching passes: a sheath of 5, a centre 3 out and an insulation of 2 give 2 >= 2; an
        // insulation of 2.1 is a fault.
        if (!(g.sheathRadius - fromCentre >= body->insulationRadius)) {
            fault.kind = InsulationFault::Kind::InsulationCrossesSheath;
            return fault;
        }
    }
    const InsulatedConductor &p = g.positive, &n = g.negative;
    const double distance = std::hypot(p.conductor.x - n.conductor.x, p.conductor.y - n.conductor.y);
    // Radii 2 and 1.5 with centres 3.4 apart: 1.4 >= 1.5 fails, and the fault carries 3.4 and the
    // sum 3.5.
    if (!(distance - p.insulationRadius >= n.insulationRadius))
        return InsulationFault{.kind = InsulationFault::Kind::InsulationsOverlap,
                               .distance = distance,
                               .insulationRadius = p.insulationRadius + n.insulationRadius};
    return std::nullopt;
}

} // namespace pairfield
