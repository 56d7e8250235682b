#include "exact/exact_two_conductors.h"

#include "exact/exact_error.h"
#include "exact/least_squares.h"
#include "exact/surface_maximum.h"
#include "model/field_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <sstream>

namespace pairfield {

namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;

constexpr double kTargetAccuracy = ExactTwoConductors::kPromisedAccuracy / 10;
constexpr std::size_t kMostMultipoles = 120;

// The multipoles that usually reach the target for the narrowest gap relative to the radius
// beside it; the fit starts there and grows if not.
std::size_t ExpectedMultipoles(double gap)
{
    constexpr struct {
        double gap;
        std::size_t multipoles;
    } kTable[] = {{0.02, 24}, {0.05, 20}, {0.1, 16}, {0.3, 12}, {1, 10}, {3, 8}};
    for (const auto& row : kTable)
        if (gap <= row.gap)
            return row.multipoles;
    return 6;
}

Circle CircleOf(const RoundConductor& conductor, double sheathRadius)
{
    return {Complex(conductor.x, conductor.y) / sheathRadius, conductor.radius / sheathRadius};
}

TwoConductorBasis BasisOf(const TwoConductorGeometry& g, std::size_t multipoles)
{
    return {CircleOf(g.positive, g.sheathRadius), CircleOf(g.negative, g.sheathRadius), multipoles};
}

// The narrowest gap, each relative to the radius of the conductor beside it (the smaller one
// between the conductors).
double NarrowestGap(const TwoConductorBasis& basis)
{
    const Circle& a = basis.Conductor(0);
    const Circle& b = basis.Conductor(1);
    const double between = (std::abs(a.centre - b.centre) - a.radius - b.radius) / std::min(a.radius, b.radius);
    const double first = ((1 - std::abs(a.centre)) - a.radius) / a.radius;
    const double second = ((1 - std::abs(b.centre)) - b.radius) / b.radius;
    return std::min({between, first, second});
}

const TwoConductorGeometry& Validated(const TwoConductorGeometry& geometry)
{
    ValidateGeometry(geometry);
    return geometry;
}

std::string Unreachable(double reached)
{
    std::ostringstream text;
    text.precision(2);
    text << "the exact solution reaches only a relative accuracy of " << reached
         << " for this geometry, short of 1e-9: the gaps are too narrow";
    return text.str();
}

double Angle(Complex direction)
{
    return std::atan2(direction.imag(), direction.real());
}

} // namespace

struct ExactTwoConductors::Fit {
    TwoConductorBasis basis;
    ColumnMatrix solutions{0, 2}; // column j: conductor j at 1 V, the other at 0
    double accuracy = 0.0;
    // The differential mode's |E| (per volt, in sheath radii) at the check points of each
    // conductor, by their angle from the point facing the other conductor.
    std::vector<double> angles[2];
    std::vector<double> fields[2];
};

