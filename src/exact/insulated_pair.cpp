#include "exact/insulated_pair.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/surface_maximum.h"
#include "model/field_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace pairfield {

namespace {

constexpr double kEps0 = static_cast<double>(VacuumPermittivity);
constexpr double kTarget = InsulatedPair::kPromisedAccuracy;
// Beyond these orders a solution takes longer than about 10 ms.
constexpr std::size_t kMostOrders = 256;
constexpr double kMargin = 1.06;
// Samples of |E| round each circle for its maximum, refined between the best ones; and on the
// sheath for the scale of the bound.
constexpr std::size_t kSamples = 96;
constexpr std::size_t kSheathScaleSamples = 32;

const InsulatedPairGeometry& Validated(const InsulatedPairGeometry& geometry)
{
    ValidateGeometry(geometry);
    return geometry;
}

const InsulatedConductor& BodyOf(const InsulatedPairGeometry& g, int i)
{
    return i == 0 ? g.positive : g.negative;
}

InsulatedBody InSheathRadii(const InsulatedConductor& body, double sheathRadius)
{
    return {Complex(body.conductor.x, body.conductor.y) / sheathRadius, body.conductor.radius / sheathRadius,
            body.insulationRadius / sheathRadius, body.permittivity};
}

// The narrowest gap relative to the radii beside it: between the insulations and from each to
// the sheath. Between two insulations, of radii a_0 and a_1 a gap delta apart, the limit points
// of the two circles lie sqrt(2 delta mu) inside each, mu = a_0 a_1 / (a_0 + a_1), and set how
// the coefficients about its centre fall: as if its gap were 2 delta mu / a_i^2; the two bodies'
// share the scattering, and their geometric mean is the gap relative to the mean radius,
// delta / ((a_0 + a_1) / 2), the gap relative to the radius for equal ones. An insulation's own
// thickness is no gap of the filler's problem: each body answers each order through its
// insulation exactly (InsulatedMultipoles::Respond), and a thin one only reflects its low orders
// more strongly, which ExpectedOrders counts.
double NarrowestGap(const InsulatedBody (&bodies)[2])
{
    const InsulatedBody &p = bodies[0], &n = bodies[1];
    double gap = (std::abs(p.centre - n.centre) - p.insulationRadius - n.insulationRadius) /
                 ((p.insulationRadius + n.insulationRadius) / 2);
    for (const InsulatedBody& body : bodies)
        gap = std::min(gap, (1 - std::abs(body.centre) - body.insulationRadius) / body.insulationRadius);
    return std::max(gap, 0.0);
}

// The orders that usually reach the target, fitted to the least orders that do over gaps of 1 %
// to 10 % (the insulations and the sheath, equally), insulations 1 % to 100 % of the conductor's
// radius thick and of er 2.3 and 6 in air. The gaps alone ask for about 27 ln(1 / gap) - 4 orders
// there, and 12 / sqrt(gap) in narrower gaps, where the residual falls about as
// exp(-n sqrt(gap) / 3), for bodies that reflect as PE in air does (|Gamma_n| 0.40 on the mean of
// those orders). Each harmonic is reflected back and forth between the bodies and the sheath, so
// that stronger reflections (a thin insulation's low orders, which see its conductor, a higher
// contrast, a bare conductor) leave more to resolve: the orders grow by about
// 0.16 (mean |Gamma_n| - 0.40) / sqrt(gap) of themselves, held within half and twice. The fit
// is within 6 % of the least orders; 6 % more spare the second solution that falling short costs.
std::size_t ExpectedOrders(const InsulatedBody (&bodies)[2], double fillerPermittivity)
{
    const double gap = std::max(NarrowestGap(bodies), 1e-4);
    const double fromGaps = std::max(27 * std::log(1 / gap) - 4, 12 / std::sqrt(gap));
    const std::size_t orders = static_cast<std::size_t>(std::clamp(fromGaps, 1.0, static_cast<double>(kMostOrders)));
    double reflection = 0.0;
    for (std::size_t n = 1; n <= orders; ++n)
        reflection += std::max(std::abs(InsulatedMultipoles::Respond(bodies[0], fillerPermittivity, n).reflection),
                               std::abs(InsulatedMultipoles::Respond(bodies[1], fillerPermittivity, n).reflection));
    const double growth = std::clamp(1 + 0.16 * (reflection / static_cast<double>(orders) - 0.40) / std::sqrt(gap), 0.5,
                                     2.0);
    return static_cast<std::size_t>(std::clamp(kMargin * fromGaps * growth, 16.0, static_cast<double>(kMostOrders)));
}

CapacitanceMatrix Times(const CapacitanceMatrix& c, double factor)
{
    return {c.c11 * factor, c.c12 * factor, c.c21 * factor, c.c22 * factor};
}

} // namespace

