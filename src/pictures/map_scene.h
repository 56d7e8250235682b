#pragma once

#include "cable/cable_solution.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <optional>
#include <vector>

namespace pairfield {

// A conductor of the cross-section.
struct MapCircle {
    QPointF centre; // metre
    double radius;
};

// A part of the cross-section as it is shown: a square of the picture, the point of the
// cross-section at its centre, and the scale.
struct MapView {
    QRectF frame;
    QPointF centre;
    double scale;           // px per metre
    bool labels = true;     // the points are marked in it (a gap's close-up is too narrow for labels)
    std::size_t parent = 0; // the view an inset enlarges a part of

    QPointF ToPixel(QPointF at) const
    {
        return frame.center() + QPointF((at.x() - centre.x()) * scale, -(at.y() - centre.y()) * scale);
    }
    QPointF ToCrossSection(double px, double py) const
    {
        return centre + QPointF((px - frame.center().x()) / scale, -(py - frame.center().y()) / scale);
    }
    bool Shows(QPointF at) const { return frame.contains(ToPixel(at)); }
};

// The cross-section as the map draws it: the conductors, the sheath, the voltage between the
// conductors, and the views of it.
struct MapScene {
    MapCircle positive, negative;
    // The insulations' outer circles, where the conductors have insulations of their own.
    std::vector<MapCircle> insulations;
    double sheathRadius;
    double voltage;
    std::vector<MapView> views; // the whole cross-section first, then the insets, each enlarging one before it

    // The view a point of the cross-section is marked in: the most enlarged one that shows it
    // and has room for labels.
    std::size_t ViewMarking(QPointF at) const;

    // The part of its parent view that an inset enlarges, px, large enough to be seen however
    // small that part.
    QRectF EnlargedBy(std::size_t inset) const;

    // The leader from that part to the inset's frame; nothing where they meet.
    std::optional<QLineF> LeaderTo(std::size_t inset) const;
};

// What the map shows where: the whole cross-section, and an inset for each part of it that
// would be too small to see there: the pair, the strongest point's conductor, its gap, and the
// other conductor where it too would be too small.
MapScene MapSceneOf(const CableInputs& cable, const ExactFigures& figures);

} // namespace pairfield
