/*
 * Checks an iterative solver that sees its matrix only through a callback against a dense solution
 * of the same system. One pseudo-random matrix m, stored column by column, feeds both: the
 * callback subtracts its product from the vector, and the dense matrix is assembled as I - m. The
 * two must keep the same index order, or the solutions would belong to different systems.
 */
#include "exact/insulated_gmres.h"

#include "exact/least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace pairfield {
namespace {

// A - I of the kind the scattering makes: dense, not symmetric, contracting by `reach` (its
// largest row sum), from a fixed pseudo-random sequence.
std::vector<double> Scattering(std::size_t n, double reach)
{
    std::vector<double> m(n * n);
    std::uint64_t state = 12345;
    for (double& value : m) {
        // Unsigned overflow wraps modulo 2^64, so the sequence repeats exactly on every run. The
        // shift keeps 53 bits, which a double holds exactly, and the division by 2^53 puts the
        // value in [-0.5, 0.5).
        state = state * 6364136223846793005u + 1442695040888963407u;
        value = static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5;
    }
    // With every absolute row sum equal to reach < 1, I - m is invertible, its inverse having a
    // row-sum norm of at most 1 / (1 - reach), 100 for 0.99.
    for (std::size_t r = 0; r < n; ++r) {
        double sum = 0.0;
        for (std::size_t c = 0; c < n; ++c)
            sum += std::abs(m[c * n + r]);
        for (std::size_t c = 0; c < n; ++c)
            m[c * n + r] *= reach / sum;
    }
    return m;
}

// Several right-hand sides solved in step agree with the dense solution to 1e-12, a zero one
// gives zero, however strongly the scattering couples the unknowns.
TEST(ScatteringGmres, AgreesWithTheDenseSolution)
{
    const std::size_t n = 80;
    for (const double reach : {0.3, 0.9, 0.99}) {
        SCOPED_TRACE(reach);
        const std::vector<double> m = Scattering(n, reach);
        // The count vectors lie one after another, n values each; x is still read after y is first
        // written, so the two must not overlap.
        const auto apply = [&](const double* x, double* y, std::size_t count) {
            for (std::size_t v = 0; v < count; ++v)
                for (std::size_t r = 0; r < n; ++r) {
                    double sum = x[v * n + r];
                    for (std::size_t c = 0; c < n; ++c)
                        sum -= m[c * n + r] * x[v * n + c];
                    y[v * n + r] = sum;
                }
        };
        std::vector<std::vector<double>> rhs(3, std::vector<double>(n));
        for (std::size_t r = 0; r < n; ++r) {
            rhs[0][r] = std::cos(0.3 * static_cast<double>(r));
            rhs[1][r] = r == 7 ? 1.0 : 0.0;
        }
        ScatteringGmres gmres(n, apply, 1e-14, 2 * n);
        const std::vector<std::vector<double>> solutions = gmres.Solve(rhs);
        EXPECT_LE(gmres.Residual(), 1e-14);

        ColumnMatrix dense(n, n), b(n, 2);
        for (std::size_t c = 0; c < n; ++c)
            for (std::size_t r = 0; r < n; ++r)
                dense.Column(c)[r] = (r == c ? 1.0 : 0.0) - m[c * n + r];
        for (std::size_t v = 0; v < 2; ++v)
            for (std::size_t r = 0; r < n; ++r)
                b.Column(v)[r] = rhs[v][r];
        // The system is square and invertible, so the least-squares solution solves it outright.
        const ColumnMatrix x = SolveLeastSquares(dense, b);
        for (std::size_t v = 0; v < 2; ++v) {
            double largest = 0.0;
            for (std::size_t r = 0; r < n; ++r)
                largest = std::max(largest, std::abs(x.Column(v)[r]));
            for (std::size_t r = 0; r < n; ++r)
                EXPECT_NEAR(solutions[v][r], x.Column(v)[r], 1e-12 * largest);
        }
        for (const double value : solutions[2])
            EXPECT_EQ(value, 0.0);
    }
}

} // namespace
} // namespace pairfield