double InsulatedPair::ToSheath(const CapacitanceMatrix& c, Conductor conductor)
{
    return conductor == Conductor::Positive ? c.c11 + c.c12 : c.c22 + c.c21;
}

double InsulatedPair::ModeCapacitance(const CapacitanceMatrix& c, PairMode mode)
{
    const double k10 = ToSheath(c, Conductor::Positive), k20 = ToSheath(c, Conductor::Negative);
    return mode == PairMode::Common ? k10 + k20 : -c.c12 + k10 * k20 / (k10 + k20);
}

double InsulatedPair::EffectivePermittivity(PairMode mode) const
{
    return ModeCapacitance(mode) / VacuumModeCapacitance(mode);
}

double InsulatedPair::Impedance(PairMode mode) const
{
    return 1 / (ScreenedPair::kSpeedOfLight * std::sqrt(ModeCapacitance(mode) * VacuumModeCapacitance(mode)));
}

double InsulatedPair::Delay(PairMode mode) const
{
    return std::sqrt(EffectivePermittivity(mode)) / ScreenedPair::kSpeedOfLight;
}

// The bound of the relative error. Capacitances: a residual potential delta on an interface moves
// charge i of solution j by at most 2 delta (q_11 + q_22), twice the charge the unit solutions put
// on the interfaces at most (Green's reciprocity, to first order); each capacitance is a sum of
// such charges. Fields: each unanswered incident harmonic k of the differential mode leaves out
// its answers Gamma_k conj(F_k) in the filler and A_k in the insulation, a field of at most
// k |F_k| max(|Gamma_k|, A_k / F_k) / a; those answers would be scattered once more by the other
// bodies and the sheath, and reflected again with at most max |Gamma_k|, the factor
// 1 + max |Gamma_k|. Against the mean normal field on each interface (|gamma_i| / a_i, which the
// largest is at least) and the strongest on the sheath; GMRES's own residual adds its share.
double InsulatedPair::Bound(const InsulatedMultipoles& m)
{
    const double q[2][2] = {{m.Charge(m.Unit(0), 0), m.Charge(m.Unit(1), 0)},
                            {m.Charge(m.Unit(0), 1), m.Charge(m.Unit(1), 1)}};
    const double shift = 2 * (m.PotentialResidual() + m.IterationResidual()) * (q[0][0] + q[1][1]);
    const CapacitanceMatrix c{q[0][0], q[0][1], q[1][0], q[1][1]};
    const double k10 = c.c11 + c.c12, k20 = c.c22 + c.c21;
    double bound = std::abs(c.c12 - c.c21) / std::abs(c.c12 + c.c21);
    for (const auto& [value, terms] :
         {std::pair{c.c11, 1.0}, std::pair{c.c22, 1.0}, std::pair{c.c12, 1.0}, std::pair{k10, 2.0}, std::pair{k20, 2.0},
          std::pair{k10 + k20, 4.0}, std::pair{ModeCapacitance(c, PairMode::Differential), 4.0}})
        bound = std::max(bound, terms * shift / std::abs(value));

    const MultipoleField differential = m.Combination(0.5, -0.5);
    double scale = std::numeric_limits<double>::infinity(), field = 0.0;
    for (int i = 0; i < 2; ++i) {
        const double a = m.Body(i).insulationRadius;
        scale = std::min(scale, std::abs(differential.logarithm[i]) / a);
        field = std::max(field, m.UnansweredField(differential, i) / a);
    }
    std::vector<Complex> points(kSheathScaleSamples), slopes(kSheathScaleSamples);
    for (std::size_t k = 0; k < kSheathScaleSamples; ++k)
        points[k] = std::polar(1.0, 2 * kPi * static_cast<double>(k) / kSheathScaleSamples);
    m.FillerSlopes(differential, points.data(), slopes.data(), kSheathScaleSamples);
    double sheath = 0.0;
    for (const Complex& slope : slopes)
        sheath = std::max(sheath, std::abs(slope));
    scale = std::min(scale, sheath);
    bound = std::max(bound, field / scale + m.IterationResidual());
    return std::isfinite(bound) ? bound : std::numeric_limits<double>::infinity();
}

