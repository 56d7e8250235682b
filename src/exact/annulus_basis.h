#pragma once

#include "exact/circle_images.h"
#include "exact/complex_plane.h"
#include "exact/pair_annulus.h"
#include "exact/precondition.h"

#include <cstddef>
#include <vector>

namespace pairfield {

// Functions harmonic in the annulus mu < |w| < 1 of PairAnnulus outside the disc D within it,
// zero on both of its circles and singular only inside D: the field that the third boundary adds,
// with all its images in the two concentric circles. Only the condition on D's circle is left to
// fit. The potential is the real part of an analytic function F(w).
//
// Function 0 is a unit line charge at D's centre d (potential -ln|w - d| near it). The others
// are families of multipoles, (s / (w - p))^n with n = 1 .. terms, each with a real and an
// imaginary coefficient, about poles p in D: its centre; and for each circle of the annulus that
// comes close to D, the limit point of the pair inside D, where the images across the gap
// gather, and poles between it and the centre spaced evenly in the logarithm of their depth below
// D's circle. Poles graded geometrically towards the gap resolve every scale of the field there,
// from the gap's to D's, with few terms each.
//
// A source's images in the two circles form the sequences w0 mu^2k and mu^2k / conj(w0). In a
// thin annulus they converge slowly and are summed in closed form instead: in
// t = exp(i pi (ln w - ln mu) / ln(1/mu)) the annulus cut along a radius is the upper half plane
// with both circles on the real axis, and all the images of a source in t0 are its mirror image
// conj(t0). The cut is closed by the copies of the source at t0 exp(-2 pi^2 k / ln(1/mu)), which
// matter only once the annulus is wide; beyond ln(1/mu) = pi the sequences converge faster and are
// summed as they stand.
class AnnulusBasis {
public:
    // The annulus by ln(1/mu), D in its w plane; terms sets the length of every family.
    AnnulusBasis(double width, const Circle& disc, std::size_t terms);

    std::size_t Size() const { return size_; }
    std::size_t Terms() const { return terms_; }

    // The charge a unit coefficient of function k induces on the outer circle and on the inner
    // one, in units of 2 pi eps (each function is a potential in volts per unit coefficient).
    double OuterCharge(std::size_t k) const
    {
        PAIRFIELD_EXPECTS(k < Size());
        return outerCharge_[k];
    }
    double InnerCharge(std::size_t k) const
    {
        PAIRFIELD_EXPECTS(k < Size());
        return innerCharge_[k];
    }

    // Points on D's circle, as offsets from its centre, for the fit: evenly in angle, and for each
    // close circle evenly in the bipolar angle of the pair, which crowds them into its gap.
    // shift moves them by that fraction of their spacing.
    std::vector<Complex> BoundaryPoints(double shift) const;

    // The same on the annulus's outer circle (|w| = 1) or inner one (|w| = mu): evenly in angle,
    // and, when the circle comes close to D, evenly in the bipolar angle of the two.
    std::vector<Complex> CirclePoints(bool outer) const;

    // The values of all Size() functions at a point of the insulation; Evaluate adds their
    // derivatives dF/dw.
    void Values(const AnnulusPoint& point, double* values) const;
    void Evaluate(const AnnulusPoint& point, double* values, Complex* derivatives) const;
    // The sum of coefficients[k] times function k, of their derivatives dF/dw, or both from the
    // same powers and images.
    struct ValueAndSlope {
        double value = 0.0;
        Complex slope;
    };
    double Sum(const AnnulusPoint& point, const double* coefficients) const;
    Complex SumDerivative(const AnnulusPoint& point, const double* coefficients) const;
    ValueAndSlope SumWithDerivative(const AnnulusPoint& point, const double* coefficients) const;
    // Both at once, for two sets of coefficients; or their derivatives alone (the values 0), at a
    // fraction of the cost.
    struct Sums {
        double value[2];
        Complex slope[2];
    };
    Sums SumBoth(const AnnulusPoint& point, const double* first, const double* second) const;
    Sums SumBothDerivatives(const AnnulusPoint& point, const double* first, const double* second) const;

private:
    struct Family {
        Complex pole; // p - d
        double scale; // s, the distance from the pole to D's circle
        std::size_t terms;
        Complex t0;     // t(p)
        Complex excess; // t(p) / t(d) - 1, to the digits
        double sigma;   // s |dt/dw| at p, the scale in t
    };
    struct Side {
        Complex limit;     // the limit point, from d
        std::size_t terms; // of its families
    };

    void AddFamily(Complex pole, std::size_t terms);
    // Hands each function's value and derivative, or a part of them, to sink(k, value, slope),
    // which adds them up; the derivatives summed are then to be multiplied by the factor returned.
    template <bool WithValues, bool WithDerivatives, class Sink>
    Complex Visit(const AnnulusPoint& point, Sink&& sink) const;
    template <bool WithValues, bool WithDerivatives, class Sink>
    Complex HalfPlane(const AnnulusPoint& point, Sink&& sink) const;
    template <bool WithValues, bool WithDerivatives, class Sink>
    Complex Images(const AnnulusPoint& point, Sink&& sink) const;
    template <bool WithValues, bool WithDerivatives>
    ValueAndSlope One(const AnnulusPoint& point, const double* coefficients) const;
    template <bool WithValues>
    Sums Both(const AnnulusPoint& point, const double* first, const double* second) const;

    double width_;
    Circle disc_;
    std::size_t terms_;
    bool halfPlane_;
    Complex tCentre_;               // t(d), on the unit circle
    std::vector<double> copyScale_; // exp(-2 pi^2 k / ln(1/mu)), k = -copies .. copies
    double copyDecay_ = 0.0;        // 2 pi^2 / ln(1/mu)
    double poleSpread_ = 0.0;       // the largest |ln|t(p)|| of the poles
    std::vector<double> level_;     // mu^-2l, l = -levels .. levels, of the image sequences
    std::vector<Family> families_;
    std::vector<Side> sides_;
    std::size_t size_ = 1;
    std::vector<double> outerCharge_, innerCharge_;
};

} // namespace pairfield