// Fits both potentials at once at the points TwoConductorBasis offers, then measures the
// differential mode halfway between them: the error of its potential, and its field's
// tangential part against its normal part; and the error of every charge by reciprocity.
ExactTwoConductors::Fit ExactTwoConductors::FitBoundary(const TwoConductorBasis& basis)
{
    const std::size_t n = basis.Size();
    std::vector<Complex> points[2] = {basis.SurfacePoints(0, 1.0, 0.5), basis.SurfacePoints(1, 1.0, 0.5)};
    const std::size_t rows = points[0].size() + points[1].size();
    ColumnMatrix matrix(rows, n);
    ColumnMatrix rhs(rows, 2);
    std::vector<double> values(n);
    std::size_t row = 0;
    for (int k = 0; k < 2; ++k) {
        for (const Complex offset : points[k]) {
            basis.Values({k, offset}, values.data());
            for (std::size_t j = 0; j < n; ++j)
                matrix.Column(j)[row] = values[j];
            rhs.Column(static_cast<std::size_t>(k))[row] = 1.0;
            ++row;
        }
    }
    Fit fit{basis, SolveLeastSquares(matrix, rhs), 0.0, {}, {}};

    const double* first = fit.solutions.Column(0);
    const double* second = fit.solutions.Column(1);
    double potentialError = 0.0; // of the differential mode, per volt
    double fieldAccuracy = 0.0;
    std::vector<Complex> derivatives(n);
    for (int k = 0; k < 2; ++k) {
        std::vector<Complex> check = basis.SurfacePoints(k, 1.0, 0.0);
        const Complex facing = basis.Conductor(1 - k).centre - basis.Conductor(k).centre;
        std::sort(check.begin(), check.end(),
                  [&](Complex a, Complex b) { return Angle(a / facing) < Angle(b / facing); });
        for (const Complex offset : check) {
            basis.Evaluate({k, offset}, values.data(), derivatives.data());
            double p1 = 0.0, p2 = 0.0;
            Complex g1, g2;
            for (std::size_t j = 0; j < n; ++j) {
                p1 += first[j] * values[j];
                p2 += second[j] * values[j];
                g1 += first[j] * derivatives[j];
                g2 += second[j] * derivatives[j];
            }
            const double target = k == 0 ? 0.5 : -0.5;
            potentialError = std::max(potentialError, std::abs((p1 - p2) / 2 - target));
            // E = -conj(dF/dz); its parts along the outward normal and the tangent.
            const Complex slope = (g1 - g2) / 2.0;
            const Complex normal = offset / std::abs(offset);
            const Complex local = -std::conj(slope) * std::conj(normal);
            fieldAccuracy = std::max(fieldAccuracy, std::abs(local.imag()) / std::abs(local.real()));
            fit.angles[k].push_back(Angle(offset / facing));
            fit.fields[k].push_back(std::abs(slope));
        }
    }

    // The error each residual makes in the charges, by reciprocity: conductor i's charge in
    // solution j is off by (1 / 2 pi) times the integral over both conductors of solution j's
    // potential error times solution i's normal field.
    double moved[2][2] = {}; // [i][j]
    for (int k = 0; k < 2; ++k) {
        for (const auto& point : basis.Quadrature(k, 2 * points[k].size())) {
            basis.Evaluate({k, point.offset}, values.data(), derivatives.data());
            double p[2] = {0.0, 0.0};
            Complex g[2];
            for (std::size_t j = 0; j < n; ++j) {
                p[0] += first[j] * values[j];
                p[1] += second[j] * values[j];
                g[0] += first[j] * derivatives[j];
                g[1] += second[j] * derivatives[j];
            }
            const Complex normal = point.offset / std::abs(point.offset);
            for (int j = 0; j < 2; ++j) {
                const double error = p[j] - (j == k ? 1.0 : 0.0);
                for (int i = 0; i < 2; ++i)
                    moved[i][j] += error * (-std::conj(g[i]) * std::conj(normal)).real() * point.weight / (2 * kPi);
            }
        }
    }
    const double c[2][2] = {{first[basis.ChargeColumn(0)], second[basis.ChargeColumn(0)]},
                            {first[basis.ChargeColumn(1)], second[basis.ChargeColumn(1)]}};
    double accuracy = std::max(fieldAccuracy, potentialError);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j)
            accuracy = std::max(accuracy, std::abs(moved[i][j] / c[i][j]));
        accuracy = std::max(accuracy, std::abs((moved[i][0] + moved[i][1]) / (c[i][0] + c[i][1])));
    }
    accuracy = std::max(accuracy, std::abs((moved[0][0] - moved[0][1]) / (c[0][0] - c[0][1])));
    accuracy = std::max(accuracy, std::abs(c[0][1] - c[1][0]) / std::abs(c[0][1] + c[1][0]));
    fit.accuracy = std::isfinite(accuracy) ? accuracy : INFINITY;
    return fit;
}

ExactTwoConductors::ExactTwoConductors(const TwoConductorGeometry& geometry)
    : geometry_(Validated(geometry)), basis_(BasisOf(geometry_, 0))
{
    std::optional<Fit> best;
    for (std::size_t multipoles = ExpectedMultipoles(NarrowestGap(basis_)); multipoles <= kMostMultipoles;
         multipoles += multipoles / 2) {
        Fit fit = FitBoundary(BasisOf(geometry_, multipoles));
        // Rounding sets a floor; once more terms stop helping, more would only cost.
        const bool stalled = best && fit.accuracy > best->accuracy / 2;
        if (!best || fit.accuracy < best->accuracy)
            best = std::move(fit);
        if (best->accuracy <= kTargetAccuracy || (stalled && best->accuracy <= kPromisedAccuracy))
            break;
    }
    if (!(best->accuracy <= kPromisedAccuracy))
        throw ExactError(Unreachable(best->accuracy));
    Adopt(std::move(*best));
}

ExactTwoConductors::ExactTwoConductors(const TwoConductorGeometry& geometry, std::size_t multipoles)
    : geometry_(Validated(geometry)), basis_(BasisOf(geometry_, multipoles))
{
    Adopt(FitBoundary(basis_));
}

Complex ExactTwoConductors::Facing(int k) const
{
    const Complex between = basis_.Conductor(1 - k).centre - basis_.Conductor(k).centre;
    return between / std::abs(between);
}

