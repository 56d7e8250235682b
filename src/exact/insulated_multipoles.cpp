#include "exact/insulated_multipoles.h"

#include "exact/complex_plane.h"
#include "exact/least_squares.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

using namespace unchecked_complex;

// The unknowns of body j: gamma_j, then Re S_jn and Im S_jn for n = 1..N; the equations of
// body i in the same places: its constant, then the real and imaginary parts of order n.
std::size_t Block(std::size_t orders)
{
    return 1 + 2 * orders;
}

// The Taylor coefficients about c_i, in zeta = (z - c_i) / a_i up to order K, of the incident
// complex potential of every unknown: column m at [m * (K + 1), (m + 1) * (K + 1)).
std::vector<Complex> IncidentTable(const InsulatedBody (&bodies)[2], int i, std::size_t orders, std::size_t highest)
{
    const std::size_t stride = highest + 1;
    const std::size_t block = Block(orders);
    std::vector<Complex> table(2 * block * stride);
    const InsulatedBody& own = bodies[i];
    const double ai = own.insulationRadius;
    std::vector<Complex> g(stride), h(stride);
    for (int j = 0; j < 2; ++j) {
        const InsulatedBody& other = bodies[j];
        const double aj = other.insulationRadius;
        const Complex cj = std::conj(other.centre);
        const Complex b = 1.0 - Mul(cj, own.centre);
        const Complex u = Mul(cj, ai / b);
        const bool direct = j != i; // the other body's own multipoles, besides every image
        const Complex d = own.centre - other.centre;
        const Complex q = direct ? -ai / d : 0.0;
        const Complex p = direct ? aj / d : 0.0;

        // The line charge and its image: log(z - c_j) - log(1 - conj(c_j) z); for the body's own,
        // its log(z - c_i) is its scattered part, ln a_i on the interface.
        Complex* column = table.data() + static_cast<std::size_t>(j) * block * stride;
        column[0] = (direct ? std::log(std::abs(d)) : std::log(ai)) - std::log(std::abs(b));
        Complex powerU = 1.0, powerQ = 1.0;
        for (std::size_t k = 1; k <= highest; ++k) {
            powerU = Mul(powerU, u);
            powerQ = Mul(powerQ, q);
            column[k] = (powerU - powerQ) / static_cast<double>(k);
        }

        // The multipoles: g^n = g^(n-1) p / (1 - q zeta) and h^n = h^(n-1) (alpha + alpha' zeta / (1 - u zeta)).
        const Complex alpha = aj * own.centre / b;
        const Complex alphaPrime = Mul(alpha, u) + aj * ai / b;
        std::fill(g.begin(), g.end(), Complex(0.0));
        std::fill(h.begin(), h.end(), Complex(0.0));
        g[0] = direct ? 1.0 : 0.0;
        h[0] = 1.0;
        for (std::size_t n = 1; n <= orders; ++n) {
            Complex before = 0.0, tail = 0.0; // h^(n-1)_(k-1) and s_k = sum_(l<k) h^(n-1)_l u^(k-1-l)
            for (std::size_t k = 0; k <= highest; ++k) {
                if (direct)
                    g[k] = Mul(p, g[k]) + (k > 0 ? Mul(q, g[k - 1]) : Complex(0.0));
                if (k > 0)
                    tail = Mul(u, tail) + before;
                before = h[k];
                h[k] = Mul(alpha, h[k]) + Mul(alphaPrime, tail);
            }
            // S g^n - conj(S) h^n: S = 1 gives g - h, S = i gives i (g + h).
            Complex* real = column + (2 * n - 1) * stride;
            Complex* imaginary = column + 2 * n * stride;
            for (std::size_t k = 0; k <= highest; ++k) {
                real[k] = g[k] - h[k];
                const Complex sum = g[k] + h[k];
                imaginary[k] = {-sum.imag(), sum.real()};
            }
        }
    }
    return table;
}

} // namespace

