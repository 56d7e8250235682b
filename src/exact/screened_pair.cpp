#include "exact/screened_pair.h"
#include "exact/complex_plane.h"

#include <cmath>

namespace pairfield {

namespace {

PairGeometry SymmetricPair(const TwoConductorGeometry& g)
{
    return {g.positive.radius, g.negative.x, g.sheathRadius, g.voltage, g.permittivity};
}

} // namespace

ScreenedPair::ScreenedPair(const TwoConductorGeometry& geometry) : geometry_(geometry)
{
    ValidateGeometry(geometry_);
    if (!IsSymmetricPair(geometry_)) {
        general_.emplace(geometry_);
        maxwell_ = general_->Maxwell();
        capacitance_ = WorkingCapacitance(maxwell_);
        return;
    }
    const PairGeometry pair = SymmetricPair(geometry_);
    symmetric_.emplace(pair);
    capacitance_ = symmetric_->Capacitance();
    // C = (c11 - c12) / 2 and K10 = c11 + c12.
    const double toSheath = ExactShieldedPair::CommonModeCapacitance(pair);
    maxwell_ = {toSheath / 2 + capacitance_, toSheath / 2 - capacitance_, toSheath / 2 - capacitance_,
                toSheath / 2 + capacitance_};
    // The negative conductor's strongest point mirrors the positive one's in x = 0; its angle,
    // counted the same way round from the point facing the positive conductor, changes sign.
    const SurfacePoint& positive = symmetric_->ConductorMaximum();
    negativeMaximum_ = {positive.angle == kPi ? positive.angle : -positive.angle, -positive.x, positive.y,
                        positive.field};
}

double ScreenedPair::ToSheath(Conductor conductor) const
{
    return conductor == Conductor::Positive ? maxwell_.c11 + maxwell_.c12 : maxwell_.c22 + maxwell_.c21;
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
    if (!symmetric_)
        return general_->ConductorMaximum(conductor);
    return conductor == Conductor::Positive ? symmetric_->ConductorMaximum() : negativeMaximum_;
}

const SurfacePoint& ScreenedPair::SheathMaximum() const
{
    return symmetric_ ? symmetric_->SheathMaximum() : general_->SheathMaximum();
}

double ScreenedPair::Accuracy() const
{
    return symmetric_ ? symmetric_->Accuracy() : general_->Accuracy();
}

} // namespace pairfield
