#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace pairfield {

// What a label must keep clear of: discs (conductors, markers), the lines of circles (the
// sheath) and rectangles (other pictures, labels placed before).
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
    std::vector<Disc> discs;
    std::vector<Ring> rings;
    std::vector<QRectF> rectangles;
};

// Where a label of this size goes beside the point it names: the first of the places around
// the point, nearer ones first, that lies within `bounds` and clear of every obstacle, or the
// place within `bounds` that overlaps the obstacles least. The label's rectangle is then
// added to the obstacles, so that the labels placed after it keep clear of it too.
QRectF PlaceLabel(QPointF point, QSizeF size, double gap, const QRectF& bounds, LabelObstacles& obstacles);

} // namespace pairfield
