#pragma once

namespace pairfield {

// A 2 x 2 matrix of the two conductors of a line, entry (j, k) for conductors j and k, with the
// sheath as the reference: real for capacitances and inductances, complex for impedances and
// admittances.
template <class T>
struct LineMatrix {
    T m11{};
    T m12{};
    T m21{};
    T m22{};
};

template <class T>
LineMatrix<T> operator+(const LineMatrix<T>& a, const LineMatrix<T>& b)
{
    return {a.m11 + b.m11, a.m12 + b.m12, a.m21 + b.m21, a.m22 + b.m22};
}

template <class S, class T>
auto operator*(S scalar, const LineMatrix<T>& m) -> LineMatrix<decltype(scalar * m.m11)>
{
    // The entries widened to the product's type first, where the scalar is the wider.
    using R = decltype(scalar * m.m11);
    return {scalar * static_cast<R>(m.m11), scalar * static_cast<R>(m.m12), scalar * static_cast<R>(m.m21),
            scalar * static_cast<R>(m.m22)};
}

template <class T>
LineMatrix<T> Inverse(const LineMatrix<T>& m)
{
    const T determinant = m.m11 * m.m22 - m.m12 * m.m21;
    return {m.m22 / determinant, -m.m12 / determinant, -m.m21 / determinant, m.m11 / determinant};
}

// a^T M a for the real vector a = (first, second).
template <class T, class S>
T Form(const LineMatrix<T>& m, S first, S second)
{
    return first * first * m.m11 + first * second * (m.m12 + m.m21) + second * second * m.m22;
}

} // namespace pairfield
