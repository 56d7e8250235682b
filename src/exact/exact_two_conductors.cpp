#include "exact/exact_two_conductors.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/least_squares.h"
#include "exact/precondition.h"
#include "exact/surface_maximum.h"
#include "model/field_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace pairfield {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr double kTargetAccuracy = ExactTwoConductors::kPromisedAccuracy / 2;
// The field on the third boundary is the one value whose bound is close to its real error (about
// half of it), and the one the residual's slope decides: that part of its bound is held to 1e-10,
// the symmetric solver's own target, so that the two agree to that on the symmetric pair.
constexpr double kTargetSlope = 1e-10;
constexpr std::size_t kMostTerms = 24;
// Samples of the field evenly in angle round each boundary, besides those the fit offers.
constexpr int kEvenSamples = 24;

Circle CircleOf(const RoundConductor& conductor, double sheathRadius)
{
    return {Complex(conductor.x, conductor.y) / sheathRadius, conductor.radius / sheathRadius};
}

const TwoConductorGeometry& Validated(const TwoConductorGeometry& geometry)
{
    ValidateGeometry(geometry);
    return geometry;
}

// The map of the cross-section onto an annulus; where rounding has lost it (sizes so far apart
// that the annulus's width or its disc is no number), the geometry cannot be resolved at all.
PairAnnulus AnnulusOf(const TwoConductorGeometry& g)
{
    PairAnnulus annulus{CircleOf(g.positive, g.sheathRadius), CircleOf(g.negative, g.sheathRadius)};
    const Circle& disc = annulus.Disc();
    if (!(std::isfinite(annulus.Width()) && std::isfinite(disc.radius) && std::isfinite(disc.centre.real()) &&
          std::isfinite(disc.centre.imag())))
        throw AccuracyError(kInfinity);
    return annulus;
}

// The larger of two bounds, NaN counting as the larger: a bound that rounding has lost must show
// the fit short of its targets, where std::max would drop it.
double Worse(double a, double b)
{
    return a > b || std::isnan(a) ? a : b;
}

double Largest(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), -kInfinity, Worse);
}

double Angle(Complex direction)
{
    return std::atan2(direction.imag(), direction.real());
}

// The terms that usually reach the target, by the narrowest gap of D to a circle of the annulus
// relative to its radius; the fit starts there.
std::size_t ExpectedTerms(const Circle& disc, double width)
{
    const double outer = (1 - disc.centre.real()) - disc.radius;
    const double inner = (disc.centre.real() - disc.radius) - std::exp(-width);
    const double gap = std::min(outer, inner) / disc.radius;
    return gap < 0.3 ? 7 : gap < 1 ? 6 : 5;
}

} // namespace

// Samples of |E| per volt of U (in sheath radii) on a boundary, by angle, for its maximum.
struct ExactTwoConductors::Samples {
    std::vector<double> angles;
    std::vector<double> fields;
};

struct ExactTwoConductors::Fit {
    AnnulusBasis basis;
    ColumnMatrix solutions{0, 2}; // column j: conductor j at 1 V, the other at 0
    double charges[3][2] = {};    // of the conductors and the sheath in each, in units of 2 pi eps
    double accuracy = 0.0;
    double slope = 0.0;    // the part of the bound on the third boundary's field from the residual's slope
    bool complete = false; // assessed on all three boundaries, not only screened on the third
    Samples samples[3];

    // How far the fit falls short of both targets, as a factor (at most 1 when it meets them).
    double Shortfall() const { return std::max(accuracy / kTargetAccuracy, slope / kTargetSlope); }
};

// The concentric pair's own field in solution j (conductor j at 1 V, the rest at 0): the
// potential V_in + (V_out - V_in)(1 + ln|w| / ln(1/mu)) and its dF/dw.
double ExactTwoConductors::Step(const PairAnnulus& annulus, int j)
{
    return BoundaryPotential(annulus.Outer(), j) - BoundaryPotential(annulus.Inner(), j);
}

double ExactTwoConductors::PairPotential(const PairAnnulus& annulus, Complex w, int j)
{
    return BoundaryPotential(annulus.Inner(), j) + Step(annulus, j) * (1 + std::log(std::abs(w)) / annulus.Width());
}

