#pragma once

#include <complex>

namespace pairfield::unchecked_complex {

// Products and quotients written out: the library's complex operators check for infinities
// and NaN on every call, which the hot loops of the exact solution cannot afford and never need.
inline std::complex<double> Mul(std::complex<double> a, std::complex<double> b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline double Norm(std::complex<double> a)
{
    return a.real() * a.real() + a.imag() * a.imag();
}

inline std::complex<double> Inverse(std::complex<double> a)
{
    const double n = Norm(a);
    return {a.real() / n, -a.imag() / n};
}

} // namespace pairfield::unchecked_complex
