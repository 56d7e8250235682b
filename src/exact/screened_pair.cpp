#include "exact/screened_pair.h"
#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/surface_maximum.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

PairGeometry SymmetricPair(const TwoConductorGeometry& g)
{
    return {g.positive.radius, g.negative.x, g.sheathRadius, g.voltage, g.permittivity};
}

// Whether ExactTwoConductors solves this symmetric pair faster than ExactShieldedPair, from their
// times over gaps from 1e-4 to 1000 radii. Close conductors cost ExactShieldedPair most in its
// common mode, three to five times its differential mode (0.35 to 0.95 ms in all below a gap of
// 5 % of the radius), while the general solver's annulus takes the gap between them exactly and
// leaves only the sheath to fit (50 to 300 µs), unless the sheath comes close as well.
bool GeneralIsFaster(const TwoConductorGeometry& g)
{
    const double radius = g.positive.radius;
    const double between = (g.negative.x - g.positive.x - 2 * radius) / radius;
    const double toSheath = (g.sheathRadius - g.negative.x - radius) / radius;
    // A gap between the conductors below `between` with the sheath at least `toSheath` away, in radii.
    constexpr struct {
        double between;
        double toSheath;
    } kGeneralFaster[] = {{0.05, 0.005}, {0.12, 0.7}};
    return std::any_of(std::begin(kGeneralFaster), std::end(kGeneralFaster),
                       [&](const auto& row) { return between < row.between && toSheath >= row.toSheath; });
}

// The symmetric pair's negative conductor's strongest point from the positive one's: its mirror
// image in x = 0, whose angle, counted the same way round from the point facing the positive
// conductor, changes sign.
SurfacePoint MirroredToNegative(const SurfacePoint& positive)
{
    return {positive.angle == kPi ? positive.angle : -positive.angle, -positive.x, positive.y, positive.field};
}

// Half the difference of two values that should be equal, against their mean: at least how far
// one of them is from the truth, relatively.
double HalfDifference(double a, double b)
{
    return a == b ? 0.0 : std::abs(a - b) / std::abs(a + b);
}

} // namespace

ScreenedPair::ScreenedPair(const TwoConductorGeometry& geometry) : geometry_(geometry)
{
    ValidateGeometry(geometry_);
    if (!IsSymmetricPair(geometry_)) {
        SolveGenerally();
        return;
    }
    const bool generalFirst = GeneralIsFaster(geometry_);
    try {
        generalFirst ? SolveGenerally() : SolveBySymmetry();
    } catch (const AccuracyError& first) {
        // What one solver cannot resolve the other may: ExactTwoConductors takes the narrowest
        // gap exactly, ExactShieldedPair resolves both gaps at once with many multipoles.
        try {
            generalFirst ? SolveBySymmetry() : SolveGenerally();
        } catch (const AccuracyError& second) {
            throw second.Reached() < first.Reached() ? second : first;
        }
    }
}

void ScreenedPair::SolveBySymmetry()
{
    const PairGeometry pair = SymmetricPair(geometry_);
    // C = (c11 - c12) / 2 and K10 = c11 + c12.
    const double toSheath = ExactShieldedPair::CommonModeCapacitance(pair);
    symmetric_.emplace(pair);
    capacitance_ = symmetric_->Capacitance();
    maxwell_ = {toSheath / 2 + capacitance_, toSheath / 2 - capacitance_, toSheath / 2 - capacitance_,
                toSheath / 2 + capacitance_};
    maxima_[0] = symmetric_->ConductorMaximum();
    maxima_[1] = MirroredToNegative(maxima_[0]);
    maxima_[2] = symmetric_->SheathMaximum();
}

