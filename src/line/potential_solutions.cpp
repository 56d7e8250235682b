#include "line/potential_solutions.h"

#include "exact/complex_plane.h"
#include "exact/least_squares.h"

#include <cmath>

namespace pairfield {

namespace {

Circle CircleOf(const RoundConductor& conductor, double sheathRadius)
{
    return {Complex(conductor.x, conductor.y) / sheathRadius, conductor.radius / sheathRadius};
}

PairAnnulus AnnulusOf(const TwoConductorGeometry& g)
{
    return {CircleOf(g.positive, g.sheathRadius), CircleOf(g.negative, g.sheathRadius)};
}

} // namespace

PotentialSolutions::PotentialSolutions(const TwoConductorGeometry& geometry)
    : exact_(geometry),
      annulus_(AnnulusOf(exact_.Geometry())),
      basis_(annulus_.Width(), annulus_.Disc(), exact_.Multipoles())
{
    // In the w plane the two concentric boundaries carry the closed-form part
    // V_in + (V_out - V_in)(1 + ln|w| / ln(1/mu)); the basis fits what is left on D's circle, at
    // the points it offers.
    const Complex centre = annulus_.Disc().centre;
    const std::vector<Complex> points = basis_.BoundaryPoints(0.5);
    const std::size_t n = basis_.Size();
    ColumnMatrix matrix(points.size(), n);
    ColumnMatrix rhs(points.size(), 2);
    std::vector<double> values(n);
    for (std::size_t row = 0; row < points.size(); ++row) {
        const AnnulusPoint point{centre + points[row], points[row]};
        basis_.Values(point, values.data());
        for (std::size_t k = 0; k < n; ++k)
            matrix.Column(k)[row] = values[k];
        const double across = 1 + std::log(std::abs(point.w)) / annulus_.Width();
        for (int j = 0; j < 2; ++j) {
            const double inner = BoundaryPotential(annulus_.Inner(), j);
            const double outer = BoundaryPotential(annulus_.Outer(), j);
            rhs.Column(static_cast<std::size_t>(j))[row] = BoundaryPotential(annulus_.Third(), j) -
                                                           (inner + (outer - inner) * across);
        }
    }
    const ColumnMatrix solutions = SolveLeastSquares(matrix, rhs);
    for (std::size_t j = 0; j < 2; ++j)
        coefficients_[j].assign(solutions.Column(j), solutions.Column(j) + n);
}

std::array<Complex, 2> PotentialSolutions::Slopes(const Site& site) const
{
    const AnnulusPoint point = annulus_.Map(site);
    const AnnulusBasis::Sums sums = basis_.SumBoth(point, coefficients_[0].data(), coefficients_[1].data());
    const Complex stretch = annulus_.Derivative(site);
    std::array<Complex, 2> slopes;
    for (int j = 0; j < 2; ++j) {
        const double step = BoundaryPotential(annulus_.Outer(), j) - BoundaryPotential(annulus_.Inner(), j);
        slopes[static_cast<std::size_t>(j)] = (step / (annulus_.Width() * point.w) + sums.slope[j]) * stretch;
    }
    return slopes;
}

// With phi = Re F the field is E = -conj(F'), and its component along a unit normal n is
// -Re(F' n): n points out of a conductor, and into the sheath's insulation, n = -z on the unit
// circle.
std::array<double, 2> PotentialSolutions::OnConductor(Conductor conductor, double angle) const
{
    const TwoConductorGeometry& g = Geometry();
    const RoundConductor& own = conductor == Conductor::Positive ? g.positive : g.negative;
    const RoundConductor& other = conductor == Conductor::Positive ? g.negative : g.positive;
    const Complex towards(other.x - own.x, other.y - own.y);
    const Complex normal = towards / std::abs(towards) * std::polar(1.0, angle);
    const std::array<Complex, 2> slopes = Slopes({Home(conductor), own.radius / g.sheathRadius * normal});
    return {-(slopes[0] * normal).real() / g.sheathRadius, -(slopes[1] * normal).real() / g.sheathRadius};
}

std::array<double, 2> PotentialSolutions::OnSheath(double angle) const
{
    const Complex z = std::polar(1.0, angle);
    const std::array<Complex, 2> slopes = Slopes({2, z});
    const double radius = Geometry().sheathRadius;
    return {(slopes[0] * z).real() / radius, (slopes[1] * z).real() / radius};
}

} // namespace pairfield