InsulatedMultipoles::InsulatedMultipoles(const InsulatedBody (&bodies)[2], double fillerPermittivity,
                                         std::size_t orders)
    : bodies_{bodies[0], bodies[1]}, filler_(fillerPermittivity), orders_(2 * orders)
{
    const std::size_t highest = 2 * orders; // the residual is measured up to here
    const std::size_t stride = highest + 1;
    const std::size_t block = Block(orders);
    const std::size_t size = 2 * block;
    for (int i = 0; i < 2; ++i) {
        const InsulatedBody& body = bodies_[i];
        const double logT = std::log(body.conductorRadius / body.insulationRadius);
        Response& response = response_[i];
        for (std::size_t n = 1; n <= 2 * orders; ++n) {
            const double tau = std::exp(2 * static_cast<double>(n) * logT);
            const double outside = filler_ * -std::expm1(2 * static_cast<double>(n) * logT); // er_f (1 - tau)
            const double inside = body.permittivity * (1 + tau);
            response.reflection.push_back((outside - inside) / (outside + inside));
            response.inside.push_back(2 * filler_ / (outside + inside));
        }
    }

    const std::vector<Complex> tables[2] = {IncidentTable(bodies_, 0, orders, highest),
                                            IncidentTable(bodies_, 1, orders, highest)};
    ColumnMatrix matrix(size, size);
    ColumnMatrix rhs(size, 2);
    for (int i = 0; i < 2; ++i) {
        const std::size_t row = static_cast<std::size_t>(i) * block;
        const std::vector<double>& reflection = response_[i].reflection;
        for (std::size_t m = 0; m < size; ++m) {
            const Complex* incident = tables[i].data() + m * stride;
            double* column = matrix.Column(m) + row;
            column[0] = incident[0].real();
            for (std::size_t n = 1; n <= orders; ++n) {
                column[2 * n - 1] = -reflection[n - 1] * incident[n].real();
                column[2 * n] = reflection[n - 1] * incident[n].imag();
            }
        }
        const InsulatedBody& body = bodies_[i];
        matrix.Column(row)[row] -= filler_ / body.permittivity * std::log(body.insulationRadius / body.conductorRadius);
        for (std::size_t k = 1; k < block; ++k)
            matrix.Column(row + k)[row + k] += 1.0;
        rhs.Column(static_cast<std::size_t>(i))[row] = 1.0;
    }
    const ColumnMatrix solutions = SolveLeastSquares(matrix, rhs);
    double beyond[2][2] = {}; // of solution j at body i

    for (int j = 0; j < 2; ++j) {
        const double* x = solutions.Column(static_cast<std::size_t>(j));
        MultipoleField& field = unit_[j];
        field.potential[j] = 1.0;
        for (int i = 0; i < 2; ++i) {
            const std::size_t base = static_cast<std::size_t>(i) * block;
            field.logarithm[i] = x[base];
            for (std::size_t n = 1; n <= orders; ++n)
                field.scattered[i].emplace_back(x[base + 2 * n - 1], x[base + 2 * n]);
            std::vector<Complex> incident(stride);
            for (std::size_t m = 0; m < size; ++m) {
                const Complex* column = tables[i].data() + m * stride;
                for (std::size_t k = 0; k < stride; ++k)
                    incident[k] += x[m] * column[k];
            }
            // The charges answer to the residual potential; the field, whose unanswered
            // harmonics are answered below, keeps only the part beyond order 2 N of it, taken to
            // fall on as it fell from N + 1 to 2 N.
            double potential = 0.0, slope = 0.0;
            for (std::size_t k = orders + 1; k < stride; ++k) {
                potential += std::abs(incident[k]);
                slope += static_cast<double>(k) * std::abs(incident[k]);
            }
            potentialResidual_ = std::max(potentialResidual_, potential);
            const double fall = std::abs(incident[highest]) / std::abs(incident[orders + 1]);
            beyond[j][i] = slope * (std::isfinite(fall) ? fall : 1.0) / bodies_[i].insulationRadius;
            // The unanswered harmonics answered by each body alone, S_k = Gamma_k conj(F_k) for
            // N < k <= 2 N: a step of the multiple scattering that leaves a residual of second
            // order.
            for (std::size_t k = orders + 1; k < stride; ++k)
                field.scattered[i].push_back(response_[i].reflection[k - 1] * std::conj(incident[k]));
            field.incident[i] = std::move(incident);
        }
    }

    // The residual those answers leave: the incident field they make at every body, up to 2 N.
    const std::size_t longer = Block(highest);
    const std::vector<Complex> extended[2] = {IncidentTable(bodies_, 0, highest, highest),
                                              IncidentTable(bodies_, 1, highest, highest)};
    for (int j = 0; j < 2; ++j) {
        const MultipoleField& field = unit_[j];
        for (int i = 0; i < 2; ++i) {
            std::vector<Complex> change(stride);
            for (int source = 0; source < 2; ++source) {
                for (std::size_t n = orders + 1; n <= highest; ++n) {
                    const Complex scattered = field.scattered[source][n - 1];
                    const Complex* real = extended[i].data() +
                                          (static_cast<std::size_t>(source) * longer + 2 * n - 1) * stride;
                    const Complex* imaginary = real + stride;
                    for (std::size_t k = 0; k < stride; ++k)
                        change[k] += scattered.real() * real[k] + scattered.imag() * imaginary[k];
                }
            }
            double slope = 0.0;
            for (std::size_t k = 1; k < stride; ++k)
                slope += static_cast<double>(k) * std::abs(change[k]);
            fieldResidual_ = std::max(fieldResidual_, slope / bodies_[i].insulationRadius + beyond[j][i]);
        }
    }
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
        for (std::size_t k = 0; k <= orders_; ++k)
            sum.incident[i].push_back(v0 * a.incident[i][k] + v1 * b.incident[i][k]);
    }
    return sum;
}