std::pair<InsulatedMultipoles, double> InsulatedPair::Converged(const InsulatedPairGeometry& g)
{
    const InsulatedBody bodies[2] = {InSheathRadii(g.positive, g.sheathRadius),
                                     InSheathRadii(g.negative, g.sheathRadius)};
    std::size_t orders = ExpectedOrders(bodies, g.fillerPermittivity);
    for (;;) {
        InsulatedMultipoles multipoles(bodies, g.fillerPermittivity, orders);
        const double bound = Bound(multipoles);
        if (bound <= kTarget || orders >= kMostOrders) {
            if (!(bound <= kLeastAccuracy))
                throw ExactError(ShortOfAccuracyText(
                    bound, "1e-6", "the gaps between the insulations or to the sheath are too narrow"));
            return {std::move(multipoles), bound};
        }
        // The orders the residual's own fall asks for, and a few more; at least a quarter more,
        // at most twice as many (the bound may be infinite).
        const double fall = multipoles.ResidualFall();
        const double wanted = fall > 0 && fall < 1 ? std::log(bound / kTarget) / -std::log(fall) + 8 : 0.0;
        const double step = std::clamp(wanted, static_cast<double>(orders) / 4, static_cast<double>(orders));
        orders = std::min(kMostOrders, orders + static_cast<std::size_t>(step));
    }
}

InsulatedPair::InsulatedPair(const InsulatedPairGeometry& geometry)
    : geometry_(Validated(geometry)), vacuum_(BareConductors(geometry_, 1.0))
{
    const bool thick = geometry_.positive.insulationRadius > geometry_.positive.conductor.radius ||
                       geometry_.negative.insulationRadius > geometry_.negative.conductor.radius;
    if (IsHomogeneous(geometry_)) {
        homogeneous_.emplace(BareConductors(geometry_, geometry_.fillerPermittivity));
        maxwell_ = homogeneous_->Maxwell();
        accuracy_ = homogeneous_->Accuracy();
    }
    // The regions' parts need the multipoles even in one dielectric, when an insulation has room.
    if (!homogeneous_ || thick) {
        auto [multipoles, bound] = Converged(geometry_);
        multipoles_.emplace(std::move(multipoles));
        accuracy_ = std::max(accuracy_, bound);
    }
    accuracy_ = std::max(accuracy_, vacuum_.Accuracy());

    const double unit = 2 * kPi * kEps0; // of the multipoles' charges
    if (multipoles_) {
        const InsulatedMultipoles& m = *multipoles_;
        const MultipoleField* units[2] = {&m.Unit(0), &m.Unit(1)};
        if (!homogeneous_) {
            const double c12 = (m.Charge(*units[1], 0) + m.Charge(*units[0], 1)) / 2;
            maxwell_ = Times({m.Charge(*units[0], 0), c12, c12, m.Charge(*units[1], 1)}, unit);
            differential_ = m.Combination(0.5, -0.5);
        }
        // C_jk = Q_k of solution j; the insulations' integrals, and the filler's the rest.
        fillerPart_ = maxwell_;
        for (int i = 0; i < 2; ++i) {
            const double c12 = m.InsulationEnergy(i, *units[0], *units[1]) * kEps0;
            insulationPart_[i] = {m.InsulationEnergy(i, *units[0], *units[0]) * kEps0, c12, c12,
                                  m.InsulationEnergy(i, *units[1], *units[1]) * kEps0};
            fillerPart_ = {fillerPart_.c11 - insulationPart_[i].c11, fillerPart_.c12 - insulationPart_[i].c12,
                           fillerPart_.c21 - insulationPart_[i].c21, fillerPart_.c22 - insulationPart_[i].c22};
        }
    } else {
        fillerPart_ = maxwell_;
    }
    FindMaxima();
}