// Fits both potentials at once at the points the basis offers on the third boundary, and gives
// the charges of all three boundaries in each.
ExactTwoConductors::Fit ExactTwoConductors::FitBoundary(const PairAnnulus& annulus, std::size_t terms)
{
    const int outer = annulus.Outer(), inner = annulus.Inner(), third = annulus.Third();
    const double width = annulus.Width();
    const Complex centre = annulus.Disc().centre;
    Fit fit{AnnulusBasis(width, annulus.Disc(), terms), ColumnMatrix(0, 2), {}, 0.0, 0.0, false, {}};
    const AnnulusBasis& basis = fit.basis;
    const std::size_t n = basis.Size();

    const std::vector<Complex> points = basis.BoundaryPoints(0.5);
    ColumnMatrix matrix(points.size(), n);
    ColumnMatrix rhs(points.size(), 2);
    std::vector<double> values(n);
    for (std::size_t row = 0; row < points.size(); ++row) {
        const AnnulusPoint point{centre + points[row], points[row]};
        basis.Values(point, values.data());
        for (std::size_t k = 0; k < n; ++k)
            matrix.Column(k)[row] = values[k];
        for (int j = 0; j < 2; ++j)
            rhs.Column(static_cast<std::size_t>(j))[row] = BoundaryPotential(third, j) -
                                                           PairPotential(annulus, point.w, j);
    }
    fit.solutions = SolveLeastSquares(matrix, rhs);

    for (int j = 0; j < 2; ++j) {
        const double* coefficients = fit.solutions.Column(static_cast<std::size_t>(j));
        double onOuter = Step(annulus, j) / width, onInner = -Step(annulus, j) / width;
        for (std::size_t k = 0; k < n; ++k) {
            onOuter += coefficients[k] * basis.OuterCharge(k);
            onInner += coefficients[k] * basis.InnerCharge(k);
        }
        fit.charges[outer][j] = onOuter;
        fit.charges[inner][j] = onInner;
        fit.charges[third][j] = -(onOuter + onInner);
    }
    return fit;
}

// dF/dw at a point of the differential mode and of the third boundary at 1 V with the other two
// at 0 (1 - both, when that is the sheath).
struct ExactTwoConductors::Local {
    Complex difference, third;
};

// The largest residual potential on the third boundary, halfway between the fit's points: of
// each solution, of their sum and of half their difference; and the solutions at those points.
struct ExactTwoConductors::Residual {
    double solution[2] = {0.0, 0.0};
    double common = 0.0;
    double differential = 0.0;
    std::vector<Complex> points; // from the disc's centre
    std::vector<Local> locals;
};

// The bound on the error in |E| at each sample of each boundary, and the part of each bound on
// the third boundary that comes from the residual's slope.
struct ExactTwoConductors::FieldBounds {
    std::vector<double> bounds[3];
    std::vector<double> slopes;
};

ExactTwoConductors::Local ExactTwoConductors::LocalOf(const AnnulusBasis::Sums& sums, Complex w) const
{
    Complex slope[2];
    for (int j = 0; j < 2; ++j)
        slope[j] = Step(annulus_, j) / (annulus_.Width() * w) + sums.slope[j];
    const int third = annulus_.Third();
    return {(slope[0] - slope[1]) / 2.0, third == 2 ? -(slope[0] + slope[1]) : slope[third]};
}

// The field's samples need no potentials: on the two circles of the annulus they are known, and
// the third boundary's come with the residual.
ExactTwoConductors::Local ExactTwoConductors::Evaluate(const Fit& fit, const AnnulusPoint& point) const
{
    return LocalOf(fit.basis.SumBothDerivatives(point, fit.solutions.Column(0), fit.solutions.Column(1)), point.w);
}

ExactTwoConductors::Residual ExactTwoConductors::ThirdBoundaryResidual(const Fit& fit) const
{
    const int third = annulus_.Third();
    const Complex centre = annulus_.Disc().centre;
    Residual residual;
    residual.points = fit.basis.BoundaryPoints(0.0);
    for (const Complex offset : residual.points) {
        const AnnulusPoint point{centre + offset, offset};
        const AnnulusBasis::Sums sums = fit.basis.SumBoth(point, fit.solutions.Column(0), fit.solutions.Column(1));
        double delta[2];
        for (int j = 0; j < 2; ++j)
            delta[j] = PairPotential(annulus_, point.w, j) + sums.value[j] - BoundaryPotential(third, j);
        residual.solution[0] = Worse(residual.solution[0], std::abs(delta[0]));
        residual.solution[1] = Worse(residual.solution[1], std::abs(delta[1]));
        residual.common = Worse(residual.common, std::abs(delta[0] + delta[1]));
        residual.differential = Worse(residual.differential, std::abs(delta[0] - delta[1]) / 2);
        residual.locals.push_back(LocalOf(sums, point.w));
    }
    return residual;
}

