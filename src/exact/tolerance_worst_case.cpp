#include "exact/tolerance_worst_case.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/exact_two_conductors.h"
#include "exact/screened_pair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace pairfield {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A point of the set: each conductor's displacement as a fraction of the offset tolerance and
// its direction, and its radius's shift as a fraction of half the diameter tolerance.
struct Point {
    double reach[2] = {0.0, 0.0}; // in [0, 1]
    double angle[2] = {0.0, 0.0}; // radian
    double size[2] = {0.0, 0.0};  // in [-1, 1]
};

ToleranceArgument ArgumentOf(const ToleranceSet& set, const Point& p)
{
    const TwoConductorGeometry& n = set.nominal;
    const Complex d1 = std::polar(set.offset * p.reach[0], p.angle[0]);
    const Complex d2 = std::polar(set.offset * p.reach[1], p.angle[1]);
    ToleranceArgument a{d1.real(),
                        d1.imag(),
                        d2.real(),
                        d2.imag(),
                        n.positive.radius + p.size[0] * set.diameter / 2,
                        n.negative.radius + p.size[1] * set.diameter / 2,
                        n};
    a.geometry.positive = {a.radius1, n.positive.x + a.dx1, n.positive.y + a.dy1};
    a.geometry.negative = {a.radius2, n.negative.x + a.dx2, n.negative.y + a.dy2};
    return a;
}

// What the search compares at a point: the working capacitance, the capacitance of both
// conductors together to the sheath (the common impedance's inverse) and the strongest field on
// either conductor.
struct Quantities {
    double capacitance = 0.0;
    double toSheath = 0.0;
    double field = 0.0;
};

using Objective = double (*)(const Quantities&);

double Field(const Quantities& q)
{
    return q.field;
}
double MostCapacitance(const Quantities& q)
{
    return q.capacitance;
}
double LeastCapacitance(const Quantities& q)
{
    return -q.capacitance;
}
double MostToSheath(const Quantities& q)
{
    return q.toSheath;
}
double LeastToSheath(const Quantities& q)
{
    return -q.toSheath;
}

Quantities FromMaxwell(const CapacitanceMatrix& c)
{
    return {WorkingCapacitance(c), c.c11 + c.c12 + c.c22 + c.c21, 0.0};
}

// The search over the set, which compares points by solutions of a fixed number of terms: two
// fewer than the most its starts needed, some hundred times less accurate than the promise and
// quite accurate enough to find where the extremes lie. Each extreme is then solved in full.
class Search {
public:
    explicit Search(const ToleranceSet& set) : set_(set) {}

    // A full solution, with the number of terms it needed.
    Quantities Start(const Point& p)
    {
        const ExactTwoConductors exact(ArgumentOf(set_, p).geometry);
        terms_ = std::max(terms_, exact.Multipoles());
        return WithField(exact);
    }

    Quantities Evaluate(const Point& p, bool withField) const
    {
        const TwoConductorGeometry g = ArgumentOf(set_, p).geometry;
        const std::size_t terms = std::max<std::size_t>(4, terms_ - 2);
        if (!withField)
            return FromMaxwell(ExactTwoConductors::Capacitances(g, terms));
        return WithField(ExactTwoConductors(g, terms));
    }

