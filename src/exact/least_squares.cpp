#include "exact/least_squares.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pairfield {

namespace {

constexpr double kDependence = 1e-12;
// Reflections gathered into a block before they are applied to the rest of the matrix, so that
// each of its columns is read once for four of them.
constexpr std::size_t kBlock = 4;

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

// c -= V T^T V^T c: the k <= 4 reflections H_i = I - tau_i v_i v_i^T of a block applied to one
// column at once, H_1 ... H_k = I - V T V^T in the compact WY form (R. Schreiber and C. Van Loan,
// 1989) with T upper triangular (stored by rows, t[i][l] for l <= i of its transpose), v_i
// starting at row first + i.
void ApplyBlock(const double* const* v, const double* t, std::size_t k, std::size_t first, std::size_t m, double* c)
{
    double w[kBlock] = {0, 0, 0, 0};
    // w = V^T c: the triangle where the vectors start, then the rows they all share, two at a time.
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t r = first + i; r < first + k; ++r)
            w[i] += v[i][r] * c[r];
    const std::size_t start = first + k;
    if (k == 4) {
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0, c0 = 0, c1 = 0, d0 = 0, d1 = 0;
        std::size_t r = start;
        for (; r + 2 <= m; r += 2) {
            const double x0 = c[r], x1 = c[r + 1];
            a0 += v[0][r] * x0;
            a1 += v[0][r + 1] * x1;
            b0 += v[1][r] * x0;
            b1 += v[1][r + 1] * x1;
            c0 += v[2][r] * x0;
            c1 += v[2][r + 1] * x1;
            d0 += v[3][r] * x0;
            d1 += v[3][r + 1] * x1;
        }
        for (; r < m; ++r) {
            a0 += v[0][r] * c[r];
            b0 += v[1][r] * c[r];
            c0 += v[2][r] * c[r];
            d0 += v[3][r] * c[r];
        }
        w[0] += a0 + a1;
        w[1] += b0 + b1;
        w[2] += c0 + c1;
        w[3] += d0 + d1;
    } else {
        for (std::size_t i = 0; i < k; ++i)
            w[i] += Dot(v[i] + start, c + start, m - start);
    }
    // y = T^T w, then c -= V y.
    double y[kBlock];
    for (std::size_t i = 0; i < k; ++i) {
        double sum = 0.0;
        for (std::size_t l = 0; l <= i; ++l)
            sum += t[i * kBlock + l] * w[l];
        y[i] = sum;
    }
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t r = first + i; r < first + k; ++r)
            c[r] -= v[i][r] * y[i];
    if (k == 4) {
        for (std::size_t r = start; r < m; ++r)
            c[r] -= ((v[0][r] * y[0] + v[1][r] * y[1]) + (v[2][r] * y[2] + v[3][r] * y[3]));
    } else {
        for (std::size_t i = 0; i < k; ++i)
            for (std::size_t r = start; r < m; ++r)
                c[r] -= v[i][r] * y[i];
    }
}

} // namespace

ColumnMatrix SolveLeastSquares(ColumnMatrix& a, ColumnMatrix& b)
{
    PAIRFIELD_EXPECTS(b.rows == a.rows && a.rows >= a.columns);
    const std::size_t m = a.rows;
    const std::size_t n = a.columns;
    std::vector<double> scale(n, 1.0);
    for (std::size_t j = 0; j < n; ++j) {
        double* column = a.Column(j);
        const double length = std::sqrt(Dot(column, column, m));
        if (length > 0) {
            scale[j] = 1.0 / length;
            for (std::size_t i = 0; i < m; ++i)
                column[i] *= scale[j];
        }
    }
    // Householder reflections in the columns' own order; a column that adds less than kDependence
    // to the span of those before it gets none and is left out.
    std::vector<std::size_t> kept; // the columns with a reflection, by row
    std::vector<double> diagonal;
    std::size_t j = 0;
    while (j < n && kept.size() < m) {
        // A block of up to four reflections, from the next columns that add to the span.
        const std::size_t first = kept.size();
        const double* v[kBlock];
        double tau[kBlock];
        std::size_t k = 0;
        for (; j < n && k < kBlock && kept.size() < m; ++j) {
            double* column = a.Column(j);
            // The block's reflections so far, applied to this column one by one.
            for (std::size_t i = 0; i < k; ++i) {
                const std::size_t row = first + i;
                const double f = tau[i] * Dot(v[i] + row, column + row, m - row);
                for (std::size_t r = row; r < m; ++r)
                    column[r] -= f * v[i][r];
            }
            const std::size_t row = kept.size();
            double* u = column + row;
            const std::size_t length = m - row;
            const double alpha = std::sqrt(Dot(u, u, length));
            if (!(alpha > kDependence))
                continue;
            // u = v + sign(v0) alpha e0, H = I - tau u u^T with tau = 2 / (u^T u).
            const double beta = u[0] >= 0 ? -alpha : alpha;
            u[0] -= beta;
            tau[k] = 2.0 / Dot(u, u, length);
            v[k] = column; // rows from `row` on
            kept.push_back(j);
            diagonal.push_back(beta);
            ++k;
        }
        if (k == 0)
            continue;
        // T of the compact WY form: T_ii = tau_i, T_(l<i) = -tau_i sum_q T_lq (v_q . v_i).
        double t[kBlock * kBlock] = {};
        for (std::size_t i = 0; i < k; ++i) {
            const std::size_t row = first + i;
            double z[kBlock];
            for (std::size_t l = 0; l < i; ++l)
                z[l] = Dot(v[l] + row, v[i] + row, m - row);
            for (std::size_t l = 0; l < i; ++l) {
                double sum = 0.0;
                for (std::size_t q = l; q < i; ++q)
                    sum += t[q * kBlock + l] * z[q];
                t[i * kBlock + l] = -tau[i] * sum;
            }
            t[i * kBlock + i] = tau[i];
        }
        for (std::size_t l = j; l < n; ++l)
            ApplyBlock(v, t, k, first, m, a.Column(l));
        for (std::size_t l = 0; l < b.columns; ++l)
            ApplyBlock(v, t, k, first, m, b.Column(l));
    }

    // Back substitution on the triangle of the kept columns; the unknowns left out stay zero.
    const std::size_t rank = kept.size();
    ColumnMatrix x(n, b.columns);
    std::vector<double> solved(rank);
    for (std::size_t column = 0; column < b.columns; ++column) {
        const double* rhs = b.Column(column);
        for (std::size_t k = rank; k-- > 0;) {
            double sum = rhs[k];
            for (std::size_t q = k + 1; q < rank; ++q)
                sum -= a.Column(kept[q])[k] * solved[q];
            solved[k] = sum / diagonal[k];
        }
        for (std::size_t k = 0; k < rank; ++k)
            x.Column(column)[kept[k]] = solved[k] * scale[kept[k]];
    }
    return x;
}

} // namespace pairfield
