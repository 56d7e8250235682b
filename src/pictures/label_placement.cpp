#include "pictures/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pairfield {

namespace {

// The cost of a place that hides something, or whose leader runs across a label, a mark or a
// leader: taken only where every place does.
constexpr double kBlocked = 1e6;
// The cost of a leader that crosses an outline, as of so many pixels more of distance.
constexpr double kDetour = 300;
// The directions searched around a point, and how far out, in steps of growing length.
constexpr int kDirections = 24;
constexpr double kGrowth = 1.4;

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF NearestIn(const QRectF& rectangle, QPointF point)
{
    return {std::clamp(point.x(), rectangle.left(), rectangle.right()),
            std::clamp(point.y(), rectangle.top(), rectangle.bottom())};
}

double Area(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

bool Overlaps(const QRectF& rectangle, const LabelObstacles::Disc& disc)
{
    return Distance(NearestIn(rectangle, disc.centre), disc.centre) < disc.radius;
}

// Whether a rectangle crosses the line of a circle: its nearest point lies inside the line's
// outer edge and its farthest outside the inner one.
bool Crosses(const QRectF& rectangle, const LabelObstacles::Ring& ring)
{
    const QPointF c = ring.centre;
    const double farthest = std::hypot(
        std::max(std::abs(rectangle.left() - c.x()), std::abs(rectangle.right() - c.x())),
        std::max(std::abs(rectangle.top() - c.y()), std::abs(rectangle.bottom() - c.y())));
    return Distance(NearestIn(rectangle, c), c) <= ring.radius + ring.halfWidth &&
           farthest >= ring.radius - ring.halfWidth;
}

double DistanceToSegment(QPointF point, const QLineF& segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - segment.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return Distance(point, segment.p1() + t * d);
}

bool Meets(const QLineF& segment, const QRectF& rectangle)
{
    if (rectangle.contains(segment.p1()) || rectangle.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{rectangle.topLeft(), rectangle.topRight()},
                            {rectangle.topRight(), rectangle.bottomRight()},
                            {rectangle.bottomRight(), rectangle.bottomLeft()},
                            {rectangle.bottomLeft(), rectangle.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

bool Meets(const QLineF& segment, const LabelObstacles::Disc& disc)
{
    return DistanceToSegment(disc.centre, segment) < disc.radius;
}

bool Meets(const QLineF& segment, const LabelObstacles::Ring& ring)
{
    const double farthest = std::max(Distance(segment.p1(), ring.centre), Distance(segment.p2(), ring.centre));
    return DistanceToSegment(ring.centre, segment) <= ring.radius + ring.halfWidth &&
           farthest >= ring.radius - ring.halfWidth;
}

// What a label's box costs beside the obstacles, by the area it hides.
double BoxCost(const QRectF& box, const LabelObstacles& obstacles)
{
    double cost = 0;
    const double area = box.width() * box.height();
    for (const LabelObstacles::Disc& mark : obstacles.marks)
        if (Overlaps(box, mark))
            cost += kBlocked + area;
    for (const LabelObstacles::Ring& ring : obstacles.rings)
        if (Crosses(box, ring))
            cost += kBlocked + area / 2;
    for (const QRectF& other : obstacles.rectangles)
        if (box.intersects(other))
            cost += kBlocked + Area(box, other);
    for (const QLineF& line : obstacles.lines)
        if (Meets(line, box))
            cost += kBlocked;
    return cost;
}

// What a leader from a point costs: across a label, a mark or a leader it would be read as
// another's; across an outline it is harder to follow. A rectangle that holds the point itself
// (the part of the view that an inset enlarges) it cannot but leave.
double LeaderCost(const QLineF& leader, QPointF point, const LabelObstacles& obstacles)
{
    double cost = 0;
    for (const QRectF& other : obstacles.rectangles)
        cost += !other.contains(point) && Meets(leader, other) ? kBlocked : 0;
    for (const QLineF& line : obstacles.lines)
        cost += leader.intersects(line, nullptr) == QLineF::BoundedIntersection ? kBlocked : 0;
    for (const LabelObstacles::Disc& mark : obstacles.marks)
        cost += Meets(leader, mark) ? kBlocked : 0;
    for (const LabelObstacles::Ring& ring : obstacles.rings)
        cost += Meets(leader, ring) ? kDetour : 0;
    return cost;
}

} // namespace

PlacedLabel PlaceLabel(QPointF point, double mark, QSizeF size, const QRectF& bounds, LabelObstacles& obstacles)
{
    const double w = size.width();
    const double h = size.height();
    const double gap = mark + 4;
    const double reach = std::max(bounds.width(), bounds.height());
    PlacedLabel best;
    double least = std::numeric_limits<double>::infinity();
    for (double distance = gap; distance < reach && distance < least; distance *= kGrowth) {
        for (int k = 0; k < kDirections; ++k) {
            // Its nearest edge or corner the distance away in this direction: right first, then
            // turning either way.
            const int turn = (k + 1) / 2 * (k % 2 == 0 ? 1 : -1);
            const double angle = 2 * std::numbers::pi * turn / kDirections;
            QRectF box(QPointF(0, 0), size);
            box.moveCenter(point + QPointF(std::cos(angle) * (distance + w / 2), std::sin(angle) * (distance + h / 2)));
            box.moveLeft(std::clamp(box.left(), bounds.left(), std::max(bounds.left(), bounds.right() - w)));
            box.moveTop(std::clamp(box.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - h)));
            const QPointF nearest = NearestIn(box, point);
            const double away = Distance(nearest, point);
            double cost = away + 0.01 * std::abs(turn) + BoxCost(box, obstacles);
            std::optional<QLineF> leader;
            if (away > 2 * gap) {
                const QPointF along = (nearest - point) / away;
                leader = QLineF(point + along * mark, nearest);
                // Clear of its own mark, whose ring it starts from.
                cost += LeaderCost(QLineF(point + along * (mark + 4), nearest), point, obstacles);
            }
            if (cost < least) {
                least = cost;
                best = {box, leader};
            }
        }
    }
    best.clear = least < kBlocked;
    obstacles.rectangles.push_back(best.box);
    if (best.leader)
        obstacles.lines.push_back(*best.leader);
    return best;
}

} // namespace pairfield
