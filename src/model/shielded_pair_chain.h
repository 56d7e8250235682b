#pragma once

#include "model/field_constants.h"
#include "model/shielded_pair_records.h"

namespace pairfield {

// The model's chain of operations, written once over an arithmetic policy `Ops` that gives
// the operations which can raise a condition: Divide, Sqrt, Ln and Store (to double). The
// model runs it with the checked operations; a benchmark runs it with plain ones to measure
// what the checks cost.
//
// Every step is evaluated in long double (the x87 extended format) in exactly the order and
// grouping below: each named quantity is rounded to double once, when it is stored, and later
// steps read the stored double back. The statements are kept separate where C++ would leave
// the order of two checked operations unspecified, so that the first condition in this order
// is the one reported.

namespace shielded_pair_chain {

using Extended = long double;

template <class Ops>
double ImageMid(Extended r, Extended d, Extended R)
{
    const Extended t1 = (d * d) * (d * d);
    const Extended t2 = ((r * d) * (r * d)) * 2;
    const Extended t3 = (r * r) * (r * r);
    const Extended t4 = ((d * R) * (d * R)) * 2;
    const Extended t5 = ((r * R) * (r * R)) * 6;
    const Extended t6 = (R * R) * (R * R);
    const Extended n = ((((t1 - t2) + t3) + t4) - t5) + t6;
    const Extended dn = (d * d) * 4 - (r * r) * 4;
    return Ops::Store(Ops::Sqrt(Ops::Divide(n, dn)));
}

// m = sqrt(h*h - R*R) is at most h, which was stored: it needs no overflow check.
template <class Ops>
double ImageHalfGap(Extended h, Extended R)
{
    return static_cast<double>(Ops::Sqrt(h * h - R * R));
}

template <class Ops>
double Capacitance(Extended r, Extended d, Extended er, Extended m, Extended w)
{
    const Extended p = (d - r) + w;
    const Extended q = (d - r) - w;
    const Extended a = p * (q - 2 * m);
    const Extended b = q * (p + 2 * m);
    const Extended l = Ops::Ln(Ops::Divide(a, b));
    return Ops::Store(Ops::Divide((Pi * er) * VacuumPermittivity, l));
}

} // namespace shielded_pair_chain

// The field of the four line charges at (x, y); stores FieldX, then FieldY.
template <class Ops>
[[gnu::always_inline]] inline void FieldAtPointWith(double x, double y, const TShieldedPairInput& input,
                                                    TShieldedPairResult& result)
{
    using Extended = shielded_pair_chain::Extended;
    const Extended h = static_cast<Extended>(result.ImageMid);
    const Extended m = static_cast<Extended>(result.ImageHalfGap);
    const Extended w = static_cast<Extended>(result.AxisOffset);
    const Extended q = static_cast<Extended>(result.Charge);
    const Extended px = static_cast<Extended>(x);
    const Extended py = static_cast<Extended>(y);

    const Extended s = h + m;
    const Extended a1 = w - px; // from the charge -Q at +w
    const Extended a2 = s + px; // from the image -Q at -(h + m)
    const Extended a3 = w + px; // from the charge +Q at -w
    const Extended a4 = s - px; // from the image +Q at +(h + m)
    const Extended yy = py * py;
    const Extended d1 = (a1 * a1) + yy;
    const Extended d2 = (a2 * a2) + yy;
    const Extended d3 = (a3 * a3) + yy;
    const Extended d4 = (a4 * a4) + yy;
    const Extended k = (TwoPi * static_cast<Extended>(input.RelPermittivity)) * VacuumPermittivity;

    const Extended sx1 = Ops::Divide(-a1, d1);
    const Extended sx2 = Ops::Divide(a2, d2);
    const Extended s1 = sx1 + sx2;
    const Extended sx3 = Ops::Divide(-a3, d3);
    const Extended sx4 = Ops::Divide(a4, d4);
    const Extended s2 = sx3 + sx4;
    result.FieldX = Ops::Store(Ops::Divide((-q) * (s1 + s2), k));

    // The same divisors, all found nonzero above: these divisions cannot raise a condition.
    const Extended vy1 = py / d1;
    const Extended vy2 = py / d2;
    const Extended v1 = vy1 + vy2;
    const Extended vy3 = (-py) / d3;
    const Extended vy4 = py / d4;
    const Extended v2 = vy3 - vy4;
    result.FieldY = Ops::Store(((-q) * (v1 + v2)) / k);
}

// Steps 1 to 8 of the model, each result stored as soon as it is known.
template <class Ops>
void SolveShieldedPairWith(const TShieldedPairInput& input, TShieldedPairResult& result)
{
    using namespace shielded_pair_chain;
    const Extended r = static_cast<Extended>(input.WireRadius);
    const Extended d = static_cast<Extended>(input.HalfSpacing);
    const Extended R = static_cast<Extended>(input.SheathRadius);

    result.ImageMid = ImageMid<Ops>(r, d, R);
    result.ImageHalfGap = ImageHalfGap<Ops>(static_cast<Extended>(result.ImageMid), R);
    // 0 <= m <= h, so 0 <= w = h - m <= h: no overflow either.
    result.AxisOffset = static_cast<double>(static_cast<Extended>(result.ImageMid) -
                                            static_cast<Extended>(result.ImageHalfGap));
    result.Capacitance = Capacitance<Ops>(r, d, static_cast<Extended>(input.RelPermittivity),
                                          static_cast<Extended>(result.ImageHalfGap),
                                          static_cast<Extended>(result.AxisOffset));
    result.Charge = Ops::Store(static_cast<Extended>(result.Capacitance) * static_cast<Extended>(input.Voltage));
    result.PointX = Ops::Store(r - d);
    result.PointY = +0.0;
    FieldAtPointWith<Ops>(result.PointX, result.PointY, input, result);
    const Extended ex = static_cast<Extended>(result.FieldX);
    const Extended ey = static_cast<Extended>(result.FieldY);
    // A sum of squares is never negative: only the store can raise.
    result.FieldStrength = Ops::Store(__builtin_sqrtl(ex * ex + ey * ey));
}

} // namespace pairfield
