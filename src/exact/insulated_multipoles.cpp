#include "exact/insulated_multipoles.h"

#include "exact/complex_plane.h"
#include "exact/insulated_gmres.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>

namespace pairfield {

namespace {

using namespace unchecked_complex;

// GMRES solves the multiple scattering to this relative residual, far below the truncation's.
constexpr double kIterationTolerance = 1e-12;
constexpr std::size_t kMostIterations = 300;
// The low orders of each body whose scattering among themselves the general cable's GMRES is
// given solved (its preconditioner): 12 take the fewest steps for their cost, 8 to 24 about as
// few.
constexpr std::size_t kLowOrders = 12;

// Products written once for real and complex coefficients.
using unchecked_complex::Mul;
inline double Mul(double a, double b)
{
    return a * b;
}

// The unknowns of body j: gamma_j, then the parts of S_jn for n = 1..N (Re S_jn and Im S_jn, or
// S_jn alone when real: `parts` of them); the equations of body i in the same places: its
// constant, then the parts of order n.
std::size_t Block(std::size_t orders, std::size_t parts)
{
    return 1 + parts * orders;
}

// The factors of the recursions from order n - 1 to n (IncidentTable).
template <typename Scalar>
struct Recursion {
    Scalar p, q, u, alpha, alphaPrime;
};

// Orders advanced in one pass over k: each order's recursion in k is a chain of products that
// waits on itself, and M of them side by side keep the processor busy.
constexpr std::size_t kOrdersAPass = 4;

// g and h from order n - 1 to n + M - 1 in one pass over k, every order stored, each entry by the
// same operations as one order at a time: g^n_k = p g^(n-1)_k + q g^n_(k-1), and with
// s_k = u s_(k-1) + h^(n-1)_(k-1), h^n_k = alpha h^(n-1)_k + alpha' s_k.
template <std::size_t M, typename Scalar, typename Store>
[[gnu::always_inline]] inline void NextOrders(std::vector<Scalar>& g, std::vector<Scalar>& h, bool direct,
                                              const Recursion<Scalar>& r, std::size_t n, const Store& store)
{
    Scalar before[M], tail[M], previous[M]; // h^(n+m-1)_(k-1), s_k and g^(n+m)_(k-1) of order n + m
    Scalar hk = h[0], gk = g[0];
    for (std::size_t m = 0; m < M; ++m) {
        before[m] = hk;
        tail[m] = 0.0;
        hk = Mul(r.alpha, hk);
        gk = direct ? Mul(r.p, gk) : 0.0;
        previous[m] = gk;
        store(n + m, 0, gk, hk);
    }
    h[0] = hk;
    g[0] = gk;
    const std::size_t highest = h.size() - 1;
    for (std::size_t k = 1; k <= highest; ++k) {
        hk = h[k];
        gk = g[k];
        for (std::size_t m = 0; m < M; ++m) {
            tail[m] = Mul(r.u, tail[m]) + before[m];
            before[m] = hk;
            hk = Mul(r.alpha, hk) + Mul(r.alphaPrime, tail[m]);
            if (direct) {
                gk = Mul(r.p, gk) + Mul(r.q, previous[m]);
                previous[m] = gk;
            }
            store(n + m, k, gk, hk);
        }
        h[k] = hk;
        g[k] = gk;
    }
}

// On a diameter, the centres on the real axis: the Taylor coefficients about c_i, in
// zeta = (z - c_i) / a_i up to order K, of the incident complex potential of every unknown, all
// real: column m at [m * (K + 1), (m + 1) * (K + 1)), written over table[0, 2 * Block(N, 1) * (K + 1)).
void IncidentTable(const InsulatedBody (&bodies)[2], int i, std::size_t orders, std::size_t highest, double* table)
{
    const std::size_t stride = highest + 1;
    const std::size_t block = Block(orders, 1);
    const InsulatedBody& own = bodies[i];
    const double ai = own.insulationRadius;
    const double ci = own.centre.real();
    std::vector<double> g(stride), h(stride);
    for (int j = 0; j < 2; ++j) {
        const InsulatedBody& other = bodies[j];
        const double aj = other.insulationRadius;
        const double cj = other.centre.real();
        const double b = 1.0 - cj * ci;
        const double u = cj * (ai / b);
        const bool direct = j != i; // the other body's own multipoles, besides every image
        const double d = ci - cj;
        const double q = direct ? -ai / d : 0.0;
        const double p = direct ? aj / d : 0.0;

        // The line charge and its image: log(z - c_j) - log(1 - conj(c_j) z); for the body's own,
        // its log(z - c_i) is its scattered part, ln a_i on the interface.
        double* column = table + static_cast<std::size_t>(j) * block * stride;
        column[0] = (direct ? std::log(std::abs(d)) : std::log(ai)) - std::log(std::abs(b));
        double powerU = 1.0, powerQ = 1.0;
        for (std::size_t k = 1; k <= highest; ++k) {
            powerU *= u;
            powerQ *= q;
            column[k] = (powerU - powerQ) / static_cast<double>(k);
        }

        // The multipoles: g^n = g^(n-1) p / (1 - q zeta) and h^n = h^(n-1) (alpha + alpha' zeta / (1 - u zeta)).
        const double alpha = aj * ci / b;
        const double alphaPrime = alpha * u + aj * ai / b;
        g[0] = direct ? 1.0 : 0.0;
        h[0] = 1.0;
        std::fill(g.begin() + 1, g.end(), 0.0);
        std::fill(h.begin() + 1, h.end(), 0.0);
        // S g^n - conj(S) h^n: S = 1 gives g - h.
        const auto store = [column, stride](std::size_t n, std::size_t k, double gk, double hk) {
            column[n * stride + k] = gk - hk;
        };
        std::size_t n = 1;
        for (; n + kOrdersAPass <= orders + 1; n += kOrdersAPass)
            NextOrders<kOrdersAPass>(g, h, direct, {p, q, u, alpha, alphaPrime}, n, store);
        for (; n <= orders; ++n)
            NextOrders<1>(g, h, direct, {p, q, u, alpha, alphaPrime}, n, store);
    }
}

// y_v += sum_c f_v,c x_c for `count` vectors y_v (at y + v * size) and their factors f_v (at
// f + v * size), the `columns` columns x_c at x + c * stride, n values each: the columns added
// one after another, element by element, so that every vector width gives the same bits as
// adding them one at a time. The multiple scattering spends most of its time here: four columns
// a pass keep each y_v in registers, where a column a pass reloaded and stored y_v each time
// (twice the time), and each pass's columns are read from memory once for every y_v.
__attribute__((target_clones("avx512f", "avx2", "default"))) void AddColumns(double* y, const double* f,
                                                                             std::size_t size, std::size_t count,
                                                                             const double* x, std::size_t stride,
                                                                             std::size_t columns, std::size_t n)
{
    std::size_t c = 0;
    for (; c + 4 <= columns; c += 4) {
        const double *x0 = x + c * stride, *x1 = x0 + stride, *x2 = x1 + stride, *x3 = x2 + stride;
        for (std::size_t v = 0; v < count; ++v) {
            double* out = y + v * size;
            const double* factor = f + v * size + c;
            const double f0 = factor[0], f1 = factor[1], f2 = factor[2], f3 = factor[3];
            for (std::size_t i = 0; i < n; ++i)
                out[i] = out[i] + f0 * x0[i] + f1 * x1[i] + f2 * x2[i] + f3 * x3[i];
        }
    }
    for (; c < columns; ++c)
        for (std::size_t v = 0; v < count; ++v) {
            double* out = y + v * size;
            const double factor = f[v * size + c], *column = x + c * stride;
            for (std::size_t i = 0; i < n; ++i)
                out[i] += factor * column[i];
        }
}

// The incident orders measured beyond the N solved for, for the residual.
std::size_t Measured(std::size_t orders)
{
    return orders + std::max<std::size_t>(8, orders / 4);
}

// sum_(k>N) w_k |F_k| of the incident orders that the solution leaves unanswered, measured up to
// the highest order held and beyond it taken to fall on as it fell over the measured orders: the
// sums over the two halves of them give the fall over half their span. Weights at [k - N - 1].
struct Unanswered {
    double sum = 0.0;
    double fall = 0.0; // per order
};

Unanswered Tail(const std::vector<Complex>& incident, std::size_t orders, const std::vector<double>& weights)
{
    const std::size_t highest = incident.size() - 1;
    const std::size_t half = (highest - orders) / 2;
    double first = 0.0, second = 0.0;
    for (std::size_t k = orders + 1; k <= orders + 2 * half; ++k)
        (k <= orders + half ? first : second) += weights[k - orders - 1] * std::abs(incident[k]);
    if (second == 0) // nothing beyond the first half: an exact solution in N orders
        return {first, 0.0};
    const double fall = second / first;
    if (!(fall < 1))
        return {std::numeric_limits<double>::infinity(), 1.0};
    return {first + second / (1 - fall), std::pow(fall, 1 / static_cast<double>(half))};
}

// The frame the multiple scattering is solved in: the plane turned by conj(axis), so that
// centres on one diameter of the sheath lie on the real axis (within the rounding of their
// coordinates, a few units of the last place). The cable is then its own mirror image in that
// axis: the unit potentials are symmetric, and every coefficient and every entry of the tables is
// real, a quarter of the complex ones' memory and work. Equal bodies on either side of the
// sheath's centre are besides each other's image through it, z -> -z (mirrored): with zeta_1 =
// -zeta_0 there, the field of the line charges gamma = (1, s), s = +-1, has S_1n = s (-1)^n S_0n,
// so that each of the two modes is solved with body 0's unknowns and tables alone.
struct Frame {
    Complex axis = 1.0;
    bool onAxis = false;
    bool mirrored = false;
    InsulatedBody bodies[2];
};

Frame FrameOf(const InsulatedBody (&bodies)[2])
{
    Frame frame{1.0, false, false, {bodies[0], bodies[1]}};
    const Complex c0 = bodies[0].centre, c1 = bodies[1].centre;
    const double cross = (c0 * std::conj(c1)).imag();
    if (!(std::abs(cross) <= 8 * std::numeric_limits<double>::epsilon() * std::abs(c0) * std::abs(c1)))
        return frame;
    const Complex far = std::abs(c0) >= std::abs(c1) ? c0 : c1;
    frame.axis = far / std::abs(far);
    if (frame.axis.real() < 0 || (frame.axis.real() == 0 && frame.axis.imag() < 0))
        frame.axis = -frame.axis;
    frame.onAxis = true;
    for (InsulatedBody& body : frame.bodies)
        body.centre = Mul(body.centre, std::conj(frame.axis)).real();
    const InsulatedBody &b0 = frame.bodies[0], &b1 = frame.bodies[1];
    frame.mirrored = b0.centre != 0.0 && b1.centre == -b0.centre && b0.conductorRadius == b1.conductorRadius &&
                     b0.insulationRadius == b1.insulationRadius && b0.permittivity == b1.permittivity;
    return frame;
}

// The LU factorisation of a square matrix with partial pivoting, to solve with it many times.
class DenseLu {
public:
    // a: n x n, row r at [r * n, (r + 1) * n).
    DenseLu(std::vector<double> a, std::size_t n) : lu_(std::move(a)), n_(n), pivots_(n)
    {
        for (std::size_t c = 0; c < n; ++c) {
            std::size_t pivot = c;
            for (std::size_t r = c + 1; r < n; ++r)
                if (std::abs(lu_[r * n + c]) > std::abs(lu_[pivot * n + c]))
                    pivot = r;
            pivots_[c] = pivot;
            std::swap_ranges(lu_.begin() + static_cast<std::ptrdiff_t>(c * n),
                             lu_.begin() + static_cast<std::ptrdiff_t>((c + 1) * n),
                             lu_.begin() + static_cast<std::ptrdiff_t>(pivot * n));
            const double* top = lu_.data() + c * n;
            for (std::size_t r = c + 1; r < n; ++r) {
                double* row = lu_.data() + r * n;
                const double factor = row[c] / top[c];
                row[c] = factor;
                for (std::size_t k = c + 1; k < n; ++k)
                    row[k] -= factor * top[k];
            }
        }
    }

