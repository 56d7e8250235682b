#include "exact/exact_shielded_pair.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/least_squares.h"
#include "exact/surface_maximum.h"
#include "exact/two_conductor_geometry.h"
#include "model/field_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pairfield {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr double kTargetAccuracy = ExactShieldedPair::kPromisedAccuracy / 10;
// Far beyond what gaps of 1 % of the radius need (about 46).
constexpr std::size_t kMostMultipoles = 200;

// The multipoles that usually reach the target for the narrower of the two gaps (in units of
// the radius), measured over gaps from 1e-2 to 1e2; the fit starts there and grows if not.
std::size_t ExpectedMultipoles(double gap)
{
    constexpr struct {
        double gap;
        std::size_t multipoles;
    } kTable[] = {{0.02, 48}, {0.05, 40}, {0.1, 32}, {0.3, 26}, {1, 16}, {3, 12}, {10, 10}};
    for (const auto& row : kTable)
        if (gap <= row.gap)
            return row.multipoles;
    return 8;
}

// sin and cos of an angle, exact at the ends 0 and pi of a half circle, where the maxima of a
// symmetric surface so often lie.
Complex Direction(double angle)
{
    return angle == kPi ? Complex(-1, 0) : std::polar(1.0, angle);
}

const PairGeometry& Validated(const PairGeometry& geometry)
{
    ValidateGeometry(geometry);
    return geometry;
}

} // namespace

struct ExactShieldedPair::Fit {
    PairBasis basis;
    std::vector<double> coefficients; // of functions 1 .. Size() - 1
    double potential = 0.0;           // of the positive conductor, for a unit line charge
    double accuracy = 0.0;            // in the potential and in the field
    double potentialAccuracy = 0.0;
    std::vector<double> surfaceField; // |E| at angles pi k / (count - 1) on the positive conductor
};

// Fits the potential to a constant at points spread evenly over the upper half of the
// positive conductor (the lower half follows by symmetry), then measures how far the result
// is from a constant, and its field from normal to the surface, halfway between them.
ExactShieldedPair::Fit ExactShieldedPair::FitBoundary(const PairBasis& basis)
{
    const std::size_t n = basis.Size();
    const std::size_t rows = n + n / 4 + 4;
    std::vector<double> potential(n);
    std::vector<Complex> derivative(n);

    ColumnMatrix matrix(rows, n); // unknowns: coefficients of functions 1 .. n - 1, the potential
    ColumnMatrix rhs(rows, 1);
    for (std::size_t i = 0; i < rows; ++i) {
        const double angle = kPi * (static_cast<double>(i) + 0.5) / static_cast<double>(rows);
        basis.Evaluate(std::polar(1.0, angle), potential.data(), derivative.data());
        for (std::size_t k = 1; k < n; ++k)
            matrix.Column(k - 1)[i] = potential[k];
        matrix.Column(n - 1)[i] = -1.0;
        rhs.Column(0)[i] = -potential[0];
    }
    std::vector<double> solution = std::move(SolveLeastSquares(matrix, rhs).values);

    Fit fit{basis, {}, solution[n - 1], 0.0, 0.0, {}};
    solution.pop_back();
    fit.coefficients = std::move(solution);

    double potentialError = 0.0;
    double tangential = 0.0;
    double weakest = kInfinity;
    const auto measure = [&](double angle) {
        double value;
        Complex slope;
        const Complex normal = Direction(angle);
        basis.Sum(normal, fit.coefficients.data(), value, slope);
        // E = -conj(dF/dz); its parts along the outward normal and the tangent.
        const Complex local = -std::conj(slope) * std::conj(normal);
        potentialError = std::max(potentialError, std::abs(value - fit.potential));
        tangential = std::max(tangential, std::abs(local.imag()));
        weakest = std::min(weakest, std::abs(local.real()));
        return std::abs(slope);
    };
    const std::size_t samples = rows + 1; // between the collocation points, and both ends
    fit.surfaceField.resize(samples);
    for (std::size_t i = 0; i < samples; ++i)
        fit.surfaceField[i] = measure(kPi * static_cast<double>(i) / static_cast<double>(samples - 1));
    // Across a narrow gap the field changes within about sqrt(2 gap) radian of its middle,
    // which even sampling could step over: there the residual is looked at closely too.
    const double gaps[] = {basis.HalfSpacing() - 1, basis.SheathRadius() - basis.HalfSpacing() - 1};
    for (int side = 0; side < 2; ++side) {
        const double width = std::sqrt(2 * gaps[side]);
        if (width > 0.5)
            continue;
        for (int k = 1; k <= 24; ++k)
            measure(side == 0 ? width * k / 6 : kPi - width * k / 6);
    }
    fit.potentialAccuracy = potentialError / std::abs(fit.potential);
    fit.accuracy = std::max(fit.potentialAccuracy, tangential / weakest);
    if (!std::isfinite(fit.accuracy))
        fit.accuracy = kInfinity;
    if (!std::isfinite(fit.potentialAccuracy))
        fit.potentialAccuracy = kInfinity;
    return fit;
}

