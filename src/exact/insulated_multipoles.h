#pragma once

#include <complex>
#include <cstddef>
#include <functional>
#include <vector>

namespace pairfield {

// An insulated conductor in units of the sheath radius: the centre, the conductor's radius r,
// its insulation's outer radius a >= r and the insulation's relative permittivity.
struct InsulatedBody {
    std::complex<double> centre;
    double conductorRadius = 0.0;
    double insulationRadius = 0.0;
    double permittivity = 0.0;
};

// The field of given conductor potentials as multipole coefficients (see InsulatedMultipoles).
struct MultipoleField {
    double potential[2] = {};                       // V_i, volt
    double logarithm[2] = {};                       // gamma_i
    std::vector<std::complex<double>> scattered[2]; // S_i,n at [n - 1], n = 1..N
    std::vector<std::complex<double>> incident[2];  // F_i,k at [k], k = 0..N and the orders measured beyond
};

// The electrostatics of two insulated round conductors in an earthed round sheath of radius 1
// filled with a second dielectric, by cylindrical multipoles about the two insulations' centres,
// N orders each, for conductor potentials (1, 0) and (0, 1).
//
// The filler. About each centre c_j the field of the body j is a line charge and outgoing
// multipoles, g_j(z)^n with g_j = a_j / (z - c_j); the sheath |z| = 1 is made an equipotential at
// 0 by Kelvin's images, the reflection f -> -conj(f(1 / conj z)), which maps g_j^n to
// h_j^n with h_j = a_j z / (1 - conj(c_j) z), regular in the sheath. So, with Omega the complex
// potential (phi = Re Omega),
//   Omega_filler = sum_j gamma_j [log(z - c_j) - log(1 - conj(c_j) z)]
//                + sum_j sum_n [S_jn g_j^n - conj(S_jn) h_j^n],
// which vanishes on the sheath exactly (|1 - conj(c) z| = |z - c| there, and h = conj(g)).
//
// The insulation. In r_i < |z - c_i| < a_i, with zeta = (z - c_i) / a_i and t = r_i / a_i, the
// harmonics that keep the conductor at V_i are
//   phi_insulation = V_i + beta_i ln(|zeta| / t) + Re sum_n A_n (zeta^n - t^2n conj(zeta)^-n),
// (t^2n conj(zeta)^-n written as conj of (t^2 / zeta)^n, conj(A_n) (t^2 / zeta)^n, in Omega).
//
// The interface |zeta| = 1. The filler's field there is body i's own part, gamma_i ln|zeta|
// (up to a constant) + Re sum S_in zeta^-n, and the incident rest, regular about c_i:
// Re sum_k F_ik zeta^k. Continuity of phi and of er d(phi)/dn, harmonic by harmonic
// (Re[F e^ik theta + S e^-ik theta] = Re[(F + conj S) e^ik theta]):
//   F_n + conj(S_n) = A_n (1 - tau),   er_f (F_n - conj(S_n)) = er_i A_n (1 + tau),   tau = t^2n,
// so that each body scatters each incident harmonic by itself,
//   S_n = Gamma_n conj(F_n),   Gamma_n = (er_f (1 - tau) - er_i (1 + tau)) / (er_f (1 - tau) + er_i (1 + tau)),
//   A_n = 2 er_f F_n / (er_f (1 - tau) + er_i (1 + tau)),
// Gamma = -1 for a bare conductor (tau = 1), -(er_i - er_f) / (er_i + er_f) for a harmonic that
// does not reach it (tau -> 0). The constant: er_f gamma_i = er_i beta_i (Gauss), and
//   Re F_i0 - (er_f / er_i) ln(a_i / r_i) gamma_i = V_i,
// whose single centred conductor gives the two-layer coaxial line,
// C = 2 pi eps0 / (ln(a / r) / er_i + ln(1 / a) / er_f).
//
// The incident coefficients are the re-expansions about c_i of the other body's line charge and
// multipoles and of every image, with u = conj(c_j) a_i / (1 - conj(c_j) c_i), d = c_i - c_j:
//   log(z - c_j) = log d - sum_k (-a_i / d)^k zeta^k / k,   -log(1 - conj(c_j) z) = const + sum_k u^k zeta^k / k,
//   g_j^n = g_j^(n-1) p / (1 - q zeta) with p = a_j / d, q = -a_i / d,
//   h_j^n = h_j^(n-1) (alpha + alpha' zeta / (1 - u zeta)) with alpha = h_j(c_i), alpha' = alpha u + a_j a_i / (1 -
//   conj(c_j) c_i),
// each series of order n obtained from that of order n - 1 by a first-order recursion in k
// (a division by 1 - x zeta is w_k = y_k + x w_(k-1)): exact, and stable since |q|, |u| < 1.
//
// The system. With the line charges given, the multipoles of both bodies solve
// S - Gamma conj(F(S)) = Gamma conj(F(gamma)), the multiple scattering between the bodies and
// the sheath, which GMRES solves for gamma = (1, 0) and (0, 1) together (ScatteringGmres): each
// step applies the scattering once, O(N^2), where a factorisation costs O(N^3), and it takes
// about as many steps whatever N (10 to 25 for the cables measured: the harmonics of high order
// that only near gaps need come back reflected by |Gamma_n| < 1 each time). The two constants
// then give the line charges of each conductor potential. With both centres on one diameter of
// the sheath, the plane turned to make it the real axis, the cable is its own mirror image and
// every coefficient real: the scattering is solved in real arithmetic, and for equal bodies either
// side of the centre as the two modes gamma = (1, +-1) of body 0 alone, whose image through the
// centre body 1 is; the unit solutions are turned back to the sheath's frame. Any other cable is
// solved in complex arithmetic with the re-expansions each in the frame that makes it real where
// one does: the other body's multipoles along the line of centres, the body's own image along its
// diameter; only the other body's image stays complex, and it is far enough (beyond the sheath)
// for its table to be held only as far as it is not negligible; its GMRES is preconditioned by the
// scattering among the low orders, factorised, where a thin insulation reflects almost as a bare
// conductor.
//
// Truncation at order N leaves the incident harmonics k > N unanswered: the interface residual
// (potential and normal displacement both jump by them) is sum_(k>N) |F_ik|, measured up to
// order N + max(8, N / 4) and beyond it extrapolated as it falls. The charges keep that residual
// (their error is about its square); the field, to first order, the answers those harmonics
// were owed (UnansweredField). The coefficients fall geometrically, about 0.88 an order for
// insulations of er 2.3 in air with gaps of 1 %, more slowly the narrower the gaps.
class InsulatedMultipoles {
public:
    InsulatedMultipoles(const InsulatedBody (&bodies)[2], double fillerPermittivity, std::size_t orders);