    // Coordinate by coordinate, a step either way and the vertex of the parabola through the
    // three values, in two rounds, the second's steps a fifth of the first's: the extremes lie
    // where the quantities are flat, so that the last steps, a few hundredths of the set's size,
    // find them to far better than 1e-6. The coordinates are each conductor's direction, reach
    // and size, and both directions at once: turned as a whole, the pair changes its
    // capacitances least, and in that valley single steps would creep.
    Point Climb(Point best, double value, Objective objective, bool withField) const
    {
        const bool offsets = set_.offset > 0, sizes = set_.diameter > 0 && withField;
        for (const double scale : {1.0, 0.2}) {
            for (int k = 0; k < 7; ++k) {
                const int kind = k / 2, which = k % 2;
                if ((kind != 2 && !offsets) || (kind == 2 && !sizes))
                    continue;
                // The room either way, and the first step, which for a diameter reaches across its
                // whole range.
                const double now = kind == 1 ? best.reach[which] : kind == 2 ? best.size[which] : 0.0;
                const double low = kind == 1 ? -now : kind == 2 ? -1.0 - now : -kInfinity;
                const double high = kind == 1 || kind == 2 ? 1.0 - now : kInfinity;
                const double step = (kind == 2 ? 2.0 : 0.3) * scale;
                const auto moved = [&](double delta) {
                    Point p = best;
                    if (kind == 0) {
                        p.angle[which] += delta;
                    } else if (kind == 1) {
                        p.reach[which] += delta;
                    } else if (kind == 2) {
                        p.size[which] += delta;
                    } else {
                        p.angle[0] += delta;
                        p.angle[1] += delta;
                    }
                    return p;
                };
                const auto at = [&](double delta) { return objective(Evaluate(moved(delta), withField)); };
                double bestDelta = 0.0, bestValue = value;
                const auto consider = [&](double delta, double v) {
                    if (v > bestValue) {
                        bestDelta = delta;
                        bestValue = v;
                    }
                };
                const double left = std::max(low, -step), right = std::min(high, step);
                const double fl = left < 0 ? at(left) : kNaN, fr = right > 0 ? at(right) : kNaN;
                if (left < 0)
                    consider(left, fl);
                if (right > 0)
                    consider(right, fr);
                // The parabola through three equally spaced values, when it bends down.
                if (left < 0 && right > 0 && -left == right) {
                    const double curvature = fl - 2 * value + fr;
                    if (curvature < 0) {
                        const double vertex = std::clamp(step * (fl - fr) / (2 * curvature), left, right);
                        if (vertex != 0 && vertex != left && vertex != right)
                            consider(vertex, at(vertex));
                    }
                }
                best = moved(bestDelta);
                value = bestValue;
            }
        }
        return best;
    }

private:
    static Quantities WithField(const ExactTwoConductors& exact)
    {
        Quantities q = FromMaxwell(exact.Maxwell());
        q.field = std::max(exact.ConductorMaximum(Conductor::Positive).field,
                           exact.ConductorMaximum(Conductor::Negative).field);
        return q;
    }

    const ToleranceSet& set_;
    std::size_t terms_ = 0;
};

ToleranceExtreme ExtremeOf(const ToleranceArgument& argument, double value)
{
    return {value, argument};
}

// The edge points the search starts from: both conductors pushed to the edge of their offset
// towards each other, away from each other, away from the sheath's centre or across (the
// diameters are set by the caller). When the nominal geometry is its own mirror image in the x
// axis, so is the set, and of two points that mirror each other one is enough.
std::vector<Point> EdgePoints(const ToleranceSet& set)
{
    const TwoConductorGeometry& n = set.nominal;
    const Complex c1(n.positive.x, n.positive.y), c2(n.negative.x, n.negative.y);
    const double towards[2] = {std::arg(c2 - c1), std::arg(c1 - c2)};
    const Complex centres[2] = {c1, c2};
    const bool mirrored = n.positive.y == 0 && n.negative.y == 0;
    const auto same = [](double a, double b) { return std::abs(std::remainder(a - b, 2 * kPi)) < 1e-9; };
    std::vector<double> directions[2];
    for (int k = 0; k < 2; ++k) {
        const double outward = std::abs(centres[k]) > 0 ? std::arg(centres[k]) : towards[k] + kPi;
        for (const double a : {towards[k], towards[k] + kPi, outward, towards[k] + kPi / 2, towards[k] - kPi / 2})
            if (std::none_of(directions[k].begin(), directions[k].end(), [&](double b) { return same(a, b); }))
                directions[k].push_back(a);
    }
    std::vector<Point> edges;
    if (set.offset == 0)
        edges.push_back({});
    for (const double a1 : set.offset > 0 ? directions[0] : std::vector<double>{}) {
        for (const double a2 : directions[1]) {
            if (mirrored && std::any_of(edges.begin(), edges.end(),
                                        [&](const Point& p) { return same(-a1, p.angle[0]) && same(-a2, p.angle[1]); }))
                continue;
            edges.push_back({{1, 1}, {a1, a2}, {0, 0}});
        }
    }
    return edges;
}

struct Start {
    Point point;
    Quantities quantities;
};

// Every edge point with both diameters at their largest, solved in full, and at their smallest,
// for their capacitances (the strongest field is looked for at the smallest diameters by the
// search itself).
std::vector<Start> StartsOf(const ToleranceSet& set, Search& search)
{
    const std::vector<Point> edges = EdgePoints(set);
    std::vector<Start> starts;
    for (const double size : {1.0, -1.0}) {
        if (size < 0 && set.diameter == 0)
            continue;
        for (Point p : edges) {
            p.size[0] = p.size[1] = set.diameter > 0 ? size : 0.0;
            starts.push_back({p, size > 0 ? search.Start(p) : search.Evaluate(p, false)});
        }
    }
    return starts;
}

