#include "pictures/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pairfield {

namespace {

// The area of a rectangle that lies within a disc, roughly: the overlap of the rectangle with
// the disc's bounding square, weighted so that a mere corner counts little.
double Overlap(const QRectF& rectangle, const LabelObstacles::Disc& disc)
{
    const double nearestX = std::clamp(disc.centre.x(), rectangle.left(), rectangle.right());
    const double nearestY = std::clamp(disc.centre.y(), rectangle.top(), rectangle.bottom());
    if (std::hypot(nearestX - disc.centre.x(), nearestY - disc.centre.y()) >= disc.radius)
        return 0;
    const QRectF square(disc.centre - QPointF(disc.radius, disc.radius), QSizeF(2 * disc.radius, 2 * disc.radius));
    const QRectF common = rectangle.intersected(square);
    return std::max(1.0, common.width() * common.height());
}

// Whether a rectangle crosses the line of a circle: its nearest point lies inside the line's
// outer edge and its farthest outside the inner one.
bool Crosses(const QRectF& rectangle, const LabelObstacles::Ring& ring)
{
    const QPointF c = ring.centre;
    const double nearest = std::hypot(std::clamp(c.x(), rectangle.left(), rectangle.right()) - c.x(),
                                      std::clamp(c.y(), rectangle.top(), rectangle.bottom()) - c.y());
    const double farthest = std::hypot(
        std::max(std::abs(rectangle.left() - c.x()), std::abs(rectangle.right() - c.x())),
        std::max(std::abs(rectangle.top() - c.y()), std::abs(rectangle.bottom() - c.y())));
    return nearest <= ring.radius + ring.halfWidth && farthest >= ring.radius - ring.halfWidth;
}

double Overlap(const QRectF& rectangle, const LabelObstacles& obstacles)
{
    double total = 0;
    for (const LabelObstacles::Disc& disc : obstacles.discs)
        total += Overlap(rectangle, disc);
    for (const LabelObstacles::Ring& ring : obstacles.rings)
        if (Crosses(rectangle, ring))
            total += rectangle.width() * rectangle.height() / 2;
    for (const QRectF& other : obstacles.rectangles) {
        const QRectF common = rectangle.intersected(other);
        if (!common.isEmpty())
            total += std::max(1.0, common.width() * common.height());
    }
    return total;
}

} // namespace

QRectF PlaceLabel(QPointF point, QSizeF size, double gap, const QRectF& bounds, LabelObstacles& obstacles)
{
    const double w = size.width();
    const double h = size.height();
    QRectF best;
    double least = std::numeric_limits<double>::infinity();
    // Right, left, above, below and the four corners, at growing distances.
    for (const double distance : {gap, 3 * gap, 6 * gap, 12 * gap}) {
        const QPointF corners[] = {
            {point.x() + distance, point.y() - h / 2},        {point.x() - distance - w, point.y() - h / 2},
            {point.x() - w / 2, point.y() - distance - h},    {point.x() - w / 2, point.y() + distance},
            {point.x() + distance, point.y() - distance - h}, {point.x() - distance - w, point.y() - distance - h},
            {point.x() + distance, point.y() + distance},     {point.x() - distance - w, point.y() + distance},
        };
        for (const QPointF& corner : corners) {
            QRectF place(corner, size);
            // Within the bounds, however near their edge the point lies.
            place.moveLeft(std::clamp(place.left(), bounds.left(), std::max(bounds.left(), bounds.right() - w)));
            place.moveTop(std::clamp(place.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - h)));
            const double overlap = Overlap(place, obstacles);
            if (overlap < least) {
                least = overlap;
                best = place;
            }
            if (overlap == 0) {
                obstacles.rectangles.push_back(best);
                return best;
            }
        }
    }
    obstacles.rectangles.push_back(best);
    return best;
}

} // namespace pairfield
