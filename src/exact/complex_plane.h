#pragma once

#include <complex>
#include <numbers>

namespace pairfield {

// The exact solution works in the complex plane: a point z = x + iy, a harmonic potential as
// the real part of an analytic function of z.
using Complex = std::complex<double>;
inline constexpr double kPi = std::numbers::pi;

namespace unchecked_complex {

// Products and quotients written out: the library's complex operators check for infinities
// and NaN on every call, which the hot loops of the exact solution cannot afford and never need.
inline Complex Mul(Complex a, Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline double Norm(Complex a)
{
    return a.real() * a.real() + a.imag() * a.imag();
}

inline Complex Inverse(Complex a)
{
    const double n = Norm(a);
    return {a.real() / n, -a.imag() / n};
}

} // namespace unchecked_complex

} // namespace pairfield
