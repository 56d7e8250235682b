/*
 * Solves one linear system for several right-hand sides by GMRES without restarts, each with its
 * own Krylov space but sharing the operator calls. Solve normalises each right-hand side into a
 * first basis vector, then at every step packs the newest vectors of the unconverged systems into
 * one block, applies the operator once and hands each result to Extend. Extend keeps the
 * least-squares problem triangular as it grows, so the residual is known without forming a
 * solution. Solution is therefore needed only once per system, at the end.
 */
#include "exact/insulated_gmres.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pairfield {

namespace {

// Eight partial sums side by side: one sum alone waits on each addition.
__attribute__((target_clones("avx512f", "avx2", "default"))) double Dot(const std::vector<double>& x,
                                                                        const std::vector<double>& y)
{
    constexpr std::size_t kPartials = 8;
    double partial[kPartials] = {};
    std::size_t i = 0;
    for (; i + kPartials <= x.size(); i += kPartials)
        for (std::size_t l = 0; l < kPartials; ++l)
            partial[l] += x[i + l] * y[i + l];
    // The tail joins the first partial sum: with 19 elements, two blocks cover 0 to 15 and this
    // loop takes 16 to 18. The length comes from x, so y must be at least as long.
    for (; i < x.size(); ++i)
        partial[0] += x[i] * y[i];
    return ((partial[0] + partial[4]) + (partial[1] + partial[5])) +
           ((partial[2] + partial[6]) + (partial[3] + partial[7]));
}

// y -= f x
__attribute__((target_clones("avx512f", "avx2", "default"))) void Subtract(std::vector<double>& y, double f,
                                                                           const std::vector<double>& x)
{
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] -= f * x[i];
}

// One right-hand side: its Arnoldi basis V, the Hessenberg matrix reduced to the triangle R by
// the rotations (cosine, sine), and the rotated right-hand side g = G |b| e_1, whose last element
// is the residual.
struct Krylov {
    // Holds one vector more than there are triangle columns while the system can still grow; the
    // last one is the operator's next input.
    std::vector<std::vector<double>> basis;
    std::vector<std::vector<double>> triangle; // column j: R_(0..j, j)
    std::vector<double> cosines, sines;
    std::vector<double> g;
    double scale = 0.0; // |b|
    bool done = false;
};

// Adds the new vector w = A v_k to the basis: orthogonalises it, rotates its column of H.
void Extend(Krylov& krylov, std::vector<double> w)
{
    const std::size_t k = krylov.triangle.size();
    std::vector<double> h(k + 2);
    // The second pass removes what rounding left of the old directions after the first; its
    // corrections add to h, so the column still describes the whole projection.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t j = 0; j <= k; ++j) {
            const double d = Dot(w, krylov.basis[j]);
            h[j] += d;
            Subtract(w, d, krylov.basis[j]);
        }
    const double next = std::sqrt(Dot(w, w));
    h[k + 1] = next;
    // The earlier rotations must act on the new column in the order they were made, before its own
    // rotation can be chosen.
    for (std::size_t j = 0; j < k; ++j) {
        const double t = krylov.cosines[j] * h[j] + krylov.sines[j] * h[j + 1];
        h[j + 1] = -krylov.sines[j] * h[j] + krylov.cosines[j] * h[j + 1];
        h[j] = t;
    }
    // The new rotation zeroes the subdiagonal element. With h[k] = 3, next = 4 and g[k] = 10,
    // radius is 5, cosine 0.6 and sine 0.8, so g becomes 6 and -8, leaving a residual of 8.
    const double radius = std::hypot(h[k], h[k + 1]);
    krylov.cosines.push_back(h[k] / radius);
    krylov.sines.push_back(h[k + 1] / radius);
    h[k] = radius;
    h.pop_back();
    krylov.triangle.push_back(std::move(h));
    // Must precede the scaling of g[k], whose unrotated value it uses.
    krylov.g.push_back(-krylov.sines[k] * krylov.g[k]);
    krylov.g[k] *= krylov.cosines[k];
    if (!(next > 0)) { // the Krylov space is invariant: the solution in it is exact
        krylov.done = true;
        return;
    }
    for (double& v : w)
        v /= next;
    krylov.basis.push_back(std::move(w));
}

// x = V_k R^-1 g_(0..k).
std::vector<double> Solution(const Krylov& krylov, std::size_t size)
{
    const std::size_t k = krylov.triangle.size();
    std::vector<double> y(k), x(size);
    // Back substitution from the last row up; with no columns, x stays zero.
    for (std::size_t i = k; i-- > 0;) {
        double sum = krylov.g[i];
        for (std::size_t j = i + 1; j < k; ++j)
            sum -= krylov.triangle[j][i] * y[j];
        y[i] = sum / krylov.triangle[i][i];
    }
    for (std::size_t j = 0; j < k; ++j)
        Subtract(x, -y[j], krylov.basis[j]);
    return x;
}

} // namespace

ScatteringGmres::ScatteringGmres(std::size_t size, Operator apply, double tolerance, std::size_t most)
    : size_(size), apply_(std::move(apply)), tolerance_(tolerance), most_(most)
{
}

std::vector<std::vector<double>> ScatteringGmres::Solve(const std::vector<std::vector<double>>& rhs)
{
    std::vector<Krylov> systems(rhs.size());
    for (std::size_t r = 0; r < rhs.size(); ++r) {
        Krylov& krylov = systems[r];
        krylov.scale = std::sqrt(Dot(rhs[r], rhs[r]));
        krylov.g = {krylov.scale};
        // A zero right-hand side gets no basis vector and ends with the zero solution.
        krylov.done = !(krylov.scale > 0);
        if (!krylov.done) {
            krylov.basis.push_back(rhs[r]);
            for (double& v : krylov.basis.back())
                v /= krylov.scale;
        }
    }
    std::vector<double> x, y;
    for (std::size_t step = 0; step < most_; ++step) {
        // Chosen anew at each step, so converged systems drop out and the block shrinks. The
        // pointers hold because systems is never resized.
        std::vector<Krylov*> running;
        for (Krylov& krylov : systems)
            if (!krylov.done && std::abs(krylov.g.back()) > tolerance_ * krylov.scale)
                running.push_back(&krylov);
        if (running.empty())
            break;
        x.clear();
        for (const Krylov* krylov : running)
            x.insert(x.end(), krylov->basis.back().begin(), krylov->basis.back().end());
        y.resize(x.size());
        apply_(x.data(), y.data(), running.size());
        // Result r occupies elements r * size_ up to (r + 1) * size_, in the order in which
        // running was packed.
        for (std::size_t r = 0; r < running.size(); ++r)
            Extend(*running[r], std::vector<double>(y.begin() + static_cast<std::ptrdiff_t>(r * size_),
                                                    y.begin() + static_cast<std::ptrdiff_t>((r + 1) * size_)));
    }
    std::vector<std::vector<double>> solutions;
    for (const Krylov& krylov : systems) {
        solutions.push_back(Solution(krylov, size_));
        // Relative to each right-hand side's norm; the worst one is kept, including any value
        // residual_ already held.
        if (krylov.scale > 0)
            residual_ = std::max(residual_, std::abs(krylov.g.back()) / krylov.scale);
    }
    return solutions;
}

} // namespace pairfield