Complex InsulatedPair::Scaled(double x, double y) const
{
    return Complex(x, y) / geometry_.sheathRadius;
}

Complex InsulatedPair::OnCircle(int body, double radius, double angle) const
{
    const RoundConductor& own = BodyOf(geometry_, body).conductor;
    const RoundConductor& other = BodyOf(geometry_, 1 - body).conductor;
    const Complex facing = std::polar(1.0, std::atan2(other.y - own.y, other.x - own.x));
    return Scaled(own.x, own.y) + radius / geometry_.sheathRadius * facing * std::polar(1.0, angle);
}

void InsulatedPair::ConductorFields(int body, const double* angles, double* values, std::size_t count) const
{
    const Conductor conductor = body == 0 ? Conductor::Positive : Conductor::Negative;
    if (homogeneous_) {
        for (std::size_t k = 0; k < count; ++k)
            values[k] = homogeneous_->ConductorField(conductor, angles[k]);
        return;
    }
    const InsulatedConductor& own = BodyOf(geometry_, body);
    std::vector<Complex> z(count), slopes(count);
    for (std::size_t k = 0; k < count; ++k)
        z[k] = OnCircle(body, own.conductor.radius, angles[k]);
    if (own.insulationRadius > own.conductor.radius)
        multipoles_->InsulationSlopes(differential_, body, z.data(), slopes.data(), count);
    else
        multipoles_->FillerSlopes(differential_, z.data(), slopes.data(), count);
    for (std::size_t k = 0; k < count; ++k)
        values[k] = std::abs(slopes[k]) * geometry_.voltage / geometry_.sheathRadius;
}

double InsulatedPair::FillerFieldOn(Conductor conductor, double angle) const
{
    double value = 0.0;
    FillerFields(Index(conductor), &angle, &value, 1);
    return value;
}

void InsulatedPair::FillerFields(int body, const double* angles, double* values, std::size_t count) const
{
    const InsulatedConductor& own = BodyOf(geometry_, body);
    if (own.insulationRadius == own.conductor.radius)
        return ConductorFields(body, angles, values, count);
    std::vector<Complex> z(count), slopes(count);
    for (std::size_t k = 0; k < count; ++k)
        z[k] = OnCircle(body, own.insulationRadius, angles[k]);
    if (homogeneous_) {
        for (std::size_t k = 0; k < count; ++k) {
            const FieldVector e = homogeneous_->Field(geometry_.sheathRadius * z[k].real(),
                                                      geometry_.sheathRadius * z[k].imag());
            values[k] = std::hypot(e.x, e.y);
        }
        return;
    }
    multipoles_->FillerSlopes(differential_, z.data(), slopes.data(), count);
    for (std::size_t k = 0; k < count; ++k)
        values[k] = std::abs(slopes[k]) * geometry_.voltage / geometry_.sheathRadius;
}

void InsulatedPair::SheathFields(const double* angles, double* values, std::size_t count) const
{
    if (homogeneous_) {
        for (std::size_t k = 0; k < count; ++k)
            values[k] = homogeneous_->SheathField(angles[k]);
        return;
    }
    std::vector<Complex> z(count), slopes(count);
    for (std::size_t k = 0; k < count; ++k)
        z[k] = std::polar(1.0, angles[k]);
    multipoles_->FillerSlopes(differential_, z.data(), slopes.data(), count);
    for (std::size_t k = 0; k < count; ++k)
        values[k] = std::abs(slopes[k]) * geometry_.voltage / geometry_.sheathRadius;
}

