#include "pictures/label_placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairfield {

namespace {

bool Clear(const QRectF& box, const LabelObstacles::Disc& disc)
{
    const double x = std::clamp(disc.centre.x(), box.left(), box.right());
    const double y = std::clamp(disc.centre.y(), box.top(), box.bottom());
    return std::hypot(x - disc.centre.x(), y - disc.centre.y()) >= disc.radius;
}

// Labels of points crowded between two large discs, as at a tight gap, keep clear of the
// discs and of each other, within the bounds.
TEST(LabelPlacement, KeepsLabelsClearOfTheDiscsAndOfEachOther)
{
    const QRectF bounds(0, 0, 800, 800);
    LabelObstacles obstacles;
    obstacles.discs = {{{300, 400}, 98}, {{500, 400}, 98}};
    const QPointF points[] = {{399, 400}, {401, 400}, {400, 300}, {795, 400}};
    std::vector<QRectF> boxes;
    for (const QPointF& point : points)
        boxes.push_back(PlaceLabel(point, QSizeF(160, 22), 12, bounds, obstacles));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(bounds.contains(boxes[i])) << i;
        for (const auto& disc : {LabelObstacles::Disc{{300, 400}, 98}, LabelObstacles::Disc{{500, 400}, 98}})
            EXPECT_TRUE(Clear(boxes[i], disc)) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
    }
}

} // namespace

} // namespace pairfield