    // x := a^-1 x
    void Solve(double* x) const
    {
        for (std::size_t c = 0; c < n_; ++c)
            std::swap(x[c], x[pivots_[c]]);
        for (std::size_t r = 0; r < n_; ++r)
            for (std::size_t k = 0; k < r; ++k)
                x[r] -= lu_[r * n_ + k] * x[k];
        for (std::size_t r = n_; r-- > 0;) {
            for (std::size_t k = r + 1; k < n_; ++k)
                x[r] -= lu_[r * n_ + k] * x[k];
            x[r] /= lu_[r * n_ + r];
        }
    }

private:
    std::vector<double> lu_;
    std::size_t n_;
    std::vector<std::size_t> pivots_;
};

// (-1)^n
double Alternating(std::size_t n)
{
    return n % 2 == 0 ? 1.0 : -1.0;
}

// Entries of a table of translations this small in all are left out: below the rounding of the
// incident coefficients they add to.
constexpr double kNegligible = 1e-17;

// |Re x| + |Im x|, at least |x|.
double Size(double x)
{
    return std::abs(x);
}

double Size(Complex x)
{
    return std::abs(x.real()) + std::abs(x.imag());
}

// The orders and rows of a table of powers that are held, and the sum of the moduli of the
// entries left out, at most.
struct Held {
    std::size_t columns = 0;
    std::size_t rows = 0;
    double dropped = 0.0;
};

// The powers f^n, n = 1..N, of a Moebius function f(zeta) = alpha + alpha' zeta / (1 - u zeta),
// |u| < 1, as their Taylor coefficients up to order K (the recursion of NextOrders' h), each
// given to write(n, k, value). The sums of the moduli of the coefficients held of f g are at most
// ||f|| = |alpha| + |alpha'| / (1 - |u|) times those of g (the l1 norm of Taylor coefficients is
// submultiplicative), so that once ||f|| < 1 and a column's sum times ||f|| / (1 - ||f||) is
// below kNegligible the columns after it are left out; then the last rows whose sums over the
// columns held are below it together.
template <typename Scalar, typename Write>
Held PowersOf(const Recursion<Scalar>& f, std::size_t orders, std::size_t highest, const Write& write)
{
    const std::size_t stride = highest + 1;
    std::vector<Scalar> unused(stride), power(stride);
    power[0] = 1.0;
    std::vector<double> columnSums(orders), rowSums(stride);
    const auto store = [&](std::size_t n, std::size_t k, Scalar, Scalar value) {
        write(n, k, value);
        columnSums[n - 1] += Size(value);
        rowSums[k] += Size(value);
    };
    const double norm = std::abs(f.alpha) + std::abs(f.alphaPrime) / (1 - std::abs(f.u));
    Held held{orders, stride, 0.0};
    for (std::size_t n = 1; n <= orders;) {
        if (n + kOrdersAPass <= orders + 1) {
            NextOrders<kOrdersAPass>(unused, power, false, f, n, store);
            n += kOrdersAPass;
        } else {
            NextOrders<1>(unused, power, false, f, n, store);
            ++n;
        }
        const double beyond = columnSums[n - 2] * norm / (1 - norm);
        if (norm < 1 && beyond <= kNegligible && n <= orders) {
            held = {n - 1, stride, beyond};
            break;
        }
    }
    while (held.rows > 1 && held.dropped + rowSums[held.rows - 1] <= 2 * kNegligible)
        held.dropped += rowSums[--held.rows];
    return held;
}

// Memory each thread keeps for the tables: taken afresh from the system each time, their pages
// cost a quarter of the solution in faults.
double* Workspace(std::size_t doubles)
{
    thread_local std::vector<double> workspace;
    workspace.resize(doubles);
    return workspace.data();
}

// The re-expansions about each body's centre of the general cable, whose bodies are no mirror
// image of themselves, in frames where they are real wherever they can be. About c_i, the other
// body's multipoles along the line of centres, d = c_i - c_j = |d| e: in zeta' = conj(e) zeta,
// g_j^n = conj(e)^n (p / (1 - q zeta'))^n with p = a_j / |d|, q = -a_i / |d| real, so that
// F_k += conj(e)^k sum_n R_kn conj(e)^n S_jn with a real table R. Body i's own image along its
// diameter, c_i = |c_i| e: h_i^n = e^n (the real h of a centre |c_i|)^n, so that
// F_k -= conj(e)^k sum_n R'_kn conj(conj(e)^n S_in). Only the other body's image, h_j^n about
// c_i, is complex; it is far (beyond the sheath), its table falls fast and is held only as far as
// it is not negligible. Each table's memory is a quarter of the complex one's, the image's far
// less, and every GMRES step reads them once.
class Translations {
public:
    Translations(const InsulatedBody (&bodies)[2], std::size_t orders, std::size_t highest)
        : orders_(orders), stride_(highest + 1)
    {
        // Per body: the two real tables, the image's (two complex columns an order) and the line charges'.
        const std::size_t perBody = 2 * orders * stride_ + 4 * orders * stride_ + 4 * stride_;
        double* memory = Workspace(2 * perBody);
        for (int i = 0; i < 2; ++i) {
            Body& own = bodies_[i];
            own.direct = memory;
            own.ownImage = own.direct + orders * stride_;
            own.image = reinterpret_cast<Complex*>(own.ownImage + orders * stride_);
            own.lineCharges[0] = own.image + 2 * orders * stride_;
            own.lineCharges[1] = own.lineCharges[0] + stride_;
            memory += perBody;
            Build(bodies, i);
        }
    }