// The residual of solution j moves charge i by at most max|delta_j| times the charge solution i
// puts on the third boundary: the relative error this bounds in every capacitance and their sums.
double ExactTwoConductors::CapacitanceAccuracy(const Fit& fit, const Residual& r, int third)
{
    const double(&c)[3][2] = fit.charges;
    const auto relative = [](double bound, double value) { return std::abs(bound) / std::abs(value); };
    double accuracy = r.differential;
    for (int i = 0; i < 2; ++i) {
        const double onThirdCharge = std::abs(c[third][i]);
        for (int j = 0; j < 2; ++j)
            accuracy = Worse(accuracy, relative(r.solution[j] * onThirdCharge, c[i][j]));
        accuracy = Worse(accuracy, relative(r.common * onThirdCharge, c[i][0] + c[i][1]));
    }
    accuracy = Worse(accuracy, relative(2 * r.differential * std::abs(c[third][0]), c[0][0] - c[0][1]));
    accuracy = Worse(accuracy,
                     relative(r.common * std::abs(c[third][0] + c[third][1]), c[0][0] + c[0][1] + c[1][0] + c[1][1]));
    return Worse(accuracy, relative(c[0][1] - c[1][0], c[0][1] + c[1][0]));
}

// One sample of the differential mode's field on a boundary, with the bound on its error. On the
// third boundary the residual's own slope shows as a tangential field, whose conjugate, the
// error in the normal field, can be larger by about a factor of 2; on the other two the
// residual's effect is bounded by the field of the third boundary at 1 V.
void ExactTwoConductors::Sample(Fit& fit, FieldBounds& bounds, double differential, int home, const AnnulusPoint& point,
                                const Local& local, double stretch, double angle) const
{
    PAIRFIELD_EXPECTS(home >= 0 && home < 3);
    double bound = differential * std::abs(local.third);
    if (home == annulus_.Third()) { // the tangential field, across the normal (w - d) / |w - d|
        const double tangential = 2 * std::abs((point.fromDisc / std::abs(point.fromDisc) * local.difference).imag());
        bound += tangential;
        bounds.slopes.push_back(tangential * stretch);
    }
    bounds.bounds[home].push_back(bound * stretch);
    fit.samples[home].angles.push_back(angle);
    fit.samples[home].fields.push_back(std::abs(local.difference) * stretch);
}

// The third boundary at the residual's points, where its solutions are known already.
void ExactTwoConductors::SampleThirdBoundary(Fit& fit, FieldBounds& bounds, const Residual& residual) const
{
    const int third = annulus_.Third();
    const Complex centre = annulus_.Disc().centre;
    for (std::size_t i = 0; i < residual.points.size(); ++i) {
        const AnnulusPoint point{centre + residual.points[i], residual.points[i]};
        Sample(fit, bounds, residual.differential, third, point, residual.locals[i], annulus_.Stretch(point),
               AngleOf(third, annulus_.Inverse(point.w)));
    }
}

// The outer and inner circle at the points the basis offers, and evenly in the angle of each
// boundary itself, which the points in w can leave sparse far from the gaps that they crowd
// into; and at each conductor's point 1. Of the first `boundaries` of the conductors and the
// sheath.
void ExactTwoConductors::SampleOtherBoundaries(Fit& fit, FieldBounds& bounds, double differential, int boundaries) const
{
    const Complex centre = annulus_.Disc().centre;
    const int outer = annulus_.Outer();
    for (const int home : {outer, annulus_.Inner()}) {
        if (home >= boundaries)
            continue;
        for (const Complex w : fit.basis.CirclePoints(home == outer)) {
            const AnnulusPoint point{w, w - centre};
            Sample(fit, bounds, differential, home, point, Evaluate(fit, point), annulus_.Stretch(point),
                   AngleOf(home, annulus_.Inverse(w)));
        }
    }
    const auto sampleAt = [&](int home, double angle) {
        const Site site = SurfaceSite(home, angle);
        const AnnulusPoint point = annulus_.Map(site);
        Sample(fit, bounds, differential, home, point, Evaluate(fit, point), std::abs(annulus_.Derivative(site)),
               angle);
    };
    for (int home = 0; home < boundaries; ++home)
        for (int i = 0; i < kEvenSamples; ++i)
            sampleAt(home, -kPi + 2 * kPi * (i + 0.5) / kEvenSamples);
    for (int home = 0; home < 2; ++home)
        sampleAt(home, 0.0);
}