void ScreenedPair::SolveGenerally()
{
    general_.emplace(geometry_);
    maxwell_ = general_->Maxwell();
    maxima_[0] = general_->ConductorMaximum(Conductor::Positive);
    maxima_[1] = general_->ConductorMaximum(Conductor::Negative);
    maxima_[2] = general_->SheathMaximum();
    if (IsSymmetricPair(geometry_)) {
        // The fit leaves c11 and c22, and the maxima, apart by about its accuracy; farther apart
        // they show it short of its promise where its residual cannot, as when rounding has moved
        // the boundaries of sizes far apart (R = 1e100 r). The pair's symmetry makes them equal,
        // and its maxima are given as ExactShieldedPair gives them: on the positive conductor
        // with y >= 0, and on the sheath on its side, x <= 0, y >= 0.
        const double asymmetry = std::max({HalfDifference(maxwell_.c11, maxwell_.c22),
                                           HalfDifference(ToSheath(Conductor::Positive), ToSheath(Conductor::Negative)),
                                           HalfDifference(maxima_[0].field, maxima_[1].field)});
        if (!(asymmetry <= kPromisedAccuracy)) {
            general_.reset();
            throw AccuracyError(asymmetry);
        }
        maxwell_.c11 = maxwell_.c22 = (maxwell_.c11 + maxwell_.c22) / 2;
        // Where the maximum lies on an axis of symmetry, the search's last steps beside it are
        // rounding: it is put there first, on the side where it was found, and then folded.
        const PairGeometry pair = SymmetricPair(geometry_);
        const double half = kPi / 2;
        const double along = maxima_[0].angle, around = maxima_[2].angle;
        const AngleMaximum conductor = AtEndWhenFlat(
            {along, maxima_[0].field}, along < 0 ? -kPi : 0.0, along < 0 ? 0.0 : kPi,
            [this](double angle) { return general_->ConductorField(Conductor::Positive, angle); });
        maxima_[0] = ExactShieldedPair::OnConductor(pair, std::abs(conductor.angle), conductor.value);
        maxima_[1] = MirroredToNegative(maxima_[0]);
        const double quarter = std::floor(around / half) * half;
        const AngleMaximum sheath = AtEndWhenFlat({around, maxima_[2].field}, quarter, quarter + half,
                                                  [this](double angle) { return general_->SheathField(angle); });
        const double onSheath = std::abs(sheath.angle);
        maxima_[2] = ExactShieldedPair::OnSheath(pair, onSheath < half ? kPi - onSheath : onSheath, sheath.value);
    }
    capacitance_ = WorkingCapacitance(maxwell_);
}

double ScreenedPair::ToSheath(Conductor conductor) const
{
    return conductor == Conductor::Positive ? maxwell_.c11 + maxwell_.c12 : maxwell_.c22 + maxwell_.c21;
}

PointField ScreenedPair::PotentialAndField(double x, double y) const
{
    return symmetric_ ? symmetric_->PotentialAndField(x, y) : general_->PotentialAndField(x, y);
}

double ScreenedPair::Potential(double x, double y) const
{
    return symmetric_ ? symmetric_->Potential(x, y) : general_->Potential(x, y);
}

FieldVector ScreenedPair::Field(double x, double y) const
{
    return symmetric_ ? symmetric_->Field(x, y) : general_->Field(x, y);
}

double ScreenedPair::ConductorField(Conductor conductor, double angle) const
{
    // The symmetric pair's negative conductor counts its angle the other way round, which by the
    // symmetry in y gives the same field.
    return symmetric_ ? symmetric_->ConductorField(conductor, angle) : general_->ConductorField(conductor, angle);
}

double ScreenedPair::SheathField(double angle) const
{
    return symmetric_ ? symmetric_->SheathField(angle) : general_->SheathField(angle);
}

const SurfacePoint& ScreenedPair::ConductorMaximum(Conductor conductor) const
{
    return maxima_[conductor == Conductor::Positive ? 0 : 1];
}

const SurfacePoint& ScreenedPair::SheathMaximum() const
{
    return maxima_[2];
}

double ScreenedPair::Accuracy() const
{
    return symmetric_ ? symmetric_->Accuracy() : general_->Accuracy();
}

} // namespace pairfield