    // The sum of the moduli of the entries left out.
    double Dropped() const
    {
        double sum = 0.0;
        for (const Body& body : bodies_)
            sum += body.directHeld.dropped + body.ownImageHeld.dropped + body.imageHeld.dropped;
        return sum;
    }

    // The incident coefficient of order k about c_i of the line charge gamma_j = 1, k = 0..K.
    const Complex* LineCharge(int i, int j) const { return bodies_[i].lineCharges[j]; }

    // F_ik, k in [from, from + rows), as parts at f[2 (k - from)], += the incident field about
    // c_i of the multipoles s of both bodies (the parts of S_jn, n = 1..orders, at
    // s[j * bodyStride + 2 (n - 1)]), for `count` of them at s + v * size, f + v * size.
    void Add(int i, const double* s, std::size_t orders, std::size_t bodyStride, std::size_t size, std::size_t count,
             double* f, std::size_t from, std::size_t rows) const
    {
        const Body& own = bodies_[i];
        const double* other = s + static_cast<std::size_t>(1 - i) * bodyStride;
        AddTurned(own.direct, own.directHeld, own.toLine.data(), false, 1.0, other, orders, size, count, f, from, rows);
        AddTurned(own.ownImage, own.ownImageHeld, own.toCentre.data(), true, -1.0,
                  s + static_cast<std::size_t>(i) * bodyStride, orders, size, count, f, from, rows);
        const Held& held = own.imageHeld;
        if (from < held.rows)
            AddColumns(f, other, size, count, reinterpret_cast<const double*>(own.image + from), 2 * stride_,
                       2 * std::min(orders, held.columns), 2 * std::min(rows, held.rows - from));
    }

private:
    struct Body {
        double* direct = nullptr;   // R: column n at [(n - 1) * (K + 1)]
        double* ownImage = nullptr; // R'
        Complex* image = nullptr;   // -h_j^n and i h_j^n, the answers to Re S_jn and Im S_jn
        Complex* lineCharges[2] = {};
        Held directHeld, ownImageHeld, imageHeld;
        std::vector<Complex> toLine, toCentre; // conj(e)^k, k = 0..K, of each frame
    };

