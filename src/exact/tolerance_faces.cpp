#include "exact/tolerance_faces.h"

#include <cmath>

namespace pairfield {

namespace {

// The gap kept where insulations touch, as a fraction of their sizes.
constexpr double kGap = 1e-14;

// The arc of a circle about `centre` of radius `radius` whose points lie within `reach` of
// `other`: by the law of cosines, the angles t from the direction towards `other` with
// cos t >= (radius² + distance² - reach²) / (2 radius distance). Whole when the circle lies in
// that disc, none when it lies outside.
std::optional<CentreArc> ArcWithin(Complex centre, double radius, Complex other, double reach, bool onSheath)
{
    const double distance = std::abs(other - centre);
    if (distance == 0) {
        if (radius > reach)
            return std::nullopt;
        return CentreArc{centre, radius, -kPi, kPi, true, onSheath};
    }
    const double toward = std::arg(other - centre);
    const double least = (radius * radius + distance * distance - reach * reach) / (2 * radius * distance);
    if (least >= 1)
        return std::nullopt;
    if (least <= -1)
        return CentreArc{centre, radius, toward - kPi, toward + kPi, true, onSheath};
    const double half = std::acos(least);
    return CentreArc{centre, radius, toward - half, toward + half, false, onSheath};
}

// An angle as the same direction within [from, from + 2 pi).
double FromStart(const CentreArc& arc, double angle)
{
    return arc.from + (angle - arc.from) - 2 * kPi * std::floor((angle - arc.from) / (2 * kPi));
}

} // namespace

std::vector<CentreArc> BoundaryArcs(Complex nominal, double offset, double room)
{
    std::vector<CentreArc> arcs;
    if (!(offset > 0))
        return arcs;
    for (const std::optional<CentreArc>& arc :
         {ArcWithin(nominal, offset, 0.0, room, false), ArcWithin(0.0, room, nominal, offset, true)})
        if (arc)
            arcs.push_back(*arc);
    return arcs;
}

ToleranceFaces::ToleranceFaces(const InsulatedToleranceSet& set)
    : offset_(set.offset),
      touching_((set.nominal.positive.insulationRadius + set.nominal.negative.insulationRadius) * (1 + kGap))
{
    using Kind = ToleranceFace::Kind;
    const InsulatedConductor* bodies[2] = {&set.nominal.positive, &set.nominal.negative};
    std::vector<CentreArc> arcs[2];
    for (int k = 0; k < 2; ++k) {
        nominal_[k] = Complex(bodies[k]->conductor.x, bodies[k]->conductor.y);
        room_[k] = (set.nominal.sheathRadius - bodies[k]->insulationRadius) * (1 - kGap);
        arcs[k] = BoundaryArcs(nominal_[k], offset_, room_[k]);
    }
    faces_.push_back({});
    for (const CentreArc& first : arcs[0])
        for (const CentreArc& second : arcs[1])
            faces_.push_back({Kind::Apart, 0, {first, second}, 1.0, 2});
    for (int leader = 0; leader < 2; ++leader) {
        for (const CentreArc& arc : arcs[leader]) {
            faces_.push_back({Kind::Touching, leader, {arc, {}}, 1.0, 2});
            // Both on the sheath's circles once, led by the positive conductor.
            for (const CentreArc& sheath : arcs[1 - leader])
                if (sheath.onSheath && !(leader == 1 && arc.onSheath))
                    for (const double side : {1.0, -1.0})
                        faces_.push_back({Kind::TouchingAtSheath, leader, {arc, sheath}, side, 1});
        }
    }
}

FaceCoordinate ToleranceFaces::Coordinate(const ToleranceFace& face, int k) const
{
    if (face.kind == ToleranceFace::Kind::Touching && k == 1)
        return {-1.0, 1.0, true};
    const CentreArc& arc = face.arcs[face.kind == ToleranceFace::Kind::Apart ? k : 0];
    return {arc.from, arc.to, !arc.whole};
}

std::optional<std::array<Complex, 2>> ToleranceFaces::Centres(const ToleranceFace& face, const double u[2],
                                                              const double reach[2]) const
{
    using Kind = ToleranceFace::Kind;
    // A conductor's centre on the way from its nominal place to a point of its arc.
    const auto towards = [&](int conductor, const CentreArc& arc, double t) {
        return nominal_[conductor] + reach[conductor] * (arc.At(t) - nominal_[conductor]);
    };
    if (face.kind == Kind::Nominal)
        return std::array<Complex, 2>{nominal_[0], nominal_[1]};
    if (face.kind == Kind::Apart)
        return std::array<Complex, 2>{towards(0, face.arcs[0], u[0]), towards(1, face.arcs[1], u[1])};
    const int other = 1 - face.leader;
    const Complex leader = towards(face.leader, face.arcs[0], u[0]);
    Complex touching;
    if (face.kind == Kind::Touching) {
        // The other's centre on the circle of touching about the leader's, within its offset:
        // by the law of cosines, turned from the direction of its nominal place by at most the
        // angle whose cosine is (D² + t² - offset²) / (2 D t).
        const Complex toNominal = nominal_[other] - leader;
        const double distance = std::abs(toNominal);
        if (distance == 0)
            return std::nullopt;
        const double cosine = (distance * distance + touching_ * touching_ - offset_ * offset_) /
                              (2 * distance * touching_);
        if (cosine > 1)
            return std::nullopt;
        const double turn = cosine <= -1 ? kPi : std::acos(cosine);
        touching = leader + std::polar(touching_, std::arg(toNominal) + u[1] * turn);
    } else {
        // Where the circle of touching about the leader's centre crosses the other's circle of
        // touching the sheath: along the line of the centres by a = (t² - r² + D²) / (2 D) and
        // across it by ±sqrt(t² - a²).
        const double distance = std::abs(leader);
        const double r = face.arcs[1].radius;
        if (distance == 0)
            return std::nullopt;
        const double along = (touching_ * touching_ - r * r + distance * distance) / (2 * distance);
        const double across = touching_ * touching_ - along * along;
        if (across < 0)
            return std::nullopt;
        touching = leader - leader / distance * Complex(along, face.side * std::sqrt(across));
        if (!(std::abs(touching - nominal_[other]) <= offset_))
            return std::nullopt;
    }
    return face.leader == 0 ? std::array<Complex, 2>{leader, touching} : std::array<Complex, 2>{touching, leader};
}

std::vector<double> ToleranceFaces::ArcSamples(const CentreArc& arc, int conductor) const
{
    std::vector<double> directions;
    if (arc.onSheath) {
        for (int k = 0; k <= 2; ++k)
            directions.push_back(arc.from + k * (arc.to - arc.from) / 2);
        return directions;
    }
    const Complex towards = nominal_[1 - conductor] - nominal_[conductor];
    const double at = std::arg(towards);
    const double outward = std::abs(nominal_[conductor]) > 0 ? std::arg(nominal_[conductor]) : at + kPi;
    for (const double a : {at, at + kPi, outward, at + kPi / 2, at - kPi / 2}) {
        const double t = FromStart(arc, a);
        if (t <= arc.to)
            directions.push_back(t);
    }
    if (!arc.whole)
        for (int k = 0; k <= 2; ++k)
            directions.push_back(arc.from + k * (arc.to - arc.from) / 2);
    return directions;
}

std::vector<std::array<double, 2>> ToleranceFaces::Samples(const ToleranceFace& face) const
{
    using Kind = ToleranceFace::Kind;
    std::vector<std::array<double, 2>> samples;
    if (face.kind == Kind::Nominal)
        return {{0.0, 0.0}};
    const std::vector<double> first = ArcSamples(face.arcs[0], face.kind == Kind::Apart ? 0 : face.leader);
    if (face.kind == Kind::Apart) {
        for (const double a : first)
            for (const double b : ArcSamples(face.arcs[1], 1))
                samples.push_back({a, b});
    } else if (face.kind == Kind::Touching) {
        for (const double a : first)
            for (const double s : {-1.0, 0.0, 1.0})
                samples.push_back({a, s});
    } else {
        // The places where the other touches both are few and close together: the leader's
        // arc at 16 even steps besides.
        for (const double a : first)
            samples.push_back({a, 0.0});
        const CentreArc& arc = face.arcs[0];
        for (int k = 0; k < 16; ++k)
            samples.push_back({arc.from + (k + 0.5) * (arc.to - arc.from) / 16, 0.0});
    }
    return samples;
}

} // namespace pairfield