void InsulatedPair::FindMaxima()
{
    const std::size_t samples = kSamples;
    // |E| round a boundary: the samples at once, then the search between them point by point.
    using Fields = std::function<void(const double* angles, double* values, std::size_t count)>;
    const auto largest = [](const Fields& fields) {
        std::vector<double> angles(samples), values(samples);
        for (std::size_t k = 0; k < samples; ++k)
            angles[k] = -kPi + 2 * kPi * (static_cast<double>(k) + 0.5) / static_cast<double>(samples);
        fields(angles.data(), values.data(), samples);
        const auto field = [&fields](double angle) {
            double value = 0.0;
            fields(&angle, &value, 1);
            return value;
        };
        AngleMaximum best = RefinePeriodicMaximum(angles, values, field);
        best.value = field(best.angle);
        return best;
    };
    const auto point = [this](Complex z, AngleMaximum best) {
        return pairfield::SurfacePoint{best.angle, geometry_.sheathRadius * z.real(), geometry_.sheathRadius * z.imag(),
                                       best.value};
    };
    for (int body = 0; body < 2; ++body) {
        const Conductor conductor = body == 0 ? Conductor::Positive : Conductor::Negative;
        if (homogeneous_) {
            conductorMaximum_[body] = homogeneous_->ConductorMaximum(conductor);
        } else {
            const AngleMaximum best = largest([this, body](const double* angles, double* values, std::size_t count) {
                ConductorFields(body, angles, values, count);
            });
            conductorMaximum_[body] = point(OnCircle(body, BodyOf(geometry_, body).conductor.radius, best.angle), best);
        }
    }
    if (homogeneous_) {
        sheathMaximum_ = homogeneous_->SheathMaximum();
    } else {
        const AngleMaximum best = largest(
            [this](const double* angles, double* values, std::size_t count) { SheathFields(angles, values, count); });
        sheathMaximum_ = point(std::polar(1.0, best.angle), best);
    }
    fillerMaximum_ = {FillerBoundary::Sheath, sheathMaximum_};
    for (int body = 0; body < 2; ++body) {
        const AngleMaximum best = largest([this, body](const double* angles, double* values, std::size_t count) {
            FillerFields(body, angles, values, count);
        });
        if (best.value > fillerMaximum_.point.field)
            fillerMaximum_ = {body == 0 ? FillerBoundary::PositiveInsulation : FillerBoundary::NegativeInsulation,
                              point(OnCircle(body, BodyOf(geometry_, body).insulationRadius, best.angle), best)};
    }
}

template <bool WithPotential>
PointField InsulatedPair::At(double x, double y) const
{
    const Complex z = Scaled(x, y);
    if (std::abs(z) >= 1)
        return {};
    int region = 2;
    for (int body = 0; body < 2; ++body) {
        const InsulatedBody& own = multipoles_->Body(body);
        const double distance = std::abs(z - own.centre);
        if (distance <= own.conductorRadius)
            return {(body == 0 ? 0.5 : -0.5) * geometry_.voltage, {}};
        if (distance < own.insulationRadius)
            region = body;
    }
    const InsulatedMultipoles& m = *multipoles_;
    InsulatedMultipoles::PotentialAndSlope sums;
    if constexpr (WithPotential)
        sums = region == 2 ? m.Filler(differential_, z) : m.Insulation(differential_, region, z);
    else
        sums.slope = region == 2 ? m.FillerSlope(differential_, z) : m.InsulationSlope(differential_, region, z);
    const Complex e = -std::conj(sums.slope) * geometry_.voltage / geometry_.sheathRadius;
    return {sums.potential * geometry_.voltage, {e.real(), e.imag()}};
}

PointField InsulatedPair::PotentialAndField(double x, double y) const
{
    return homogeneous_ ? homogeneous_->PotentialAndField(x, y) : At<true>(x, y);
}

double InsulatedPair::Potential(double x, double y) const
{
    return PotentialAndField(x, y).potential;
}

FieldVector InsulatedPair::Field(double x, double y) const
{
    return homogeneous_ ? homogeneous_->Field(x, y) : At<false>(x, y).field;
}

} // namespace pairfield