    void Build(const InsulatedBody (&bodies)[2], int i)
    {
        const InsulatedBody& own = bodies[i];
        const InsulatedBody& other = bodies[1 - i];
        const double ai = own.insulationRadius, aj = other.insulationRadius;
        const Complex ci = own.centre, cj = other.centre;
        Body& body = bodies_[i];
        const std::size_t stride = stride_;

        const Complex d = ci - cj;
        const double distance = std::abs(d);
        const double p = aj / distance, q = -ai / distance;
        body.directHeld = PowersOf<double>(
            {0, 0, q, p, p * q}, orders_, stride - 1,
            [&](std::size_t n, std::size_t k, double value) { body.direct[(n - 1) * stride + k] = value; });
        const double radius = std::abs(ci);
        const double b = 1 - radius * radius, u = radius * ai / b, alpha = ai * radius / b;
        body.ownImageHeld = PowersOf<double>(
            {0, 0, u, alpha, alpha * u + ai * ai / b}, orders_, stride - 1,
            [&](std::size_t n, std::size_t k, double value) { body.ownImage[(n - 1) * stride + k] = value; });
        const Complex across = 1.0 - Mul(std::conj(cj), ci);
        const Complex imageU = Mul(std::conj(cj), ai / across);
        const Complex imageAlpha = aj * ci / across;
        body.imageHeld = PowersOf<Complex>({0, 0, imageU, imageAlpha, Mul(imageAlpha, imageU) + aj * ai / across},
                                           orders_, stride - 1, [&](std::size_t n, std::size_t k, Complex value) {
                                               Complex* column = body.image + 2 * (n - 1) * stride;
                                               column[k] = -value;
                                               column[stride + k] = {-value.imag(), value.real()};
                                           });
        const auto powers = [stride](Complex base) {
            std::vector<Complex> power(stride, 1.0);
            for (std::size_t k = 1; k < stride; ++k)
                power[k] = Mul(power[k - 1], base);
            return power;
        };
        body.toLine = powers(std::conj(d) / distance);
        body.toCentre = powers(radius > 0 ? std::conj(ci) / radius : Complex(1.0));

        // The line charges and their images: log(z - c_j) - log(1 - conj(c_j) z); for the body's
        // own, its log(z - c_i) is its scattered part, ln a_i on the interface.
        for (int j = 0; j < 2; ++j) {
            const Complex c = j == i ? ci : cj;
            const Complex toImage = 1.0 - Mul(std::conj(c), ci);
            const Complex imageRatio = Mul(std::conj(c), ai / toImage);
            const Complex ratio = j == i ? 0.0 : -ai / d;
            Complex* column = body.lineCharges[j];
            column[0] = (j == i ? std::log(ai) : std::log(distance)) - std::log(std::abs(toImage));
            Complex powerU = 1.0, powerQ = 1.0;
            for (std::size_t k = 1; k < stride; ++k) {
                powerU = Mul(powerU, imageRatio);
                powerQ = Mul(powerQ, ratio);
                column[k] = (powerU - powerQ) / static_cast<double>(k);
            }
        }
    }

    // f += sign turn^k sum_n table_kn (turn^n S_n, conjugated if asked), for the real table.
    void AddTurned(const double* table, const Held& held, const Complex* turn, bool conjugate, double sign,
                   const double* s, std::size_t orders, std::size_t size, std::size_t count, double* f,
                   std::size_t from, std::size_t rows) const
    {
        if (from >= held.rows)
            return;
        const std::size_t columns = std::min(orders, held.columns), taken = std::min(rows, held.rows - from);
        const std::size_t width = std::max(columns, taken);
        thread_local std::vector<double> turned, sums; // each vector's real parts, then its imaginary
        turned.resize(2 * count * width);
        sums.assign(2 * count * width, 0.0);
        for (std::size_t v = 0; v < count; ++v) {
            const double* own = s + v * size;
            double* re = turned.data() + 2 * v * width;
            for (std::size_t n = 1; n <= columns; ++n) {
                const Complex z = Mul(Complex(own[2 * n - 2], own[2 * n - 1]), turn[n]);
                re[n - 1] = z.real();
                re[width + n - 1] = conjugate ? -z.imag() : z.imag();
            }
        }
        AddColumns(sums.data(), turned.data(), width, 2 * count, table + from, stride_, columns, taken);
        for (std::size_t v = 0; v < count; ++v) {
            const double* re = sums.data() + 2 * v * width;
            double* out = f + v * size;
            for (std::size_t k = 0; k < taken; ++k) {
                const Complex z = Mul(Complex(re[k], re[width + k]), turn[from + k]);
                out[2 * k] += sign * z.real();
                out[2 * k + 1] += sign * z.imag();
            }
        }
    }

