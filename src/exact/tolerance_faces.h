#pragma once

#include "exact/complex_plane.h"
#include "exact/tolerance_worst_case.h"

#include <array>
#include <optional>
#include <vector>

namespace pairfield {

// An arc a conductor's centre runs along: centre + radius e^{it} for t from `from` to `to`
// (radian, from < to), or the whole circle.
struct CentreArc {
    Complex centre;
    double radius = 0.0;
    double from = 0.0, to = 0.0;
    bool whole = false;
    bool onSheath = false; // the circle on which the insulation touches the sheath

    Complex At(double t) const { return centre + std::polar(radius, t); }
};

// The boundary of where a conductor's centre can be: the circle of its offset about its nominal
// place and the circle of radius `room` about the sheath's centre on which its insulation
// touches the sheath, each as far as it bounds the other's disc; an arc of each meeting at two
// corners, or one whole circle. None for an offset of zero.
std::vector<CentreArc> BoundaryArcs(Complex nominal, double offset, double room);

// A face of the set of insulated cables that can be built, in coordinates of its own: where the
// constraints that bound the set hold as equalities, each conductor on its offset's circle, on
// the circle of touching the sheath, or touching the other conductor's insulation. The
// quantities grow as the conductors come towards each other and the sheath, so that their
// extremes lie on these faces: a face's extreme inside it is found by climbing its coordinates,
// one on a bound of a coordinate (a corner of an arc, a conductor that reaches its offset's
// circle while touching the other) is on the same face, and one where the face is cut off by
// another constraint lies on that constraint's face.
struct ToleranceFace {
    enum class Kind {
        Nominal, // both conductors at their nominal places: the set's one cable where it is locked
        Apart,   // each conductor on an arc of its own boundary: coordinates the two arcs' angles
        // The leader on an arc of its boundary and the other touching it, anywhere within its
        // offset: the leader's angle on its arc, and the direction from the leader to the other
        // as a fraction in [-1, 1] of the largest turn from the other's nominal place that keeps
        // it within its offset (so that -1 and 1 put it on its offset's circle).
        Touching,
        // The leader on an arc of its boundary and the other touching it and the sheath, at one
        // of the two places both allow: the leader's angle on its arc.
        TouchingAtSheath,
    };
    Kind kind = Kind::Nominal;
    int leader = 0;                // Touching and TouchingAtSheath: 0 the positive conductor
    std::array<CentreArc, 2> arcs; // Apart: each conductor's; else the leader's, and the other's sheath arc
    double side = 1.0;             // TouchingAtSheath: which of the two places, +1 or -1
    int coordinates = 0;
};

// A coordinate's bounds, unbounded on a whole circle.
struct FaceCoordinate {
    double low = 0.0, high = 0.0;
    bool bounded = true;
};

// The faces of an insulated tolerance set and their cables. The insulations of a cable on a
// face touching each other or the sheath are kept 1e-14 of their sizes apart, within the
// solution's reach, so that no rounding of the places makes them overlap.
class ToleranceFaces {
public:
    explicit ToleranceFaces(const InsulatedToleranceSet& set);

    const std::vector<ToleranceFace>& Faces() const { return faces_; }

    FaceCoordinate Coordinate(const ToleranceFace& face, int k) const;

    // The conductors' centres at a face's coordinates, where the face has them, each on an arc
    // (the leader's, when they touch) taken back towards its nominal place to `reach` (in
    // [0, 1]) of the way.
    std::optional<std::array<Complex, 2>> Centres(const ToleranceFace& face, const double u[2],
                                                  const double reach[2]) const;

    // The coordinates the search starts from on a face: on each arc the directions towards the
    // other conductor, away from it, across and away from the sheath's centre, and the arc's ends
    // and middle, as far as they lie on it; the direction of the one touching at both ends and
    // the middle of its turn.
    std::vector<std::array<double, 2>> Samples(const ToleranceFace& face) const;

private:
    std::vector<double> ArcSamples(const CentreArc& arc, int conductor) const;

    Complex nominal_[2];
    double offset_ = 0.0;
    double touching_ = 0.0; // the distance of the centres at which the insulations touch
    double room_[2] = {0.0, 0.0};
    std::vector<ToleranceFace> faces_;
};

} // namespace pairfield
