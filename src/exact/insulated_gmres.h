#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace pairfield {

// GMRES (Y. Saad and M. H. Schultz, 1986) for the multiple-scattering system of the insulated
// pair, A x = b with A = I - (the scattering), which is applied, never factorised: the Arnoldi
// basis by modified Gram-Schmidt, orthogonalised twice (W. Kahan's "twice is enough"), the least-
// squares problem by Givens rotations, no restart. Several right-hand sides are solved in step,
// each in its own Krylov space, so that each application of A reads its coefficients once for all.
class ScatteringGmres {
public:
    // y_r = A x_r for the `count` vectors x_r of `size` values each, stored one after another.
    using Operator = std::function<void(const double* x, double* y, std::size_t count)>;

    ScatteringGmres(std::size_t size, Operator apply, double tolerance, std::size_t most);

    // The solutions of A x = b for each b, each to |b - A x| <= tolerance |b| or after `most`
    // steps.
    std::vector<std::vector<double>> Solve(const std::vector<std::vector<double>>& rhs);

    // The largest relative residual left, |b - A x| / |b|.
    double Residual() const { return residual_; }

private:
    std::size_t size_;
    Operator apply_;
    double tolerance_;
    std::size_t most_;
    double residual_ = 0.0;
};

} // namespace pairfield