// Raises the number of multipoles until the fit shows the target accuracy (as the member
// pointer picks it), or refuses the geometry.
ExactShieldedPair::Fit ExactShieldedPair::BestFit(double halfSpacing, double sheathRadius, PairMode mode,
                                                  double Fit::*accuracy)
{
    Fit best{PairBasis(halfSpacing, sheathRadius, 0, mode), {}, 0.0, kInfinity, kInfinity, {}};
    for (std::size_t multipoles = ExpectedMultipoles(std::min(halfSpacing - 1, sheathRadius - halfSpacing - 1));
         multipoles <= kMostMultipoles; multipoles += multipoles / 2) {
        Fit fit = FitBoundary(PairBasis(halfSpacing, sheathRadius, multipoles, mode));
        // Rounding sets a floor; once more terms stop helping, more would only cost.
        const bool stalled = fit.*accuracy > best.*accuracy / 2;
        if (fit.*accuracy < best.*accuracy)
            best = std::move(fit);
        if (best.*accuracy <= kTargetAccuracy || (stalled && best.*accuracy <= kPromisedAccuracy))
            break;
    }
    if (!(best.*accuracy <= kPromisedAccuracy))
        throw AccuracyError(best.*accuracy);
    return best;
}

double ExactShieldedPair::CommonModeCapacitance(const PairGeometry& geometry)
{
    ValidateGeometry(geometry);
    const double d = geometry.halfSpacing / geometry.radius;
    const double R = geometry.sheathRadius / geometry.radius;
    // A unit line charge, lambda = Q / (2 pi eps), on each conductor at potential V: Q / V = 2 pi eps / V.
    const Fit fit = BestFit(d, R, PairMode::Common, &Fit::potentialAccuracy);
    return 2 * kPi * static_cast<double>(VacuumPermittivity) * geometry.permittivity / fit.potential;
}

ExactShieldedPair::ExactShieldedPair(const PairGeometry& geometry)
    : geometry_(Validated(geometry)), basis_(HalfSpacing(), SheathRadius(), 0)
{
    Adopt(BestFit(HalfSpacing(), SheathRadius(), PairMode::Differential, &Fit::accuracy));
}

ExactShieldedPair::ExactShieldedPair(const PairGeometry& geometry, std::size_t multipoles)
    : geometry_(Validated(geometry)), basis_(HalfSpacing(), SheathRadius(), multipoles)
{
    Adopt(FitBoundary(basis_));
}

double ExactShieldedPair::HalfSpacing() const
{
    return geometry_.halfSpacing / geometry_.radius;
}

double ExactShieldedPair::SheathRadius() const
{
    return geometry_.sheathRadius / geometry_.radius;
}

