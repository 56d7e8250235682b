#include "line/homogeneous_cross_section.h"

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
    for (const Conductor conductor : {Conductor::Positive, Conductor::Negative}) {
        const double radius = conductor == Conductor::Positive ? geometry.positive.radius : geometry.negative.radius;
        section.conductorSurface[conductor == Conductor::Positive ? 0 : 1] = SymmetricOf(
            IntegrateAround([&](double angle) { return products(solutions.OnConductor(conductor, angle), radius); }));
    }
    section.sheathSurface = SymmetricOf(
        IntegrateAround([&](double angle) { return products(solutions.OnSheath(angle), geometry.sheathRadius); }));
    return section;
}

} // namespace pairfield