Complex InsulatedMultipoles::FillerSlope(const MultipoleField& field, Complex z) const
{
    Complex slope = 0.0;
    for (int j = 0; j < 2; ++j) {
        const InsulatedBody& body = bodies_[j];
        const double a = body.insulationRadius;
        const Complex c = std::conj(body.centre);
        const Complex fromCentre = Inverse(z - body.centre);
        const Complex fromImage = Inverse(1.0 - Mul(c, z));
        slope += field.logarithm[j] * (fromCentre + Mul(c, fromImage));
        // d(g^n)/dz = -(n / a) g^(n+1), d(h^n)/dz = n h^(n-1) a / (1 - conj(c) z)^2.
        const Complex g = a * fromCentre;
        const Complex h = a * Mul(z, fromImage);
        Complex powerG = g, powerH = 1.0, outgoing = 0.0, image = 0.0;
        for (std::size_t n = 1; n <= orders_; ++n) {
            powerG = Mul(powerG, g);
            const double order = static_cast<double>(n);
            outgoing += order * Mul(field.scattered[j][n - 1], powerG);
            image += order * Mul(std::conj(field.scattered[j][n - 1]), powerH);
            powerH = Mul(powerH, h);
        }
        slope -= outgoing / a + a * Mul(image, Mul(fromImage, fromImage));
    }
    return slope;
}

double InsulatedMultipoles::FillerPotential(const MultipoleField& field, Complex z) const
{
    double potential = 0.0;
    for (int j = 0; j < 2; ++j) {
        const InsulatedBody& body = bodies_[j];
        const double a = body.insulationRadius;
        const Complex c = std::conj(body.centre);
        potential += field.logarithm[j] * (std::log(std::abs(z - body.centre)) - std::log(std::abs(1.0 - Mul(c, z))));
        const Complex g = a * Inverse(z - body.centre);
        const Complex h = a * Mul(z, Inverse(1.0 - Mul(c, z)));
        Complex powerG = 1.0, powerH = 1.0, sum = 0.0;
        for (std::size_t n = 1; n <= orders_; ++n) {
            powerG = Mul(powerG, g);
            powerH = Mul(powerH, h);
            sum += Mul(field.scattered[j][n - 1], powerG) - Mul(std::conj(field.scattered[j][n - 1]), powerH);
        }
        potential += sum.real();
    }
    return potential;
}

Complex InsulatedMultipoles::InsulationSlope(const MultipoleField& field, int i, Complex z) const
{
    const InsulatedBody& body = bodies_[i];
    const double a = body.insulationRadius;
    const double t = body.conductorRadius / a;
    const Complex zeta = (z - body.centre) / a;
    const Complex inverse = Inverse(zeta);
    const Complex w = t * t * inverse;
    const double beta = filler_ / body.permittivity * field.logarithm[i];
    // d/dzeta of A zeta^n - conj(A) (t^2 / zeta)^n is n (A zeta^(n-1) + conj(A) w^n / zeta).
    Complex sum = beta * inverse, powerZeta = 1.0, powerW = 1.0;
    for (std::size_t n = 1; n <= orders_; ++n) {
        const Complex coefficient = InsideCoefficient(field, i, n);
        powerW = Mul(powerW, w);
        sum += static_cast<double>(n) *
               (Mul(coefficient, powerZeta) + Mul(std::conj(coefficient), Mul(powerW, inverse)));
        powerZeta = Mul(powerZeta, zeta);
    }
    return sum / a;
}

double InsulatedMultipoles::InsulationPotential(const MultipoleField& field, int i, Complex z) const
{
    const InsulatedBody& body = bodies_[i];
    const double a = body.insulationRadius;
    const double t = body.conductorRadius / a;
    const Complex zeta = (z - body.centre) / a;
    const Complex w = t * t * Inverse(zeta);
    const double beta = filler_ / body.permittivity * field.logarithm[i];
    Complex sum = 0.0, powerZeta = 1.0, powerW = 1.0;
    for (std::size_t n = 1; n <= orders_; ++n) {
        const Complex coefficient = InsideCoefficient(field, i, n);
        powerZeta = Mul(powerZeta, zeta);
        powerW = Mul(powerW, w);
        sum += Mul(coefficient, powerZeta) - Mul(std::conj(coefficient), powerW);
    }
    return field.potential[i] + beta * std::log(std::abs(zeta) / t) + sum.real();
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