    std::size_t orders_;
    std::size_t stride_;
    Body bodies_[2];
};

} // namespace

InsulatedMultipoles::InsulatedMultipoles(const InsulatedBody (&bodies)[2], double fillerPermittivity,
                                         std::size_t orders)
    : bodies_{bodies[0], bodies[1]}, filler_(fillerPermittivity), orders_(orders)
{
    for (int i = 0; i < 2; ++i)
        for (std::size_t n = 1; n <= Measured(orders); ++n) {
            const OrderResponse response = Respond(bodies_[i], filler_, n);
            response_[i].reflection.push_back(response.reflection);
            response_[i].inside.push_back(response.inside);
        }
    const Frame frame = FrameOf(bodies_);
    if (frame.onAxis)
        SolveOnDiameter(frame.bodies, frame.axis, frame.mirrored);
    else
        SolveGeneral();
    for (MultipoleField& field : unit_)
        for (int i = 0; i < 2; ++i) {
            const Unanswered residual = Tail(field.incident[i], orders,
                                             std::vector<double>(Measured(orders) - orders, 1.0));
            potentialResidual_ = std::max(potentialResidual_, residual.sum);
            residualFall_ = std::max(residualFall_, residual.fall);
        }
}

void InsulatedMultipoles::Answer(int i, std::size_t parts, std::size_t orders, double* y) const
{
    for (std::size_t n = 1; n <= orders; ++n) {
        y[parts * (n - 1)] *= response_[i].reflection[n - 1];
        if (parts == 2)
            y[2 * n - 1] *= -response_[i].reflection[n - 1];
    }
}

void InsulatedMultipoles::Residue(int i, std::size_t parts, const double* s, double* y, std::size_t count,
                                  std::size_t size) const
{
    for (std::size_t v = 0; v < count; ++v) {
        double* out = y + v * size;
        Answer(i, parts, orders_, out);
        const double* in = s + v * size;
        for (std::size_t r = 0; r < parts * orders_; ++r)
            out[r] = in[r] - out[r];
    }
}

void InsulatedMultipoles::Unite(const std::vector<std::vector<double>>& answers, double (&constants)[2][2],
                                std::size_t parts, int built, const IncidentOf& incident)
{
    const std::size_t orders = orders_;
    const std::size_t unknowns = parts * orders;
    const std::size_t block = Block(orders, parts);
    for (int i = 0; i < 2; ++i)
        constants[i][i] -= filler_ / bodies_[i].permittivity *
                           std::log(bodies_[i].insulationRadius / bodies_[i].conductorRadius);

    // Conductor p at 1 V: the line charges from the 2 x 2 system of the constants, Cramer's rule.
    const double determinant = constants[0][0] * constants[1][1] - constants[0][1] * constants[1][0];
    for (int p = 0; p < 2; ++p) {
        MultipoleField& field = unit_[p];
        field.potential[p] = 1.0;
        field.logarithm[0] = (p == 0 ? constants[1][1] : -constants[0][1]) / determinant;
        field.logarithm[1] = (p == 0 ? -constants[1][0] : constants[0][0]) / determinant;
        std::vector<double> x(2 * block); // gamma_j, then the multipoles, of each body j
        for (int j = 0; j < 2; ++j) {
            x[static_cast<std::size_t>(j) * block] = field.logarithm[j];
            for (std::size_t r = 0; r < unknowns; ++r)
                x[static_cast<std::size_t>(j) * block + 1 + r] =
                    field.logarithm[0] * answers[0][static_cast<std::size_t>(j) * unknowns + r] +
                    field.logarithm[1] * answers[1][static_cast<std::size_t>(j) * unknowns + r];
        }
        for (int i = 0; i < 2; ++i) {
            const double* own = x.data() + static_cast<std::size_t>(i) * block;
            for (std::size_t n = 1; n <= orders; ++n)
                field.scattered[i].push_back(parts == 2 ? Complex(own[2 * n - 1], own[2 * n]) : Complex(own[n]));
        }
        for (int i = 0; i < built; ++i)
            field.incident[i] = incident(i, x);
    }
}

void InsulatedMultipoles::SolveOnDiameter(const InsulatedBody (&frame)[2], Complex axis, bool mirrored)
{
    const std::size_t orders = orders_;
    const std::size_t highest = Measured(orders);
    const std::size_t stride = highest + 1;
    const std::size_t block = Block(orders, 1);
    const std::size_t unknowns = orders; // of the multipoles of one body
    // A mirrored cable needs body 0's tables alone.
    const std::size_t tableSize = 2 * block * stride;
    const int built = mirrored ? 1 : 2;
    double* const workspace = Workspace(static_cast<std::size_t>(built) * tableSize);
    const double* const tables[2] = {workspace, mirrored ? nullptr : workspace + tableSize};
    for (int i = 0; i < built; ++i)
        IncidentTable(frame, i, orders, highest, workspace + static_cast<std::size_t>(i) * tableSize);
    // Column c of source j at body i, as orders k = 0, 1, ...
    const auto column = [&](int i, int j, std::size_t c) {
        return tables[i] + (static_cast<std::size_t>(j) * block + c) * stride;
    };
    // The multiple scattering: s - answer(incident(s)) for the multipoles s of both bodies, for
    // several s at once, each column of the tables read once for all of them.
    const auto scattering = [&](const double* s, double* y, std::size_t count) {
        const std::size_t size = 2 * unknowns;
        for (int i = 0; i < 2; ++i) {
            const std::size_t at = static_cast<std::size_t>(i) * unknowns;
            for (std::size_t v = 0; v < count; ++v)
                std::fill_n(y + v * size + at, unknowns, 0.0);
            for (int j = 0; j < 2; ++j) // the columns of the multipoles, from order 1 on
                AddColumns(y + at, s + static_cast<std::size_t>(j) * unknowns, size, count, column(i, j, 1) + 1, stride,
                           unknowns, unknowns);
            Residue(i, 1, s + at, y + at, count, size);
        }
    };
    // Mirrored, the same for the two modes of body 0 (gamma = (1, 1) then (1, -1)) side by side
    // in each vector: the incident field of body 1's multipoles s (-1)^n S_0n.
    std::vector<double> image;
    const auto modes = [&](const double* s, double* y, std::size_t count) {
        const std::size_t vectors = 2 * count;
        image.resize(vectors * unknowns);
        for (std::size_t v = 0; v < vectors; ++v)
            for (std::size_t n = 1; n <= orders; ++n)
                image[v * unknowns + n - 1] = Alternating(v + n) * s[v * unknowns + n - 1];
        std::fill_n(y, vectors * unknowns, 0.0);
        AddColumns(y, s, unknowns, vectors, column(0, 0, 1) + 1, stride, unknowns, unknowns);
        AddColumns(y, image.data(), unknowns, vectors, column(0, 1, 1) + 1, stride, unknowns, unknowns);
        Residue(0, 1, s, y, vectors, unknowns);
    };

    // The multipoles that answer each line charge alone, gamma_j = 1 (mirrored: the two modes);
    // then the constants.
    std::vector<std::vector<double>> rhs;
    if (mirrored) {
        rhs.assign(1, std::vector<double>(2 * unknowns));
        for (std::size_t mode = 0; mode < 2; ++mode) {
            double* b = rhs[0].data() + mode * unknowns;
            for (std::size_t r = 0; r < unknowns; ++r)
                b[r] = column(0, 0, 0)[1 + r] + Alternating(mode) * column(0, 1, 0)[1 + r];
            Answer(0, 1, orders, b);
        }
    } else {
        rhs.assign(2, std::vector<double>(2 * unknowns));
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const double* incident = column(i, j, 0) + 1;
                double* b = rhs[static_cast<std::size_t>(j)].data() + static_cast<std::size_t>(i) * unknowns;
                std::copy(incident, incident + unknowns, b);
                Answer(i, 1, orders, b);
            }
    }
    ScatteringGmres gmres(2 * unknowns, mirrored ? ScatteringGmres::Operator(modes) : scattering, kIterationTolerance,
                          kMostIterations);
    std::vector<std::vector<double>> answers = gmres.Solve(rhs);
    iterationResidual_ = gmres.Residual();
    if (mirrored) { // gamma = (1, 0) and (0, 1), half the sum and half the difference of the modes
        const std::vector<double> both = std::move(answers[0]);
        answers.assign(2, std::vector<double>(2 * unknowns));
        for (std::size_t n = 1; n <= orders; ++n) {
            const double plus = both[n - 1] / 2, minus = both[unknowns + n - 1] / 2;
            answers[0][n - 1] = plus + minus;
            answers[1][n - 1] = plus - minus;
            answers[0][unknowns + n - 1] = Alternating(n) * (plus - minus);
            answers[1][unknowns + n - 1] = Alternating(n) * (plus + minus);
        }
    }
    double constants[2][2]; // of body i for gamma_j = 1
    for (int i = 0; i < built; ++i)
        for (int j = 0; j < 2; ++j) {
            double constant = column(i, j, 0)[0];
            for (int source = 0; source < 2; ++source)
                for (std::size_t c = 1; c < block; ++c)
                    constant +=
                        answers[static_cast<std::size_t>(j)][static_cast<std::size_t>(source) * unknowns + c - 1] *
                        column(i, source, c)[0];
            constants[i][j] = constant;
        }
    if (mirrored) {
        constants[1][0] = constants[0][1];
        constants[1][1] = constants[0][0];
    }
    Unite(answers, constants, 1, built, [&](int i, const std::vector<double>& x) {
        std::vector<double> incident(stride);
        for (std::size_t m = 0; m < 2 * block; ++m) {
            const double* from = tables[i] + m * stride;
            for (std::size_t k = 0; k < stride; ++k)
                incident[k] += x[m] * from[k];
        }
        return std::vector<Complex>(incident.begin(), incident.end());
    });
    // The incident orders of body 1 of a mirrored cable are (-1)^k those of body 0 of the other
    // conductor at 1 V.
    if (mirrored)
        for (int p = 0; p < 2; ++p)
            for (std::size_t k = 0; k < stride; ++k)
                unit_[p].incident[1].push_back(Alternating(k) * unit_[1 - p].incident[0][k]);

