#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace pairfield {

// What a label must keep clear of: the marks of points, the lines of circles (the outlines of
// the conductors and of the sheath), rectangles (insets, texts, labels placed before) and
// lines (leaders drawn before).
struct LabelObstacles {
    struct Disc {
        QPointF centre;
        double radius;
    };
    struct Ring {
        QPointF centre;
        double radius;
        double halfWidth;
    };
    std::vector<Disc> marks;
    std::vector<Ring> rings;
    std::vector<QRectF> rectangles;
    std::vector<QLineF> lines;
};

// A label's place, and the leader that ties it to its point where it stands off from it.
struct PlacedLabel {
    QRectF box;
    std::optional<QLineF> leader;
    bool clear = false; // of every obstacle, and its leader too
};

// Where a label of this size goes for a point marked by a ring of radius `mark`: a search of
// the free space within `bounds` over places all around the point, nearer ones first, each
// scored against every obstacle. A place that overlaps an obstacle, or whose leader runs
// across another label, mark or leader, is taken only where no place is clear (and then the one
// that hides least); a leader that crosses an outline costs a detour. The label's box and its leader are then added to
// the obstacles, so that the labels placed after it keep clear of them.
PlacedLabel PlaceLabel(QPointF point, double mark, QSizeF size, const QRectF& bounds, LabelObstacles& obstacles);

} // namespace pairfield