void ExactTwoConductors::Adopt(Fit fit)
{
    basis_ = fit.basis;
    accuracy_ = fit.accuracy;
    const std::size_t n = basis_.Size();
    const double* first = fit.solutions.Column(0);
    const double* second = fit.solutions.Column(1);
    coefficients_.resize(n);
    for (std::size_t j = 0; j < n; ++j)
        coefficients_[j] = geometry_.voltage / 2 * (first[j] - second[j]);

    // A unit coefficient of a charge column is a line charge of 2 pi eps per volt.
    const double unit = 2 * kPi * static_cast<double>(VacuumPermittivity) * geometry_.permittivity;
    const double mutual = unit * (second[basis_.ChargeColumn(0)] + first[basis_.ChargeColumn(1)]) / 2;
    maxwell_ = {unit * first[basis_.ChargeColumn(0)], mutual, mutual, unit * second[basis_.ChargeColumn(1)]};

    const double fieldScale = std::abs(geometry_.voltage) / geometry_.sheathRadius;
    for (int k = 0; k < 2; ++k) {
        const Conductor conductor = k == 0 ? Conductor::Positive : Conductor::Negative;
        for (double& value : fit.fields[k])
            value *= fieldScale;
        const AngleMaximum best = RefinePeriodicMaximum(
            fit.angles[k], fit.fields[k], [this, conductor](double angle) { return ConductorField(conductor, angle); });
        const RoundConductor& c = k == 0 ? geometry_.positive : geometry_.negative;
        const Complex at = c.radius * Facing(k) * std::polar(1.0, best.angle);
        conductorMaximum_[k] = {best.angle, c.x + at.real(), c.y + at.imag(), best.value};
    }

    // The sheath evenly, and closely where each conductor comes near it: across a gap g the
    // field changes within about sqrt(2 g r) of its middle.
    std::vector<double> angles;
    for (int i = 0; i < 128; ++i)
        angles.push_back(-kPi + 2 * kPi * (i + 0.5) / 128);
    for (int k = 0; k < 2; ++k) {
        const Circle& c = basis_.Conductor(k);
        const double distance = std::abs(c.centre);
        const double width = std::sqrt(2 * ((1 - distance) - c.radius) * c.radius);
        if (distance == 0 || width > 0.1)
            continue;
        for (int i = -24; i <= 24; ++i)
            angles.push_back(std::remainder(Angle(c.centre) + width * i / 6, 2 * kPi));
    }
    std::sort(angles.begin(), angles.end());
    std::vector<double> sheath;
    for (const double angle : angles)
        sheath.push_back(SheathField(angle));
    const AngleMaximum wall = RefinePeriodicMaximum(angles, sheath,
                                                    [this](double angle) { return SheathField(angle); });
    sheathMaximum_ = {wall.angle, geometry_.sheathRadius * std::cos(wall.angle),
                      geometry_.sheathRadius * std::sin(wall.angle), wall.value};
}

Site ExactTwoConductors::SiteOf(double x, double y) const
{
    const Complex z = Complex(x, y) / geometry_.sheathRadius;
    const Complex a = z - basis_.Conductor(0).centre;
    const Complex b = z - basis_.Conductor(1).centre;
    return std::abs(a) / basis_.Conductor(0).radius < std::abs(b) / basis_.Conductor(1).radius ? Site{0, a}
                                                                                               : Site{1, b};
}

FieldVector ExactTwoConductors::FieldAnywhere(Site site) const
{
    const Complex e = -std::conj(basis_.SumDerivative(site, coefficients_.data())) / geometry_.sheathRadius;
    return {e.real(), e.imag()};
}

double ExactTwoConductors::Potential(double x, double y) const
{
    if (InInsulation(geometry_, x, y)) {
        double value;
        Complex slope;
        basis_.Sum(SiteOf(x, y), coefficients_.data(), value, slope);
        return value;
    }
    const RoundConductor& a = geometry_.positive;
    const RoundConductor& b = geometry_.negative;
    if (std::hypot(x - a.x, y - a.y) <= a.radius)
        return geometry_.voltage / 2;
    if (std::hypot(x - b.x, y - b.y) <= b.radius)
        return -geometry_.voltage / 2;
    return 0.0;
}

FieldVector ExactTwoConductors::Field(double x, double y) const
{
    return InInsulation(geometry_, x, y) ? FieldAnywhere(SiteOf(x, y)) : FieldVector{};
}

double ExactTwoConductors::ConductorField(Conductor conductor, double angle) const
{
    const int k = Index(conductor);
    const FieldVector e = FieldAnywhere({k, basis_.Conductor(k).radius * Facing(k) * std::polar(1.0, angle)});
    return std::hypot(e.x, e.y);
}

double ExactTwoConductors::SheathField(double angle) const
{
    const FieldVector e = FieldAnywhere({2, std::polar(1.0, angle)});
    return std::hypot(e.x, e.y);
}

} // namespace pairfield
