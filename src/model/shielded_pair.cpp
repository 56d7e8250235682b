#include "model/shielded_pair.h"

#include "model/field_constants.h"
#include "platform/checked_arithmetic.h"

// Every step is evaluated in long double (the x87 extended format) in exactly the order and
// grouping below: each named quantity is rounded to double once, when it is stored, and later
// steps read the stored double back. The statements are kept separate where C++ would leave
// the order of two checked operations unspecified, so that the first condition in this order
// is the one reported.

namespace {

using Extended = long double;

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
    return StoreDouble(CheckedSqrt(CheckedDivide(n, dn)));
}

double ImageHalfGap(Extended h, Extended R)
{
    return StoreDouble(CheckedSqrt(h * h - R * R));
}

double Capacitance(Extended r, Extended d, Extended er, Extended m, Extended w)
{
    const Extended p = (d - r) + w;
    const Extended q = (d - r) - w;
    const Extended a = p * (q - 2 * m);
    const Extended b = q * (p + 2 * m);
    const Extended l = CheckedLn(CheckedDivide(a, b));
    return StoreDouble(CheckedDivide((Pi * er) * VacuumPermittivity, l));
}

} // namespace

void SolveShieldedPair(const TShieldedPairInput& input, TShieldedPairResult& result)
{
    const Extended r = input.WireRadius;
    const Extended d = input.HalfSpacing;
    const Extended R = input.SheathRadius;

    result.ImageMid = ImageMid(r, d, R);
    result.ImageHalfGap = ImageHalfGap(result.ImageMid, R);
    result.AxisOffset = StoreDouble(Extended{result.ImageMid} - result.ImageHalfGap);
    result.Capacitance = Capacitance(r, d, input.RelPermittivity, result.ImageHalfGap, result.AxisOffset);
    result.Charge = StoreDouble(Extended{result.Capacitance} * input.Voltage);
    result.PointX = StoreDouble(r - d);
    result.PointY = +0.0;
    FieldAtPoint(result.PointX, result.PointY, input, result);
    const Extended ex = result.FieldX;
    const Extended ey = result.FieldY;
    result.FieldStrength = StoreDouble(CheckedSqrt(ex * ex + ey * ey));
}

void FieldAtPoint(double x, double y, const TShieldedPairInput& input, TShieldedPairResult& result)
{
    const Extended h = result.ImageMid;
    const Extended m = result.ImageHalfGap;
    const Extended w = result.AxisOffset;
    const Extended q = result.Charge;
    const Extended px = x;
    const Extended py = y;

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
    const Extended k = (TwoPi * Extended{input.RelPermittivity}) * VacuumPermittivity;

    const Extended sx1 = CheckedDivide(-a1, d1);
    const Extended sx2 = CheckedDivide(a2, d2);
    const Extended s1 = sx1 + sx2;
    const Extended sx3 = CheckedDivide(-a3, d3);
    const Extended sx4 = CheckedDivide(a4, d4);
    const Extended s2 = sx3 + sx4;
    result.FieldX = StoreDouble(CheckedDivide((-q) * (s1 + s2), k));

    const Extended vy1 = CheckedDivide(py, d1);
    const Extended vy2 = CheckedDivide(py, d2);
    const Extended v1 = vy1 + vy2;
    const Extended vy3 = CheckedDivide(-py, d3);
    const Extended vy4 = CheckedDivide(py, d4);
    const Extended v2 = vy3 - vy4;
    result.FieldY = StoreDouble(CheckedDivide((-q) * (v1 + v2), k));
}
