#include "pictures/map_scene.h"

#include "pictures/field_map_layout.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

namespace layout = field_map_layout;

// The gap beside the strongest point of a conductor: to the other conductor or to the sheath,
// whichever is nearer.
double GapBeside(const MapScene& scene, const SurfacePoint& strongest, const MapCircle& conductor)
{
    const MapCircle& other = &conductor == &scene.positive ? scene.negative : scene.positive;
    const double toOther = std::hypot(strongest.x - other.centre.x(), strongest.y - other.centre.y()) - other.radius;
    const double toSheath = scene.sheathRadius - std::hypot(strongest.x, strongest.y);
    return std::max(std::min(toOther, toSheath), 0.0);
}

// The width of the region around the strongest point where the field is high: across a gap g
// beside a conductor of radius r the field falls to half within about sqrt(2 g r) of it.
double StressWidth(double gap, const MapCircle& conductor)
{
    return std::sqrt(2 * gap * conductor.radius);
}

// The corners of the square that insets take, one after another: first those where they hide
// no conductor of the whole view, then the others.
class InsetCorners {
public:
    explicit InsetCorners(const MapScene& scene)
    {
        using namespace layout;
        const MapView& whole = scene.views.front();
        for (const double x : {kLeft + kPlot - kMargin - kInset, kLeft + kMargin})
            for (const double y : {kTop + kMargin, kTop + kPlot - kMargin - kInset})
                free_.emplace_back(x, y, kInset, kInset);
        for (const MapCircle* c : {&scene.positive, &scene.negative}) {
            const double r = c->radius * whole.scale;
            conductors_.push_back({whole.ToPixel(c->centre), r});
        }
    }

    QRectF Next()
    {
        const auto clear = std::find_if(free_.begin(), free_.end(), [&](const QRectF& f) { return !Hides(f); });
        const auto taken = clear == free_.end() ? free_.begin() : clear;
        const QRectF frame = *taken;
        free_.erase(taken);
        return frame;
    }

private:
    bool Hides(const QRectF& frame) const
    {
        for (const MapCircle& c : conductors_)
            if (frame.adjusted(-c.radius, -c.radius, c.radius, c.radius).contains(c.centre))
                return true;
        return false;
    }

    std::vector<QRectF> free_;
    std::vector<MapCircle> conductors_; // px
};

} // namespace

