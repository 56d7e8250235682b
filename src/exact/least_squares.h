#pragma once

#include <cstddef>
#include <vector>

namespace pairfield {

// An m x n matrix stored by columns, for the collocation systems of the exact solution.
struct ColumnMatrix {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<double> values; // column j occupies [j * rows, (j + 1) * rows)

    ColumnMatrix(std::size_t m, std::size_t n) : rows(m), columns(n), values(m * n) {}
    double* Column(std::size_t j) { return values.data() + j * rows; }
    const double* Column(std::size_t j) const { return values.data() + j * rows; }
};

// The least-squares solution x of A x ~ b by Householder QR with column pivoting. Each column
// is scaled to unit length first; a column that adds less than a relative 1e-12 to the span
// of those before it is left out (its unknown is zero), so that nearly dependent basis
// functions cannot blow up the coefficients. A and b are overwritten.
std::vector<double> SolveLeastSquares(ColumnMatrix& a, std::vector<double>& b);

} // namespace pairfield
