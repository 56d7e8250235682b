#pragma once

#include "exact/circle_images.h"
#include "exact/complex_plane.h"
#include "exact/site.h"

namespace pairfield {

// A point of the w plane of PairAnnulus, with its offset from the centre of the disc D kept to
// its digits when the point was given from the centre of the third boundary.
struct AnnulusPoint {
    Complex w;
    Complex fromDisc; // w - d
};

// The insulation of two conductors in the sheath (units of the sheath radius) made, by one
// Moebius map, into an annulus less a disc. The map takes the limit points of two of the three
// boundaries (the points that are their own images through both, circle_images.h) to 0 and
// infinity, which makes those two concentric: the outer one the unit circle |w| = 1, the inner
// one |w| = mu. The third boundary becomes the circle of a disc D inside the annulus, the image
// of its far side (the inside of the third conductor, or the outside of the sheath), turned so
// that its centre d lies on the positive real axis.
//
// Of the three pairs the map takes the one whose annulus is thinnest, log(1 / mu) the smallest:
// the images of its two boundaries in each other, which gather ever closer in its gap, are then
// all accounted for exactly, and only the third boundary has to be fitted.
class PairAnnulus {
public:
    PairAnnulus(const Circle& first, const Circle& second);

    // The boundaries by their homes (0, 1: the conductors; 2: the sheath).
    int Outer() const { return outer_; }
    int Inner() const { return inner_; }
    int Third() const { return third_; }
    // log(1 / mu), the annulus's width in log |w|.
    double Width() const { return width_; }
    const Circle& Disc() const { return disc_; }

    AnnulusPoint Map(Site site) const;
    Complex Derivative(Site site) const; // dw / dz
    // The point z of a point w, from the origin, and |dw/dz| there.
    Complex Inverse(Complex w) const;
    double Stretch(const AnnulusPoint& point) const;

private:
    Complex Centre(int home) const { return home == 2 ? 0.0 : circle_[home].centre; }
    // z - (c_home + offset) and 1 - conj(c_home + offset) z, from offsets where the homes agree.
    Complex Difference(Site site, int home, Complex offset) const;
    Complex ImageDenominator(Site site, int home, Complex offset) const;
    bool SheathPair() const { return outer_ == 2; }
    Complex Raw(Site site) const; // w before the turn

    Circle circle_[2];
    int outer_ = 0, inner_ = 1, third_ = 2;
    double width_ = 0.0;
    // The limit point a inside the inner boundary, as an offset from its centre, and b inside
    // the outer conductor, from its centre (a pair of conductors: w = lambda (z - a) / (z - b));
    // for the sheath and a conductor, w = (z - a) / (1 - conj(a) z), b = 1 / conj(a).
    Complex a_, b_;
    double scale_ = 1.0;        // |lambda|
    Complex turn_ = 1.0;        // e^{i theta}, which puts d on the positive real axis
    double oneMinusA2_ = 0.0;   // 1 - |a|^2 of the sheath pair
    Complex mirror_;            // the sheath pair: the image of b in the third conductor, from its centre
    Complex mirrorDenominator_; // 1 - conj(a) b*, for points near the third conductor
    Complex fromPole_;          // the conductor pair: d - lambda, before the turn
    Circle disc_;
};

} // namespace pairfield