void ExactShieldedPair::Adopt(Fit fit)
{
    basis_ = fit.basis;
    coefficients_ = std::move(fit.coefficients);
    accuracy_ = fit.accuracy;
    // The fit has a unit line charge, lambda = Q / (2 pi eps), at potential V; the conductors
    // are at +-U/2, so Q = 2 pi eps U / (2 V) and C = Q / U = pi eps / V.
    const double permittivity = static_cast<double>(VacuumPermittivity) * geometry_.permittivity;
    potentialScale_ = geometry_.voltage / (2 * fit.potential);
    capacitance_ = kPi * permittivity / fit.potential;

    const double fieldScale = std::abs(potentialScale_) / geometry_.radius;
    for (double& value : fit.surfaceField)
        value *= fieldScale;
    const AngleMaximum conductor = RefineMaximum(
        fit.surfaceField, 0.0, kPi, [this](double angle) { return ConductorField(Conductor::Positive, angle); });
    conductorMaximum_ = OnConductor(geometry_, conductor.angle, conductor.value);

    std::vector<double> sheath(97);
    for (std::size_t i = 0; i < sheath.size(); ++i)
        sheath[i] = SheathField(kPi / 2 + kPi / 2 * static_cast<double>(i) / static_cast<double>(sheath.size() - 1));
    const AngleMaximum wall = RefineMaximum(sheath, kPi / 2, kPi, [this](double angle) { return SheathField(angle); });
    sheathMaximum_ = OnSheath(geometry_, wall.angle, wall.value);
}

SurfacePoint ExactShieldedPair::OnConductor(const PairGeometry& geometry, double angle, double field)
{
    const Complex direction = Direction(angle);
    return {angle, -geometry.halfSpacing + geometry.radius * direction.real(), geometry.radius * direction.imag(),
            field};
}

SurfacePoint ExactShieldedPair::OnSheath(const PairGeometry& geometry, double angle, double field)
{
    const Complex direction = Direction(angle);
    return {angle, geometry.sheathRadius * direction.real(), geometry.sheathRadius * direction.imag(), field};
}

Complex ExactShieldedPair::Offset(double x, double y) const
{
    return Complex(x + geometry_.halfSpacing, y) / geometry_.radius;
}

bool ExactShieldedPair::Inside(double x, double y) const
{
    return pairfield::InInsulation(pairfield::AsTwoConductors(geometry_), x, y);
}

FieldVector ExactShieldedPair::FieldOfSlope(Complex slope) const
{
    const Complex e = -std::conj(slope) * (potentialScale_ / geometry_.radius);
    return {e.real(), e.imag()};
}

FieldVector ExactShieldedPair::FieldAnywhere(double x, double y) const
{
    return FieldOfSlope(basis_.SumDerivative(Offset(x, y), coefficients_.data()));
}

PointField ExactShieldedPair::PotentialAndField(double x, double y) const
{
    if (Inside(x, y)) {
        double value;
        Complex slope;
        basis_.Sum(Offset(x, y), coefficients_.data(), value, slope);
        return {potentialScale_ * value, FieldOfSlope(slope)};
    }
    if (std::hypot(x + geometry_.halfSpacing, y) <= geometry_.radius)
        return {geometry_.voltage / 2, {}};
    if (std::hypot(x - geometry_.halfSpacing, y) <= geometry_.radius)
        return {-geometry_.voltage / 2, {}};
    return {};
}

double ExactShieldedPair::Potential(double x, double y) const
{
    return PotentialAndField(x, y).potential;
}

FieldVector ExactShieldedPair::Field(double x, double y) const
{
    return Inside(x, y) ? FieldAnywhere(x, y) : FieldVector{};
}

double ExactShieldedPair::ConductorField(Conductor conductor, double angle) const
{
    // The negative conductor's point is the mirror image in x = 0 of (-d - r cos, r sin), so
    // its offset from the positive centre is 2d - r cos + i r sin.
    const Complex surface = Direction(angle);
    const Complex offset = conductor == Conductor::Positive ? surface : 2 * HalfSpacing() - std::conj(surface);
    const Complex slope = basis_.SumDerivative(offset, coefficients_.data());
    return std::abs(slope) * std::abs(potentialScale_) / geometry_.radius;
}

double ExactShieldedPair::SheathField(double angle) const
{
    // |E| is even in x and in y: evaluated at the mirror point on the positive conductor's side,
    // as the maximum is searched, so that the mirror points share one value to the last digit.
    const Complex at = geometry_.sheathRadius * Direction(angle);
    const FieldVector field = FieldAnywhere(-std::abs(at.real()), std::abs(at.imag()));
    return std::hypot(field.x, field.y);
}

} // namespace pairfield
