#include "exact/least_squares.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace pairfield {

namespace {

constexpr double kDependence = 1e-12;

// Four partial sums, so that the additions need not wait for one another.
double Dot(const double* x, const double* y, std::size_t n)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i)
        s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

} // namespace

ColumnMatrix SolveLeastSquares(ColumnMatrix& a, ColumnMatrix& b)
{
    const std::size_t m = a.rows;
    const std::size_t n = a.columns;
    std::vector<double> scale(n, 1.0);
    std::vector<double> norm2(n);
    for (std::size_t j = 0; j < n; ++j) {
        double* column = a.Column(j);
        const double length = std::sqrt(Dot(column, column, m));
        if (length > 0) {
            scale[j] = 1.0 / length;
            for (std::size_t i = 0; i < m; ++i)
                column[i] *= scale[j];
        }
        norm2[j] = length > 0 ? 1.0 : 0.0;
    }
    std::vector<double> original = norm2;

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> diagonal(n, 0.0);
    const std::size_t steps = m < n ? m : n;
    std::size_t rank = 0;
    for (std::size_t k = 0; k < steps; ++k) {
        // The column with the most left outside the span of the columns chosen so far.
        std::size_t best = k;
        for (std::size_t j = k + 1; j < n; ++j)
            if (norm2[j] > norm2[best])
                best = j;
        if (best != k) {
            std::swap(order[k], order[best]);
            std::swap(norm2[k], norm2[best]);
            std::swap(original[k], original[best]);
            std::swap_ranges(a.Column(k), a.Column(k) + m, a.Column(best));
        }
        double* v = a.Column(k) + k;
        const std::size_t length = m - k;
        const double alpha = std::sqrt(Dot(v, v, length));
        if (!(alpha > kDependence))
            break;
        // Householder reflector H = I - 2 u u^T / (u^T u) with u = v + sign(v0) alpha e0.
        const double beta = v[0] >= 0 ? -alpha : alpha;
        v[0] -= beta;
        const double uu = Dot(v, v, length);
        diagonal[k] = beta;
        for (std::size_t j = k + 1; j < n; ++j) {
            double* w = a.Column(j) + k;
            const double f = 2.0 * Dot(v, w, length) / uu;
            for (std::size_t i = 0; i < length; ++i)
                w[i] -= f * v[i];
            // Downdated, and recomputed once cancellation has eaten half the digits.
            norm2[j] -= w[0] * w[0];
            if (norm2[j] < 1e-8 * original[j])
                original[j] = norm2[j] = Dot(w + 1, w + 1, length - 1);
        }
        for (std::size_t j = 0; j < b.columns; ++j) {
            double* w = b.Column(j) + k;
            const double f = 2.0 * Dot(v, w, length) / uu;
            for (std::size_t i = 0; i < length; ++i)
                w[i] -= f * v[i];
        }
        rank = k + 1;
    }

    // Back substitution on the leading rank x rank triangle; the dropped unknowns stay zero.
    ColumnMatrix x(n, b.columns);
    std::vector<double> pivoted(n);
    for (std::size_t column = 0; column < b.columns; ++column) {
        const double* rhs = b.Column(column);
        std::fill(pivoted.begin(), pivoted.end(), 0.0);
        for (std::size_t k = rank; k-- > 0;) {
            double sum = rhs[k];
            for (std::size_t j = k + 1; j < rank; ++j)
                sum -= a.Column(j)[k] * pivoted[j];
            pivoted[k] = sum / diagonal[k];
        }
        for (std::size_t k = 0; k < n; ++k)
            x.Column(column)[order[k]] = pivoted[k] * scale[order[k]];
    }
    return x;
}

} // namespace pairfield