// The largest error counts against the maximum; on a conductor the largest near point 1, within
// a spacing of the even samples, against its field there. The same for the part of them from the
// slope on the third boundary. Raises the fit's accuracy from the capacitances' to all of it.
void ExactTwoConductors::FieldAccuracy(Fit& fit, const FieldBounds& b, double accuracy) const
{
    const int third = annulus_.Third();
    double slope = 0.0;
    for (int home = 0; home < 3; ++home) {
        const std::vector<double>& fields = fit.samples[home].fields;
        const double strongest = Largest(fields);
        accuracy = Worse(accuracy, Largest(b.bounds[home]) / strongest);
        if (home == third)
            slope = Largest(b.slopes) / strongest;
        if (home == 2)
            continue;
        double near = 0.0, nearSlope = 0.0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (std::abs(fit.samples[home].angles[i]) <= 2 * kPi / kEvenSamples) {
                near = Worse(near, b.bounds[home][i]);
                if (home == third)
                    nearSlope = Worse(nearSlope, b.slopes[i]);
            }
        }
        accuracy = Worse(accuracy, near / fields.back());
        slope = Worse(slope, nearSlope / fields.back());
    }
    fit.accuracy = std::isfinite(accuracy) ? accuracy : kInfinity;
    fit.slope = std::isfinite(slope) ? slope : kInfinity;
}

// Measures the residual halfway between the fit's points, bounds the errors it makes by
// reciprocity, and samples the field of the differential mode on all three boundaries. Screening,
// it stops once the third boundary alone shows the fit short of its targets: most of the samples
// lie on the other two, and a fit that falls short is only there to size the next.
void ExactTwoConductors::Assess(Fit& fit, bool screen) const
{
    for (Samples& samples : fit.samples)
        samples = {};
    const int third = annulus_.Third();
    const Residual residual = ThirdBoundaryResidual(fit);
    const double accuracy = CapacitanceAccuracy(fit, residual, third);

    FieldBounds bounds;
    SampleThirdBoundary(fit, bounds, residual);
    if (screen) {
        const std::vector<double>& fields = fit.samples[third].fields;
        const double strongest = Largest(fields);
        fit.accuracy = std::isfinite(accuracy) ? accuracy : kInfinity;
        const double slope = Largest(bounds.slopes) / strongest;
        fit.slope = std::isfinite(slope) ? slope : kInfinity;
        fit.complete = false;
        if (!(fit.Shortfall() <= 1))
            return;
    }
    SampleOtherBoundaries(fit, bounds, residual.differential, 3);
    FieldAccuracy(fit, bounds, accuracy);
    fit.complete = true;
}

ExactTwoConductors::ExactTwoConductors(const TwoConductorGeometry& geometry)
    : geometry_(Validated(geometry)), annulus_(AnnulusOf(geometry_)), basis_(annulus_.Width(), annulus_.Disc(), 0)
{
    std::optional<Fit> best;
    std::size_t terms = ExpectedTerms(annulus_.Disc(), annulus_.Width());
    for (int stalls = 0;;) {
        Fit fit = FitBoundary(annulus_, terms);
        Assess(fit, terms < kMostTerms);
        // Rounding sets a floor; once more terms stop helping, more would only cost. The gain of a
        // term varies, so one fit that gains little is not yet a floor.
        stalls = best && fit.Shortfall() > best->Shortfall() / 2 ? stalls + 1 : 0;
        if (!best || fit.Shortfall() < best->Shortfall())
            best = std::move(fit);
        if (stalls >= 2 && !best->complete)
            Assess(*best, false);
        if (best->Shortfall() <= 1 || (stalls >= 2 && best->accuracy <= kPromisedAccuracy) || terms >= kMostTerms)
            break;
        // A term gains a factor of four to ten, at times only two: the step assumes four, and one
        // more to spare, since a third fit costs more than a larger second one. (The accuracy may
        // be infinite.)
        const double step = std::ceil(1.6 * std::log10(best->Shortfall()) + 1);
        terms = step < static_cast<double>(kMostTerms - terms) ? terms + static_cast<std::size_t>(step) : kMostTerms;
    }
    if (!best->complete)
        Assess(*best, false);
    if (!(best->accuracy <= kPromisedAccuracy))
        throw AccuracyError(best->accuracy);
    Adopt(std::move(*best), 3);
}

double WorkingCapacitance(const CapacitanceMatrix& c)
{
    const double toSheath1 = c.c11 + c.c12, toSheath2 = c.c22 + c.c21, between = -(c.c12 + c.c21) / 2;
    return between + toSheath1 * toSheath2 / (toSheath1 + toSheath2);
}