MapScene MapSceneOf(const CableInputs& cable, const ExactFigures& figures)
{
    using namespace layout;
    MapScene scene{{{cable.positive.x, cable.positive.y}, cable.positive.radius},
                   {{cable.negative.x, cable.negative.y}, cable.negative.radius},
                   {},
                   cable.nominal.SheathRadius,
                   cable.nominal.Voltage,
                   {}};
    if (cable.Insulated()) {
        const InsulatedPairGeometry g = InsulatedGeometryOf(cable);
        for (const InsulatedConductor* body : {&g.positive, &g.negative})
            if (body->insulationRadius > body->conductor.radius)
                scene.insulations.push_back({{body->conductor.x, body->conductor.y}, body->insulationRadius});
    }
    scene.views.push_back({QRectF(kLeft, kTop, kPlot, kPlot), {0, 0}, (kPlot / 2.0 - kMargin) / scene.sheathRadius});
    const double left = std::min(cable.positive.x - cable.positive.radius, cable.negative.x - cable.negative.radius);
    const double right = std::max(cable.positive.x + cable.positive.radius, cable.negative.x + cable.negative.radius);
    const double bottom = std::min(cable.positive.y - cable.positive.radius, cable.negative.y - cable.negative.radius);
    const double top = std::max(cable.positive.y + cable.positive.radius, cable.negative.y + cable.negative.radius);
    const double pair = std::max(right - left, top - bottom);
    InsetCorners corners(scene);
    if (pair * scene.views[0].scale < kSmallPair)
        scene.views.push_back({corners.Next(), {(left + right) / 2, (bottom + top) / 2}, (kInset - 40) / pair});
    const std::size_t pairView = scene.views.size() - 1;
    const double shown = scene.views.back().scale;
    // A conductor's strongest point enlarged, where the conductor or its high field would be too
    // small to see.
    const auto closeUp = [&](const SurfacePoint& strongest, const MapCircle& conductor, double stress) {
        const double half = std::min(3 * conductor.radius, std::max(2 * stress, 8 * conductor.radius / kInset));
        scene.views.push_back({corners.Next(), {strongest.x, strongest.y}, kInset / (2 * half), true, pairView});
    };
    // The strongest point of all first.
    const bool negative = figures.strongestNegative.field > figures.strongest.field;
    const SurfacePoint& strongest = negative ? figures.strongestNegative : figures.strongest;
    const MapCircle& conductor = negative ? scene.negative : scene.positive;
    const double gap = GapBeside(scene, strongest, conductor);
    const double stress = StressWidth(gap, conductor);
    if (std::min(cable.positive.radius, cable.negative.radius) * shown < kSmallDisc || stress * shown < kSmallStress)
        closeUp(strongest, conductor, stress);
    // A gap too narrow for its colours to show: the gap itself, across its middle beside the
    // strongest point.
    if (gap > 0 && gap * scene.views.back().scale < kSmallGap) {
        const QPointF at(strongest.x, strongest.y);
        const QPointF outwards = at - conductor.centre;
        const QPointF middle = at + outwards * (gap / 2 / std::hypot(outwards.x(), outwards.y()));
        scene.views.push_back({corners.Next(), middle, kGapShown / gap, false, scene.views.size() - 1});
    }
    // The other conductor, where it too would be too small to see, at its own strongest point.
    const SurfacePoint& otherStrongest = negative ? figures.strongest : figures.strongestNegative;
    const MapCircle& other = negative ? scene.positive : scene.negative;
    if (other.radius * shown < kSmallDisc)
        closeUp(otherStrongest, other, StressWidth(GapBeside(scene, otherStrongest, other), other));
    return scene;
}

std::size_t MapScene::ViewMarking(QPointF at) const
{
    std::size_t marking = 0;
    for (std::size_t v = 0; v < views.size(); ++v)
        if (views[v].labels && views[v].Shows(at))
            marking = v;
    return marking;
}

QRectF MapScene::EnlargedBy(std::size_t inset) const
{
    const MapView& parent = views[views[inset].parent];
    const MapView& view = views[inset];
    const QPointF half(view.frame.width() / 2 / view.scale, view.frame.height() / 2 / view.scale);
    QRectF region = QRectF(parent.ToPixel(view.centre - QPointF(half.x(), -half.y())),
                           parent.ToPixel(view.centre + QPointF(half.x(), -half.y())))
                        .normalized();
    constexpr double kLeast = 8;
    if (region.width() < kLeast)
        region = QRectF(region.center() - QPointF(kLeast / 2, kLeast / 2), QSizeF(kLeast, kLeast));
    return region;
}

std::optional<QLineF> MapScene::LeaderTo(std::size_t inset) const
{
    const QRectF from = EnlargedBy(inset).adjusted(-1, -1, 1, 1);
    const QRectF to = views[inset].frame;
    if (from.intersects(to))
        return std::nullopt;
    // Where the line between the centres leaves one rectangle and enters the other.
    const auto edge = [](const QRectF& r, QPointF toward) {
        const QPointF d = toward - r.center();
        const double t = std::min(d.x() == 0 ? 1e300 : r.width() / 2 / std::abs(d.x()),
                                  d.y() == 0 ? 1e300 : r.height() / 2 / std::abs(d.y()));
        return r.center() + std::min(t, 1.0) * d;
    };
    return QLineF(edge(from, to.center()), edge(to, from.center()));
}

} // namespace pairfield