    // How body i answers an incident harmonic of order n: Gamma_n, its reflection S_n / conj(F_n),
    // and A_n / F_n, the harmonic it lets into its insulation.
    struct OrderResponse {
        double reflection = 0.0;
        double inside = 0.0;
    };
    static OrderResponse Respond(const InsulatedBody& body, double fillerPermittivity, std::size_t order);

    // The orders N solved for about each centre.
    std::size_t Orders() const { return orders_; }
    const InsulatedBody& Body(int i) const { return bodies_[i]; }
    double FillerPermittivity() const { return filler_; }
    // Conductor j at 1 V, the other at 0.
    const MultipoleField& Unit(int j) const { return unit_[j]; }
    // The field of the conductors at v0 and v1.
    MultipoleField Combination(double v0, double v1) const;

    // The largest interface residual of the unit solutions, sum_(k>N) |F_ik|, volt per volt, and
    // the fall of the incident harmonics per order beyond N; the largest relative residual GMRES
    // left.
    double PotentialResidual() const { return potentialResidual_; }
    double ResidualFall() const { return residualFall_; }
    double IterationResidual() const { return iterationResidual_; }
    // The field the unanswered harmonics of `field` were owed at body i, per sheath radius: the
    // answers sum_(k>N) k |F_ik| max(|Gamma_k|, A_k / F_k) / a_i left out on either side of the
    // interface, times 1 + max |Gamma_k| for their own reflection once more.
    double UnansweredField(const MultipoleField& field, int i) const;

