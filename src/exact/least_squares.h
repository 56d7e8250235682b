#pragma once

#include "exact/precondition.h"

#include <cstddef>
#include <vector>

namespace pairfield {

// An m x n matrix stored by columns, for the collocation systems of the exact solution.
struct ColumnMatrix {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<double> values; // column j occupies [j * rows, (j + 1) * rows)

    ColumnMatrix(std::size_t m, std::size_t n) : rows(m), columns(n), values(m * n) {}
    double* Column(std::size_t j)
    {
        PAIRFIELD_EXPECTS(j < columns);
        return values.data() + j * rows;
    }
    const double* Column(std::size_t j) const
    {
        PAIRFIELD_EXPECTS(j < columns);
        return values.data() + j * rows;
    }
};

// The least-squares solutions X of A X ~ B, one column for each column of B (the right-hand
// sides share one factorisation), by Householder QR in the columns' order, in blocks of four.
// Each column of A is scaled to unit length first; a column that adds less than a relative 1e-12
// to the span of those before it is left out (its unknowns are zero), so that nearly dependent
// basis functions cannot blow up the coefficients; the bases put their leading functions first.
// A and B, of as many rows, at least as many as A has columns, are overwritten.
ColumnMatrix SolveLeastSquares(ColumnMatrix& a, ColumnMatrix& b);

} // namespace pairfield