    // Back to the sheath's frame: zeta is conj(axis) times the frame's, S_n axis^n and F_k conj(axis)^k.
    for (MultipoleField& field : unit_)
        for (int i = 0; i < 2; ++i) {
            Complex turn = 1.0;
            for (Complex& s : field.scattered[i]) {
                turn = Mul(turn, axis);
                s = Mul(s, turn);
            }
            turn = 1.0;
            for (Complex& f : field.incident[i]) {
                f = Mul(f, turn);
                turn = Mul(turn, std::conj(axis));
            }
        }
}

void InsulatedMultipoles::SolveGeneral()
{
    const std::size_t orders = orders_;
    const std::size_t highest = Measured(orders);
    const std::size_t stride = highest + 1;
    const std::size_t unknowns = 2 * orders; // the parts of one body's multipoles
    const std::size_t block = Block(orders, 2);
    const Translations translations(bodies_, orders, highest);
    const auto scattering = [&](const double* s, double* y, std::size_t count) {
        const std::size_t size = 2 * unknowns;
        for (int i = 0; i < 2; ++i) {
            const std::size_t at = static_cast<std::size_t>(i) * unknowns;
            for (std::size_t v = 0; v < count; ++v)
                std::fill_n(y + v * size + at, unknowns, 0.0);
            translations.Add(i, s, orders, unknowns, size, count, y + at, 1, orders);
            Residue(i, 2, s + at, y + at, count, size);
        }
    };
    std::vector<std::vector<double>> rhs(2, std::vector<double>(2 * unknowns));
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const double* incident = reinterpret_cast<const double*>(translations.LineCharge(i, j) + 1);
            double* b = rhs[static_cast<std::size_t>(j)].data() + static_cast<std::size_t>(i) * unknowns;
            std::copy(incident, incident + unknowns, b);
            Answer(i, 2, orders, b);
        }
    // Preconditioned by the low orders: M is A's block of the orders up to m of both bodies
    // (factorised), the identity on the rest, and GMRES solves A M^-1 u = b, x = M^-1 u, whose
    // residual is A's own. The low orders of a thin insulation reflect almost as a bare
    // conductor's, and the steps they took (34 for insulations 1 % of the conductor's radius thick
    // with gaps of 1 %) fall to 19; 22 to 14 for the unequal pair, 17 to 11 for the data cable.
    const std::size_t low = std::min(orders, kLowOrders), lowSize = 4 * low;
    std::vector<double> unit(lowSize * lowSize), answered(lowSize * lowSize); // by columns, one an unknown
    for (std::size_t c = 0; c < lowSize; ++c)
        unit[c * lowSize + c] = 1.0;
    std::vector<double> lowBlock(lowSize * lowSize); // by rows
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 2 * low;
        translations.Add(i, unit.data(), low, 2 * low, lowSize, lowSize, answered.data() + at, 1, low);
        for (std::size_t c = 0; c < lowSize; ++c) {
            double* column = answered.data() + c * lowSize + at;
            Answer(i, 2, low, column);
            for (std::size_t r = 0; r < 2 * low; ++r)
                lowBlock[(at + r) * lowSize + c] = unit[c * lowSize + at + r] - column[r];
        }
    }
    const DenseLu lowScattering(std::move(lowBlock), lowSize);
    std::vector<double> preconditioned, gathered(lowSize);
    // Body j's low orders at [j * unknowns, j * unknowns + 2 m) of each vector.
    const auto precondition = [&](const double* x, std::size_t count) {
        preconditioned.assign(x, x + count * 2 * unknowns);
        for (std::size_t v = 0; v < count; ++v) {
            double* out = preconditioned.data() + v * 2 * unknowns;
            for (std::size_t j = 0; j < 2; ++j)
                std::copy_n(out + j * unknowns, 2 * low, gathered.begin() + static_cast<std::ptrdiff_t>(j * 2 * low));
            lowScattering.Solve(gathered.data());
            for (std::size_t j = 0; j < 2; ++j)
                std::copy_n(gathered.begin() + static_cast<std::ptrdiff_t>(j * 2 * low), 2 * low, out + j * unknowns);
        }
    };
    ScatteringGmres gmres(
        2 * unknowns,
        [&](const double* x, double* y, std::size_t count) {
            precondition(x, count);
            scattering(preconditioned.data(), y, count);
        },
        kIterationTolerance, kMostIterations);
    std::vector<std::vector<double>> answers = gmres.Solve(rhs);
    for (std::vector<double>& answer : answers) {
        precondition(answer.data(), 1);
        answer = preconditioned;
    }
    // The entries left out of the tables add at most their sum times the largest multipole to
    // each residual.
    iterationResidual_ = gmres.Residual();
    for (std::size_t j = 0; j < 2; ++j) {
        double largest = 0.0;
        for (std::size_t r = 0; r + 1 < answers[j].size(); r += 2)
            largest = std::max(largest, std::abs(answers[j][r]) + std::abs(answers[j][r + 1]));
        const double scale = std::sqrt(std::inner_product(rhs[j].begin(), rhs[j].end(), rhs[j].begin(), 0.0));
        iterationResidual_ = std::max(iterationResidual_, gmres.Residual() + translations.Dropped() * largest / scale);
    }

    // F_i of the field x (gamma_j, then the parts of S_j, of each body j), orders [0, rows).
    const auto incident = [&](int i, const std::vector<double>& x, std::size_t rows) {
        std::vector<double> parts(2 * rows);
        translations.Add(i, x.data() + 1, orders, block, 0, 1, parts.data(), 0, rows);
        std::vector<Complex> sum(rows);
        for (std::size_t k = 0; k < rows; ++k)
            sum[k] = Complex(parts[2 * k], parts[2 * k + 1]) + x[0] * translations.LineCharge(i, 0)[k] +
                     x[block] * translations.LineCharge(i, 1)[k];
        return sum;
    };
    double constants[2][2]; // of body i for gamma_j = 1
    for (int j = 0; j < 2; ++j) {
        std::vector<double> x(2 * block);
        x[static_cast<std::size_t>(j) * block] = 1.0;
        for (int source = 0; source < 2; ++source)
            std::copy_n(answers[static_cast<std::size_t>(j)].begin() + source * static_cast<std::ptrdiff_t>(unknowns),
                        unknowns, x.begin() + source * static_cast<std::ptrdiff_t>(block) + 1);
        for (int i = 0; i < 2; ++i)
            constants[i][j] = incident(i, x, 1)[0].real();
    }
    Unite(answers, constants, 2, 2, [&](int i, const std::vector<double>& x) { return incident(i, x, stride); });
}

