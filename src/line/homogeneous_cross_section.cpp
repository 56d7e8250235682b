#include "line/homogeneous_cross_section.h"

#include "exact/circle_images.h"
#include "line/boundary_quadrature.h"
#include "line/potential_solutions.h"
#include "model/field_constants.h"

namespace pairfield {

namespace {

LineMatrix<double> MatrixOf(const CapacitanceMatrix& c)
{
    return {c.c11, c.c12, c.c21, c.c22};
}

// The symmetric matrix of the three integrals s1 s1, s1 s2, s2 s2 of a boundary.
LineMatrix<double> SymmetricOf(const std::array<double, 3>& products)
{
    return {products[0], products[1], products[1], products[2]};
}

Circle CircleOf(const RoundConductor& conductor, double sheathRadius)
{
    return {std::complex<double>(conductor.x, conductor.y) / sheathRadius, conductor.radius / sheathRadius};
}

// The limit points towards which a conductor's charge crowds, in its own unit radius and its
// angles from the point facing the other conductor: of the pair it makes with the other conductor
// and of the pair it makes with the sheath.
std::array<std::complex<double>, 2> ConductorCrowding(const Circle& own, const Circle& other)
{
    const std::complex<double> facing = (other.centre - own.centre) / std::abs(other.centre - own.centre);
    return {LimitPointBesideConductor(own, other) / own.radius * std::conj(facing),
            LimitPointBesideSheath(own) / own.radius * std::conj(facing)};
}

} // namespace

LineCrossSection HomogeneousCrossSection(const TwoConductorGeometry& geometry)
{
    const PotentialSolutions solutions(geometry);
    LineCrossSection section;
    section.capacitance = MatrixOf(solutions.Maxwell());
    section.vacuumCapacitance = (1 / geometry.permittivity) * section.capacitance;
    section.regionCapacitance = {section.capacitance};
    section.conductorRadius = {geometry.positive.radius, geometry.negative.radius};

    // A unit charge on conductor j sets the potentials V = S0 e_j, S0 = C0^-1, and the density
    // eps0 sum_m V_m (-d(phi_m)/dn) of the unit-potential solutions phi_m.
    const LineMatrix<double> s = static_cast<double>(VacuumPermittivity) * Inverse(section.vacuumCapacitance);
    const auto products = [&s](const std::array<double, 2>& normal, double radius) {
        const double first = s.m11 * normal[0] + s.m21 * normal[1];
        const double second = s.m12 * normal[0] + s.m22 * normal[1];
        // dl = radius d(angle).
        return std::array<double, 3>{radius * first * first, radius * first * second, radius * second * second};
    };
    const Circle circles[2] = {CircleOf(geometry.positive, geometry.sheathRadius),
                               CircleOf(geometry.negative, geometry.sheathRadius)};
    for (const Conductor conductor : {Conductor::Positive, Conductor::Negative}) {
        const int own = conductor == Conductor::Positive ? 0 : 1;
        const double radius = circles[own].radius * geometry.sheathRadius;
        const auto crowding = ConductorCrowding(circles[own], circles[1 - own]);
        section.conductorSurface[static_cast<std::size_t>(own)] = SymmetricOf(
            IntegrateAround([&](double angle) { return products(solutions.OnConductor(conductor, angle), radius); },
                            crowding[0], crowding[1]));
    }
    section.sheathSurface = SymmetricOf(
        IntegrateAround([&](double angle) { return products(solutions.OnSheath(angle), geometry.sheathRadius); },
                        circles[0].centre + LimitPointBesideSheath(circles[0]),
                        circles[1].centre + LimitPointBesideSheath(circles[1])));
    return section;
}

} // namespace pairfield