CapacitanceMatrix ExactTwoConductors::MaxwellOf(const Fit& fit, double permittivity)
{
    // A unit of charge is a line charge of 2 pi eps per volt.
    const double unit = 2 * kPi * static_cast<double>(VacuumPermittivity) * permittivity;
    const double mutual = unit * (fit.charges[0][1] + fit.charges[1][0]) / 2;
    return {unit * fit.charges[0][0], mutual, mutual, unit * fit.charges[1][1]};
}

CapacitanceMatrix ExactTwoConductors::Capacitances(const TwoConductorGeometry& geometry, std::size_t terms)
{
    return MaxwellOf(FitBoundary(AnnulusOf(Validated(geometry)), terms), geometry.permittivity);
}

ExactTwoConductors::ConductorsField ExactTwoConductors::CapacitancesAndConductorField(
    const TwoConductorGeometry& geometry, std::size_t terms)
{
    const ExactTwoConductors exact(geometry, terms, 2);
    return {exact.maxwell_, std::max(exact.maximum_[0].field, exact.maximum_[1].field)};
}

ExactTwoConductors::ExactTwoConductors(const TwoConductorGeometry& geometry, std::size_t terms)
    : ExactTwoConductors(geometry, terms, 3)
{
}

ExactTwoConductors::ExactTwoConductors(const TwoConductorGeometry& geometry, std::size_t terms, int boundaries)
    : geometry_(Validated(geometry)), annulus_(AnnulusOf(geometry_)), basis_(annulus_.Width(), annulus_.Disc(), 0)
{
    Fit fit = FitBoundary(annulus_, terms);
    if (boundaries == 3) {
        Assess(fit, false);
    } else {
        // The same samples of the conductors as assessed, the third boundary's from the residual
        // when it is a conductor; their bounds are not wanted.
        FieldBounds bounds;
        double differential = 0.0;
        if (annulus_.Third() < boundaries) {
            const Residual residual = ThirdBoundaryResidual(fit);
            SampleThirdBoundary(fit, bounds, residual);
            differential = residual.differential;
        }
        SampleOtherBoundaries(fit, bounds, differential, boundaries);
    }
    Adopt(std::move(fit), boundaries);
}

void ExactTwoConductors::Adopt(Fit fit, int boundaries)
{
    basis_ = fit.basis;
    accuracy_ = fit.accuracy;
    const std::size_t n = basis_.Size();
    const double* first = fit.solutions.Column(0);
    const double* second = fit.solutions.Column(1);
    const double half = geometry_.voltage / 2;
    coefficients_.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        coefficients_[k] = half * (first[k] - second[k]);
    outerPotential_ = half * (BoundaryPotential(annulus_.Outer(), 0) - BoundaryPotential(annulus_.Outer(), 1));
    innerPotential_ = half * (BoundaryPotential(annulus_.Inner(), 0) - BoundaryPotential(annulus_.Inner(), 1));

    maxwell_ = MaxwellOf(fit, geometry_.permittivity);

    const double fieldScale = std::abs(geometry_.voltage) / geometry_.sheathRadius;
    for (int home = 0; home < boundaries; ++home) {
        Samples& samples = fit.samples[home];
        std::vector<std::size_t> order(samples.angles.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return samples.angles[a] < samples.angles[b]; });
        // The point sets meet where the gaps are, as often as not at the maximum: each angle once,
        // so that it has two neighbours to search between.
        std::vector<double> angles, fields;
        for (const std::size_t i : order) {
            if (!angles.empty() && samples.angles[i] - angles.back() < 1e-12)
                continue;
            angles.push_back(samples.angles[i]);
            fields.push_back(samples.fields[i] * fieldScale);
        }
        const auto field = [this, home](double angle) { return SurfaceField(home, angle); };
        AngleMaximum best = RefinePeriodicMaximum(angles, fields, field);
        best.value = field(best.angle);
        const Site at = SurfaceSite(home, best.angle);
        const Complex z = (home == 2 ? 0.0
                                     : Complex(home == 0 ? geometry_.positive.x : geometry_.negative.x,
                                               home == 0 ? geometry_.positive.y : geometry_.negative.y) /
                                           geometry_.sheathRadius) +
                          at.offset;
        maximum_[home] = {best.angle, geometry_.sheathRadius * z.real(), geometry_.sheathRadius * z.imag(), best.value};
    }
}