InsulatedMultipoles::OrderResponse InsulatedMultipoles::Respond(const InsulatedBody& body, double fillerPermittivity,
                                                                std::size_t order)
{
    const double twiceLogT = 2 * static_cast<double>(order) * std::log(body.conductorRadius / body.insulationRadius);
    const double tau = std::exp(twiceLogT);
    const double outside = fillerPermittivity * -std::expm1(twiceLogT); // er_f (1 - tau)
    const double inside = body.permittivity * (1 + tau);
    return {(outside - inside) / (outside + inside), 2 * fillerPermittivity / (outside + inside)};
}

MultipoleField InsulatedMultipoles::Combination(double v0, double v1) const
{
    MultipoleField sum;
    const MultipoleField& a = unit_[0];
    const MultipoleField& b = unit_[1];
    for (int i = 0; i < 2; ++i) {
        sum.potential[i] = v0 * a.potential[i] + v1 * b.potential[i];
        sum.logarithm[i] = v0 * a.logarithm[i] + v1 * b.logarithm[i];
        for (std::size_t n = 0; n < orders_; ++n)
            sum.scattered[i].push_back(v0 * a.scattered[i][n] + v1 * b.scattered[i][n]);
        for (std::size_t k = 0; k < a.incident[i].size(); ++k)
            sum.incident[i].push_back(v0 * a.incident[i][k] + v1 * b.incident[i][k]);
    }
    return sum;
}

double InsulatedMultipoles::UnansweredField(const MultipoleField& field, int i) const
{
    const Response& response = response_[i];
    std::vector<double> weights;
    double reflected = 0.0;
    for (std::size_t k = orders_ + 1; k < field.incident[i].size(); ++k) {
        const double reflection = std::abs(response.reflection[k - 1]);
        weights.push_back(static_cast<double>(k) * std::max(reflection, response.inside[k - 1]));
        reflected = std::max(reflected, reflection);
    }
    return Tail(field.incident[i], orders_, weights).sum * (1 + reflected);
}

namespace {

// Points summed at once: each point's powers are a chain of products of its own, and the points
// side by side fill the vector registers where one point alone waits on each product.
constexpr std::size_t kLanes = 8;

// Complex values of L points side by side, as their parts.
template <std::size_t L>
struct Lanes {
    double re[L] = {}, im[L] = {};
    void Set(std::size_t l, Complex value)
    {
        re[l] = value.real();
        im[l] = value.imag();
    }
    Complex At(std::size_t l) const { return {re[l], im[l]}; }
};

// x := x * y, lane by lane
template <std::size_t L>
[[gnu::always_inline]] inline void Times(Lanes<L>& x, const Lanes<L>& y)
{
    for (std::size_t l = 0; l < L; ++l) {
        const double re = x.re[l] * y.re[l] - x.im[l] * y.im[l];
        x.im[l] = x.re[l] * y.im[l] + x.im[l] * y.re[l];
        x.re[l] = re;
    }
}

// x += f * (c * y), lane by lane, for one c
template <std::size_t L>
[[gnu::always_inline]] inline void AddTimes(Lanes<L>& x, double f, Complex c, const Lanes<L>& y)
{
    const double cr = c.real(), ci = c.imag();
    for (std::size_t l = 0; l < L; ++l) {
        x.re[l] += f * (cr * y.re[l] - ci * y.im[l]);
        x.im[l] += f * (cr * y.im[l] + ci * y.re[l]);
    }
}

// The filler's slope at L points z, and with WithPotential its potential from the same powers:
// the potential sum_j gamma_j ln(|z - c_j| / |1 - conj(c_j) z|) + Re(S g^n - conj(S) h^n), with
// d(g^n)/dz = -(n / a) g^(n+1), d(h^n)/dz = n h^(n-1) a / (1 - conj(c) z)^2.
template <std::size_t L, bool WithPotential>
[[gnu::always_inline]] inline void FillerLanes(const InsulatedBody (&bodies)[2], const MultipoleField& field,
                                               std::size_t orders, const Complex* z, Complex* slopes,
                                               double* potentials)
{
    Complex sum[L] = {};
    double potential[L] = {};
    for (int j = 0; j < 2; ++j) {
        const InsulatedBody& body = bodies[j];
        const double a = body.insulationRadius;
        const Complex c = std::conj(body.centre);
        Lanes<L> fromImage, powerG, g, h, powerH, outgoing, image, outgoingPotential, imagePotential;
        for (std::size_t l = 0; l < L; ++l) {
            const Complex fromCentre = Inverse(z[l] - body.centre);
            fromImage.Set(l, Inverse(1.0 - Mul(c, z[l])));
            sum[l] += field.logarithm[j] * (fromCentre + Mul(c, fromImage.At(l)));
            if constexpr (WithPotential)
                potential[l] += field.logarithm[j] *
                                (std::log(std::abs(z[l] - body.centre)) - std::log(std::abs(1.0 - Mul(c, z[l]))));
            g.Set(l, a * fromCentre);
            h.Set(l, a * Mul(z[l], fromImage.At(l)));
            powerG.Set(l, g.At(l));
            powerH.Set(l, 1.0);
        }
        for (std::size_t n = 1; n <= orders; ++n) {
            const double order = static_cast<double>(n);
            const Complex scattered = field.scattered[j][n - 1];
            if constexpr (WithPotential)
                AddTimes(outgoingPotential, 1.0, scattered, powerG);
            Times(powerG, g);
            AddTimes(outgoing, order, scattered, powerG);
            AddTimes(image, order, std::conj(scattered), powerH);
            Times(powerH, h);
            if constexpr (WithPotential)
                AddTimes(imagePotential, 1.0, std::conj(scattered), powerH);
        }
        for (std::size_t l = 0; l < L; ++l) {
            const Complex toImage = fromImage.At(l);
            sum[l] -= outgoing.At(l) / a + a * Mul(image.At(l), Mul(toImage, toImage));
            if constexpr (WithPotential)
                potential[l] += outgoingPotential.re[l] - imagePotential.re[l];
        }
    }
    std::copy(sum, sum + L, slopes);
    if constexpr (WithPotential)
        std::copy(potential, potential + L, potentials);
}

// Insulation i's slope at L points z, and with WithPotential its potential from the same
// powers, in zeta = (z - c) / a with the coefficients A_n at inside[n - 1]: the potential
// V_i + beta ln(|zeta| / t) + Re(A zeta^n - conj(A) w^n), w = t^2 / zeta, whose d/dzeta is
// n (A zeta^(n-1) + conj(A) w^n / zeta).
template <std::size_t L, bool WithPotential>
[[gnu::always_inline]] inline void InsulationLanes(const InsulatedBody& body, double beta, const Complex* inside,
                                                   std::size_t orders, const Complex* z, Complex* slopes,
                                                   double* potentials)
{
    const double a = body.insulationRadius;
    const double t = body.conductorRadius / a;
    Lanes<L> zeta, inverse, w, sum, powerZeta, powerW, reflected, potential;
    for (std::size_t l = 0; l < L; ++l) {
        zeta.Set(l, (z[l] - body.centre) / a);
        inverse.Set(l, Inverse(zeta.At(l)));
        w.Set(l, t * t * inverse.At(l));
        sum.Set(l, beta * inverse.At(l));
        powerZeta.Set(l, 1.0);
        powerW.Set(l, 1.0);
    }
    for (std::size_t n = 1; n <= orders; ++n) {
        const Complex coefficient = inside[n - 1];
        const double order = static_cast<double>(n);
        Times(powerW, w);
        if constexpr (WithPotential)
            AddTimes(potential, -1.0, std::conj(coefficient), powerW);
        reflected = powerW;
        Times(reflected, inverse);
        Lanes<L> term;
        AddTimes(term, 1.0, coefficient, powerZeta);
        AddTimes(term, 1.0, std::conj(coefficient), reflected);
        for (std::size_t l = 0; l < L; ++l) {
            sum.re[l] += order * term.re[l];
            sum.im[l] += order * term.im[l];
        }
        Times(powerZeta, zeta);
        if constexpr (WithPotential)
            AddTimes(potential, 1.0, coefficient, powerZeta);
    }
    for (std::size_t l = 0; l < L; ++l) {
        slopes[l] = sum.At(l) / a;
        if constexpr (WithPotential)
            potentials[l] = beta * std::log(std::abs(zeta.At(l)) / t) + potential.re[l];
    }
}

} // namespace