    // The charge of conductor i, in units of 2 pi eps0 volt: -er_f gamma_i.
    double Charge(const MultipoleField& field, int i) const { return -filler_ * field.logarithm[i]; }

    // dOmega/dz (the field is -conj of it), alone or with the potential from the same powers, in
    // the filler and in insulation i; the insulation's at its conductor's surface is the
    // conductor's field, except for a bare one.
    struct PotentialAndSlope {
        double potential = 0.0;
        std::complex<double> slope;
    };
    std::complex<double> FillerSlope(const MultipoleField& field, std::complex<double> z) const;
    PotentialAndSlope Filler(const MultipoleField& field, std::complex<double> z) const;
    std::complex<double> InsulationSlope(const MultipoleField& field, int i, std::complex<double> z) const;
    PotentialAndSlope Insulation(const MultipoleField& field, int i, std::complex<double> z) const;
    // The slopes at `count` points at once, several side by side (for samples round a boundary).
    void FillerSlopes(const MultipoleField& field, const std::complex<double>* z, std::complex<double>* slopes,
                      std::size_t count) const;
    void InsulationSlopes(const MultipoleField& field, int i, const std::complex<double>* z,
                          std::complex<double>* slopes, std::size_t count) const;

    // The integral over insulation i of er grad(phi_f) . grad(phi_g), in units of eps0 volt^2:
    // by Green's identity on its two circles, harmonic by harmonic,
    //   er_i [2 pi beta_f beta_g ln(a / r) + pi sum_n n (1 - tau^2) Re(A_fn conj A_gn)].
    double InsulationEnergy(int i, const MultipoleField& f, const MultipoleField& g) const;

private:
    // A_n / F_n and Gamma_n of body i, order n at [n - 1], up to the orders measured.
    struct Response {
        std::vector<double> inside;
        std::vector<double> reflection;
    };
    // Solves the multiple scattering of a cable whose centres lie on the real axis of the frame
    // turned by conj(axis), in real arithmetic, giving the unit solutions in the sheath's frame.
    void SolveOnDiameter(const InsulatedBody (&frame)[2], std::complex<double> axis, bool mirrored);
    // Solves it for any cable, each re-expansion in the frame that makes it real where one does.
    void SolveGeneral();
    // y := the answer S = Gamma conj(F) of body i to the incident orders 1..`orders` held in y,
    // as `parts` doubles an order; y := s - y after the answer to orders 1..N, for `count` vectors of `size`.
    void Answer(int i, std::size_t parts, std::size_t orders, double* y) const;
    void Residue(int i, std::size_t parts, const double* s, double* y, std::size_t count, std::size_t size) const;
    // The unit solutions from the multipoles that answer each line charge alone (answers[j] for
    // gamma_j = 1, the parts of both bodies' S_n) and the constants Re F_i0 they give: incident(i, x)
    // gives F_i, orders 0 to those measured, of the field x (gamma_j, then the parts of S_j, of
    // each body j), for the first `built` bodies.
    using IncidentOf = std::function<std::vector<std::complex<double>>(int i, const std::vector<double>& x)>;
    void Unite(const std::vector<std::vector<double>>& answers, double (&constants)[2][2], std::size_t parts, int built,
               const IncidentOf& incident);
    std::complex<double> InsideCoefficient(const MultipoleField& field, int i, std::size_t n) const
    {
        return response_[i].inside[n - 1] * field.incident[i][n];
    }

    InsulatedBody bodies_[2];
    double filler_;
    std::size_t orders_;
    Response response_[2];
    MultipoleField unit_[2];
    double potentialResidual_ = 0.0;
    double residualFall_ = 0.0;
    double iterationResidual_ = 0.0;
};

} // namespace pairfield