Site ExactTwoConductors::SiteOf(double x, double y) const
{
    const Complex z = Complex(x, y) / geometry_.sheathRadius;
    const Circle a = CircleOf(geometry_.positive, geometry_.sheathRadius);
    const Circle b = CircleOf(geometry_.negative, geometry_.sheathRadius);
    const Complex fromA = z - a.centre, fromB = z - b.centre;
    // A point nearer the sheath than either conductor is given from the origin.
    if (1 - std::abs(z) < std::min(std::abs(fromA) - a.radius, std::abs(fromB) - b.radius))
        return {2, z};
    return std::abs(fromA) / a.radius < std::abs(fromB) / b.radius ? Site{0, fromA} : Site{1, fromB};
}

Site ExactTwoConductors::SurfaceSite(int home, double angle) const
{
    PAIRFIELD_EXPECTS(home >= 0 && home < 3);
    if (home == 2)
        return {2, std::polar(1.0, angle)};
    const Circle own = CircleOf(home == 0 ? geometry_.positive : geometry_.negative, geometry_.sheathRadius);
    const Circle other = CircleOf(home == 0 ? geometry_.negative : geometry_.positive, geometry_.sheathRadius);
    const Complex facing = (other.centre - own.centre) / std::abs(other.centre - own.centre);
    return {home, own.radius * facing * std::polar(1.0, angle)};
}

double ExactTwoConductors::AngleOf(int home, Complex z) const
{
    if (home == 2)
        return Angle(z);
    const Circle own = CircleOf(home == 0 ? geometry_.positive : geometry_.negative, geometry_.sheathRadius);
    const Circle other = CircleOf(home == 0 ? geometry_.negative : geometry_.positive, geometry_.sheathRadius);
    return Angle((z - own.centre) / (other.centre - own.centre));
}

template <bool WithPotential>
AnnulusBasis::ValueAndSlope ExactTwoConductors::DifferentialAt(Site site) const
{
    const AnnulusPoint point = annulus_.Map(site);
    AnnulusBasis::ValueAndSlope sum;
    if constexpr (WithPotential)
        sum = basis_.SumWithDerivative(point, coefficients_.data());
    else
        sum.slope = basis_.SumDerivative(point, coefficients_.data());
    // The annulus's own field, ln|w| / ln(1/mu) between the potentials of its two circles.
    const Complex fromPair = (outerPotential_ - innerPotential_) / (annulus_.Width() * point.w);
    AnnulusBasis::ValueAndSlope differential;
    differential.slope = (fromPair + sum.slope) * annulus_.Derivative(site);
    if constexpr (WithPotential) {
        const double across = 1 + std::log(std::abs(point.w)) / annulus_.Width();
        differential.value = innerPotential_ + (outerPotential_ - innerPotential_) * across + sum.value;
    }
    return differential;
}

FieldVector ExactTwoConductors::FieldOfSlope(Complex slope) const
{
    const Complex e = -std::conj(slope) / geometry_.sheathRadius;
    return {e.real(), e.imag()};
}

double ExactTwoConductors::SurfaceField(int home, double angle) const
{
    return std::abs(DifferentialAt<false>(SurfaceSite(home, angle)).slope) / geometry_.sheathRadius;
}

PointField ExactTwoConductors::PotentialAndField(double x, double y) const
{
    if (InInsulation(geometry_, x, y)) {
        const AnnulusBasis::ValueAndSlope differential = DifferentialAt<true>(SiteOf(x, y));
        return {differential.value, FieldOfSlope(differential.slope)};
    }
    const RoundConductor& a = geometry_.positive;
    const RoundConductor& b = geometry_.negative;
    if (std::hypot(x - a.x, y - a.y) <= a.radius)
        return {geometry_.voltage / 2, {}};
    if (std::hypot(x - b.x, y - b.y) <= b.radius)
        return {-geometry_.voltage / 2, {}};
    return {};
}

double ExactTwoConductors::Potential(double x, double y) const
{
    return PotentialAndField(x, y).potential;
}

FieldVector ExactTwoConductors::Field(double x, double y) const
{
    if (!InInsulation(geometry_, x, y))
        return {};
    return FieldOfSlope(DifferentialAt<false>(SiteOf(x, y)).slope);
}

double ExactTwoConductors::ConductorField(Conductor conductor, double angle) const
{
    return SurfaceField(Index(conductor), angle);
}

double ExactTwoConductors::SheathField(double angle) const
{
    return SurfaceField(2, angle);
}

} // namespace pairfield