Complex InsulatedMultipoles::FillerSlope(const MultipoleField& field, Complex z) const
{
    Complex slope;
    FillerLanes<1, false>(bodies_, field, orders_, &z, &slope, nullptr);
    return slope;
}

InsulatedMultipoles::PotentialAndSlope InsulatedMultipoles::Filler(const MultipoleField& field, Complex z) const
{
    PotentialAndSlope sums;
    FillerLanes<1, true>(bodies_, field, orders_, &z, &sums.slope, &sums.potential);
    return sums;
}

__attribute__((target_clones("avx512f", "avx2", "default"))) void InsulatedMultipoles::FillerSlopes(
    const MultipoleField& field, const Complex* z, Complex* slopes, std::size_t count) const
{
    std::size_t k = 0;
    for (; k + kLanes <= count; k += kLanes)
        FillerLanes<kLanes, false>(bodies_, field, orders_, z + k, slopes + k, nullptr);
    for (; k < count; ++k)
        FillerLanes<1, false>(bodies_, field, orders_, z + k, slopes + k, nullptr);
}

InsulatedMultipoles::PotentialAndSlope InsulatedMultipoles::Insulation(const MultipoleField& field, int i,
                                                                       Complex z) const
{
    std::vector<Complex> inside(orders_);
    for (std::size_t n = 1; n <= orders_; ++n)
        inside[n - 1] = InsideCoefficient(field, i, n);
    const double beta = filler_ / bodies_[i].permittivity * field.logarithm[i];
    PotentialAndSlope sums;
    InsulationLanes<1, true>(bodies_[i], beta, inside.data(), orders_, &z, &sums.slope, &sums.potential);
    sums.potential += field.potential[i];
    return sums;
}

__attribute__((target_clones("avx512f", "avx2", "default"))) void InsulatedMultipoles::InsulationSlopes(
    const MultipoleField& field, int i, const Complex* z, Complex* slopes, std::size_t count) const
{
    std::vector<Complex> inside(orders_);
    for (std::size_t n = 1; n <= orders_; ++n)
        inside[n - 1] = InsideCoefficient(field, i, n);
    const double beta = filler_ / bodies_[i].permittivity * field.logarithm[i];
    std::size_t k = 0;
    for (; k + kLanes <= count; k += kLanes)
        InsulationLanes<kLanes, false>(bodies_[i], beta, inside.data(), orders_, z + k, slopes + k, nullptr);
    for (; k < count; ++k)
        InsulationLanes<1, false>(bodies_[i], beta, inside.data(), orders_, z + k, slopes + k, nullptr);
}

Complex InsulatedMultipoles::InsulationSlope(const MultipoleField& field, int i, Complex z) const
{
    Complex slope;
    InsulationSlopes(field, i, &z, &slope, 1);
    return slope;
}

double InsulatedMultipoles::InsulationEnergy(int i, const MultipoleField& f, const MultipoleField& g) const
{
    const InsulatedBody& body = bodies_[i];
    const double logT = std::log(body.conductorRadius / body.insulationRadius);
    const double ratio = filler_ / body.permittivity;
    double sum = 2 * kPi * (ratio * f.logarithm[i]) * (ratio * g.logarithm[i]) * -logT;
    for (std::size_t n = 1; n <= orders_; ++n) {
        const double order = static_cast<double>(n);
        const double tau = std::exp(2 * order * logT);
        const double area = -std::expm1(2 * order * logT) * (1 + tau); // 1 - tau^2
        sum += kPi * order * area * (Mul(InsideCoefficient(f, i, n), std::conj(InsideCoefficient(g, i, n)))).real();
    }
    return body.permittivity * sum;
}

} // namespace pairfield