// Where the search climbs to from the best start, or for the field, whose strongest point can
// jump between conductors and sides, from the best two.
ToleranceArgument Climbed(const ToleranceSet& set, const Search& search, const std::vector<Start>& starts,
                          Objective objective, bool withField)
{
    std::vector<const Start*> order;
    for (const Start& start : starts)
        order.push_back(&start);
    std::sort(order.begin(), order.end(),
              [&](const Start* a, const Start* b) { return objective(a->quantities) > objective(b->quantities); });
    Point best = search.Climb(order[0]->point, objective(order[0]->quantities), objective, withField);
    if (withField && order.size() > 1) {
        const Point second = search.Climb(order[1]->point, objective(order[1]->quantities), objective, withField);
        if (objective(search.Evaluate(second, true)) > objective(search.Evaluate(best, true)))
            best = second;
    }
    return ArgumentOf(set, best);
}

// The strongest field on either conductor at the geometry the search found, solved in full.
void AdoptStrongestField(ToleranceWorstCase& result, const ToleranceArgument& field)
{
    const ScreenedPair pair(field.geometry);
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        if (pair.ConductorMaximum(c).field > result.field.value) {
            result.field = ExtremeOf(field, pair.ConductorMaximum(c).field);
            result.conductor = c;
            result.point = pair.ConductorMaximum(c);
        }
    }
}

} // namespace

std::optional<ToleranceFault> FaultOf(const ToleranceSet& set)

{
    using Kind = ToleranceFault::Kind;
    if (!std::isfinite(set.offset) || !std::isfinite(set.diameter) || set.offset < 0 || set.diameter < 0)
        return ToleranceFault{.kind = Kind::NotValid, .offset = set.offset, .diameterTolerance = set.diameter};
    const TwoConductorGeometry& n = set.nominal;
    const double grow = set.diameter / 2;
    const double thinner = std::min(n.positive.radius, n.negative.radius);
    if (!(thinner - grow > 0))
        return ToleranceFault{
            .kind = Kind::DiameterVanishes, .diameterTolerance = set.diameter, .diameter = 2 * thinner};
    const double distance = std::hypot(n.positive.x - n.negative.x, n.positive.y - n.negative.y);
    const double widest = n.positive.radius + n.negative.radius + 2 * grow;
    if (!(distance - 2 * set.offset > widest))
        return ToleranceFault{
            .kind = Kind::ConductorsCanTouch, .offset = set.offset, .distance = distance, .reach = widest};
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        const RoundConductor& conductor = ConductorOf(n, c);
        const double farthest = std::hypot(conductor.x, conductor.y) + set.offset + conductor.radius + grow;
        if (!(farthest < n.sheathRadius))
            return ToleranceFault{.kind = Kind::ConductorCanTouchSheath,
                                  .conductor = c,
                                  .reach = farthest,
                                  .sheathRadius = n.sheathRadius};
    }
    return std::nullopt;
}

void ValidateToleranceSet(const ToleranceSet& set)
{
    ValidateGeometry(set.nominal);
    if (const std::optional<ToleranceFault> fault = FaultOf(set))
        throw ToleranceError(*fault);
}

ToleranceWorstCase FindWorstCase(const ToleranceSet& set)
{
    ValidateToleranceSet(set);
    Search search(set);
    const std::vector<Start> starts = StartsOf(set, search);

    // The extremes, each solved in full. C grows with either diameter and the capacitance to the
    // sheath with both: theirs lie at the diameters' bounds, where the starts put them.
    ToleranceWorstCase result;
    AdoptStrongestField(result, Climbed(set, search, starts, Field, true));
    const auto solved = [&](Objective objective) {
        const ToleranceArgument at = Climbed(set, search, starts, objective, false);
        return std::pair<ToleranceArgument, ScreenedPair>(at, ScreenedPair(at.geometry));
    };
    // Zdiff = 1 / (v C): its extremes are those of C, the other way round; Zcomm = 1 / (v (K10 + K20)).
    const auto [most, mostPair] = solved(MostCapacitance);
    result.largestCapacitance = ExtremeOf(most, mostPair.Capacitance());
    result.smallestDifferentialImpedance = ExtremeOf(most, mostPair.DifferentialImpedance());
    const auto [least, leastPair] = solved(LeastCapacitance);
    result.smallestCapacitance = ExtremeOf(least, leastPair.Capacitance());
    result.largestDifferentialImpedance = ExtremeOf(least, leastPair.DifferentialImpedance());
    const auto [wide, widePair] = solved(LeastToSheath);
    result.largestCommonImpedance = ExtremeOf(wide, widePair.CommonImpedance());
    const auto [close, closePair] = solved(MostToSheath);
    result.smallestCommonImpedance = ExtremeOf(close, closePair.CommonImpedance());
    return result;
}

} // namespace pairfield
