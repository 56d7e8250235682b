#include "pictures/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

// Whether a box crosses the line of a circle.
bool Crosses(const QRectF& box, const LabelObstacles::Ring& ring)
{
    const QPointF c = ring.centre;
    const double nearest = std::hypot(std::clamp(c.x(), box.left(), box.right()) - c.x(),
                                      std::clamp(c.y(), box.top(), box.bottom()) - c.y());
    const double farthest = std::hypot(std::max(std::abs(box.left() - c.x()), std::abs(box.right() - c.x())),
                                       std::max(std::abs(box.top() - c.y()), std::abs(box.bottom() - c.y())));
    return nearest <= ring.radius + ring.halfWidth && farthest >= ring.radius - ring.halfWidth;
}

// Labels of points crowded between two large circles, as at a tight gap, keep clear of their
// lines, of the marks and of each other, within the bounds; each leader runs clear of the other
// labels and leaders.
TEST(LabelPlacement, KeepsLabelsClearOfTheOutlinesTheMarksAndEachOther)
{
    const QRectF bounds(0, 0, 800, 800);
    const std::vector<LabelObstacles::Ring> rings = {{{300, 400}, 98, 3}, {{500, 400}, 98, 3}};
    const std::vector<QPointF> points = {{399, 400}, {401, 400}, {400, 300}, {795, 400}, {400, 304}};
    LabelObstacles obstacles;
    obstacles.rings = rings;
    for (const QPointF& point : points)
        obstacles.marks.push_back({point, 11});
    std::vector<PlacedLabel> labels;
    for (const QPointF& point : points)
        labels.push_back(PlaceLabel(point, 8, QSizeF(160, 22), bounds, obstacles));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF& box = labels[i].box;
        EXPECT_TRUE(labels[i].clear) << i;
        EXPECT_TRUE(bounds.contains(box)) << i;
        for (const LabelObstacles::Ring& ring : rings)
            EXPECT_FALSE(Crosses(box, ring)) << i;
        for (const QPointF& point : points)
            EXPECT_GT(std::hypot(std::clamp(point.x(), box.left(), box.right()) - point.x(),
                                 std::clamp(point.y(), box.top(), box.bottom()) - point.y()),
                      8)
                << i;
        for (std::size_t j = 0; j < labels.size(); ++j) {
            if (j == i)
                continue;
            EXPECT_FALSE(box.intersects(labels[j].box)) << i << " " << j;
            const bool crossing = labels[i].leader && labels[j].leader &&
                                  labels[i].leader->intersects(*labels[j].leader, nullptr) ==
                                      QLineF::BoundedIntersection;
            EXPECT_FALSE(crossing) << i << " " << j;
        }
    }
}

} // namespace

} // namespace pairfield
