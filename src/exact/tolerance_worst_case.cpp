#include "exact/tolerance_worst_case.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/exact_two_conductors.h"
#include "exact/screened_pair.h"
#include "platform/parallel_for.h"

#include <algorithm>
#include <cmath>
#include <exception>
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

// The argument of a point, from the nominal radii and the tolerances.
ToleranceArgument ArgumentOf(double radius1, double radius2, double offset, double diameter, const Point& p)
{
    const Complex d1 = std::polar(offset * p.reach[0], p.angle[0]);
    const Complex d2 = std::polar(offset * p.reach[1], p.angle[1]);
    return {d1.real(),
            d1.imag(),
            d2.real(),
            d2.imag(),
            radius1 + p.size[0] * diameter / 2,
            radius2 + p.size[1] * diameter / 2};
}

ToleranceArgument ArgumentOf(const ToleranceSet& set, const Point& p)
{
    return ArgumentOf(set.nominal.positive.radius, set.nominal.negative.radius, set.offset, set.diameter, p);
}

ToleranceArgument ArgumentOf(const InsulatedToleranceSet& set, const Point& p)
{
    return ArgumentOf(set.nominal.positive.conductor.radius, set.nominal.negative.conductor.radius, set.offset,
                      set.diameter, p);
}

// What the search compares at a point: the working capacitance, the capacitance of both
// conductors together to the sheath (the common impedance's inverse) and the strongest field on
// either conductor; with insulations, the strongest field in the filler and both impedances,
// which the vacuum capacitances change too.
struct Quantities {
    double capacitance = 0.0;
    double toSheath = 0.0;
    double field = 0.0;
    double filler = 0.0;
    double differentialImpedance = 0.0;
    double commonImpedance = 0.0;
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
double FillerField(const Quantities& q)
{
    return q.filler;
}
double MostDifferentialImpedance(const Quantities& q)
{
    return q.differentialImpedance;
}
double LeastDifferentialImpedance(const Quantities& q)
{
    return -q.differentialImpedance;
}
double MostCommonImpedance(const Quantities& q)
{
    return q.commonImpedance;
}
double LeastCommonImpedance(const Quantities& q)
{
    return -q.commonImpedance;
}

Quantities FromMaxwell(const CapacitanceMatrix& c)
{
    return {WorkingCapacitance(c), c.c11 + c.c12 + c.c22 + c.c21, 0.0};
}

// Runs body(i) for every i from 0 to count - 1 on every processor, and throws again the exception
// of the first i that threw, as a loop in order would.
template <class Body>
void SolveAll(std::size_t count, const Body& body)
{
    std::vector<std::exception_ptr> failures(count);
    ParallelFor(count, [&](std::size_t i) {
        try {
            body(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// The bare conductors' solutions the search asks for. Every point of the set is a geometry the
// solution takes (FaultOf the set).
class BareSolutions {
public:
    explicit BareSolutions(const ToleranceSet& set) : set_(set) {}

    // The search's coordinates, and the scales of its steps, each a fifth of the one before.
    static constexpr int kCoordinates = 7;
    static constexpr int kScales = 2;

    bool Admits(const Point&) const { return true; }
    Point Projected(const Point&, const Point& to, int) const { return to; }

    // A full solution's quantities, and the terms it needed.
    Quantities Full(const Point& p, std::size_t& terms) const
    {
        const ExactTwoConductors exact(GeometryAt(set_, ArgumentOf(set_, p)));
        terms = exact.Multipoles();
        return WithField(exact);
    }

    // A solution of fewer terms, as the search compares them; the capacitances alone without
    // the field.
    Quantities Compared(const Point& p, bool withField, std::size_t terms) const
    {
        const TwoConductorGeometry g = GeometryAt(set_, ArgumentOf(set_, p));
        if (!withField)
            return FromMaxwell(ExactTwoConductors::Capacitances(g, terms));
        return WithField(ExactTwoConductors(g, terms));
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
};

// The largest part of a step from a point of the set that stays in it, the point where the
// step's way first leaves it otherwise (to 1e-15 of the step, by bisection): where insulations
// pushed towards each other or the sheath come to touch.
template <class Solutions, class Moved>
double Room(const Solutions& solutions, const Moved& moved, double delta)
{
    if (solutions.Admits(moved(delta)))
        return delta;
    double inside = 0.0, outside = delta;
    for (int k = 0; k < 52; ++k) {
        const double half = (inside + outside) / 2;
        (solutions.Admits(moved(half)) ? inside : outside) = half;
    }
    return inside;
}

// The insulated conductors' solutions the search asks for: full ones at every point, for the
// multipoles' orders follow the gaps, which close to touching within the set; and only the points
// whose insulations at most touch belong to it.
class InsulatedSolutions {
public:
    explicit InsulatedSolutions(const InsulatedToleranceSet& set) : set_(set) {}

    // Besides the bare conductors' coordinates, both directions turned at once the opposite
    // ways, which moves a pair pushed together across the line of its centres, sliding along
    // each other; and a third, finer scale, for the set's edge bends where the insulations touch.
    static constexpr int kCoordinates = 8;
    static constexpr int kScales = 3;

    bool Admits(const Point& p) const { return !FaultOf(GeometryAt(set_, ArgumentOf(set_, p))); }

    // Where a step from a point of the set to one beyond it lands, when it moved one conductor
    // (`mover`, 0 or 1) or both (-1): pushed back into the set by alternating projections. The
    // insulations that overlap are pushed apart along the line of their centres, the other
    // conductor giving way to the one that moved, and then each centre into its offset's circle
    // and the sheath; once the other has no more room, both give way, half the overlap each. So a
    // step that would push one insulation into the other lands where they touch, the other slid
    // along as far as it can go, and a pair pushed together slides along itself, touching.
    // The projections leave a gap of 1e-14 of the sizes, touching within the solution's reach,
    // which rounding cannot close; where it still does, the step stays where it was.
    Point Projected(const Point& from, const Point& to, int mover) const
    {
        if (Admits(to))
            return to;
        constexpr double kGap = 1e-14;
        constexpr int kRounds = 32;
        const InsulatedPairGeometry& n = set_.nominal;
        const InsulatedConductor* bodies[2] = {&n.positive, &n.negative};
        Complex nominal[2], centre[2];
        for (int k = 0; k < 2; ++k) {
            nominal[k] = Complex(bodies[k]->conductor.x, bodies[k]->conductor.y);
            centre[k] = nominal[k] + std::polar(set_.offset * to.reach[k], to.angle[k]);
        }
        const double touching = (n.positive.insulationRadius + n.negative.insulationRadius) * (1 + kGap);
        for (int round = 0; round < 2 * kRounds; ++round) {
            const Complex apart = centre[0] - centre[1];
            if (std::abs(apart) < touching && std::abs(apart) > 0) {
                const Complex push = apart / std::abs(apart) * (touching - std::abs(apart));
                const double share = mover < 0 || round >= kRounds ? 0.5 : mover == 0 ? 0.0 : 1.0;
                centre[0] += share * push;
                centre[1] -= (1 - share) * push;
            }
            for (int k = 0; k < 2; ++k) {
                const Complex shift = centre[k] - nominal[k];
                if (std::abs(shift) > set_.offset)
                    centre[k] = nominal[k] + shift * (set_.offset / std::abs(shift));
                const double room = (n.sheathRadius - bodies[k]->insulationRadius) * (1 - kGap);
                if (std::abs(centre[k]) > room)
                    centre[k] *= room / std::abs(centre[k]);
            }
        }
        Point landed = to;
        for (int k = 0; k < 2; ++k) {
            const Complex shift = centre[k] - nominal[k];
            landed.reach[k] = std::min(1.0, std::abs(shift) / set_.offset);
            if (std::abs(shift) > 0)
                landed.angle[k] = to.angle[k] + std::remainder(std::arg(shift) - to.angle[k], 2 * kPi);
        }
        return Admits(landed) ? landed : from;
    }

    Quantities Full(const Point& p, std::size_t& terms) const
    {
        const InsulatedPair pair(GeometryAt(set_, ArgumentOf(set_, p)));
        terms = pair.Multipoles();
        return QuantitiesOf(pair);
    }

    Quantities Compared(const Point& p, bool, std::size_t) const
    {
        std::size_t terms = 0;
        return Full(p, terms);
    }

    static Quantities QuantitiesOf(const InsulatedPair& pair)
    {
        Quantities q = FromMaxwell(pair.Maxwell());
        q.capacitance = pair.ModeCapacitance(PairMode::Differential);
        q.field = std::max(pair.ConductorMaximum(Conductor::Positive).field,
                           pair.ConductorMaximum(Conductor::Negative).field);
        q.filler = pair.FillerMaximum().point.field;
        q.differentialImpedance = pair.Impedance(PairMode::Differential);
        q.commonImpedance = pair.Impedance(PairMode::Common);
        return q;
    }

private:
    const InsulatedToleranceSet& set_;
};

// A climb of the search: where it stands, the value there and what it climbs.
struct Climber {
    Point best;
    double value = 0.0;
    Objective objective = nullptr;
    bool withField = false;
};

// The search over the set, which compares points by solutions of a fixed number of terms: two
// fewer than the most its starts needed, some hundred times less accurate than the promise and
// quite accurate enough to find where the extremes lie. Each extreme is then solved in full.
template <class Solutions>
class Search {
public:
    Search(const Solutions& solutions, double offset, double diameter)
        : solutions_(solutions), offset_(offset), diameter_(diameter)
    {
    }

    // Full solutions at the points, at once, with the most terms they needed.
    std::vector<Quantities> Start(const std::vector<Point>& points)
    {
        std::vector<Quantities> quantities(points.size());
        std::vector<std::size_t> terms(points.size());
        SolveAll(points.size(), [&](std::size_t i) { quantities[i] = solutions_.Full(points[i], terms[i]); });
        for (const std::size_t t : terms)
            terms_ = std::max(terms_, t);
        return quantities;
    }

    Quantities Evaluate(const Point& p, bool withField) const
    {
        return solutions_.Compared(p, withField, std::max<std::size_t>(4, terms_ - 2));
    }

    // Coordinate by coordinate, a step either way and the vertex of the parabola through the
    // three values, in two rounds, the second's steps a fifth of the first's: the extremes lie
    // where the quantities are flat, so that the last steps, a few hundredths of the set's size,
    // find them to far better than 1e-6. The coordinates are each conductor's direction, reach
    // and size, and both directions at once: turned as a whole, the pair changes its
    // capacitances least, and in that valley single steps would creep.
    //
    // The climbs go in step, each one's solutions of a stage solved at once with the others', and
    // each takes the path it would take alone. With processors to spare, a stage solves a
    // climb's vertex together with its next steps either way from both places it may lead to,
    // kept or moved to the vertex, so that a step takes one stage where it took two; on one
    // processor the vertex is solved first and then the steps from where it leads.
    void Climb(std::vector<Climber>& climbers) const
    {
        const bool speculate = !WorkerPool::OnWorker() && WorkerPool::Shared().Size() > 1;
        std::vector<Leg> legs;
        std::vector<Trial> trials;
        for (const Climber& climber : climbers)
            legs.push_back(LegFrom(climber, 0));
        for (std::size_t c = 0; c < legs.size(); ++c)
            RequestSides(legs[c], c, trials);
        Solve(legs, trials);
        for (;;) {
            // Each climb's step either way is known: where it leads without the vertex, and the
            // vertex, if the parabola has one.
            std::vector<Leg> kept(legs.size()), moved(legs.size());
            std::vector<std::optional<std::size_t>> vertexTrial(legs.size());
            trials.clear();
            bool climbing = false;
            for (std::size_t c = 0; c < legs.size(); ++c) {
                Leg& leg = legs[c];
                if (!leg.move.active)
                    continue;
                climbing = true;
                Move& move = leg.move;
                if (move.left < 0)
                    move.Consider(move.left, leg.side[0]);
                if (move.right > 0)
                    move.Consider(move.right, leg.side[1]);
                kept[c] = LegFrom(
                    {Step(leg.at.best, move, move.bestDelta), move.bestValue, leg.at.objective, leg.at.withField},
                    leg.stage + 1);
                const std::optional<double> vertex = move.Vertex(leg.side[0], leg.side[1], leg.at.value);
                if (vertex) {
                    vertexTrial[c] = trials.size();
                    trials.push_back({c, Step(leg.at.best, move, *vertex), 0.0, nullptr});
                    moved[c] = LegFrom({Step(leg.at.best, move, *vertex), 0.0, leg.at.objective, leg.at.withField},
                                       leg.stage + 1);
                }
                if (speculate) {
                    RequestSides(kept[c], c, trials);
                    if (vertex)
                        RequestSides(moved[c], c, trials);
                }
            }
            if (!climbing)
                break;
            Solve(legs, trials);
            // The vertex is taken when it is better, as a step either way is; then the next step's
            // values either way, solved already or now.
            std::vector<Trial> next;
            for (std::size_t c = 0; c < legs.size(); ++c) {
                if (!legs[c].move.active)
                    continue;
                const bool better = vertexTrial[c] && trials[*vertexTrial[c]].value > legs[c].move.bestValue;
                if (better)
                    moved[c].Arrive(trials[*vertexTrial[c]].value);
                legs[c] = better ? moved[c] : kept[c];
                if (!speculate)
                    RequestSides(legs[c], c, next);
            }
            Solve(legs, next);
        }
        for (std::size_t c = 0; c < legs.size(); ++c)
            climbers[c] = legs[c].at;
    }

private:
    // A step along one coordinate: kind 0 a direction, 1 a reach, 2 a size (of conductor
    // `which`), 3 both directions at once; the room either way, and the best value found.
    struct Move {
        bool active = false;
        int kind = 0, which = 0;
        double step = 0.0, left = 0.0, right = 0.0;
        double bestDelta = 0.0, bestValue = 0.0;

        Point Moved(Point p, double delta) const
        {
            if (kind == 0) {
                p.angle[which] += delta;
            } else if (kind == 1) {
                p.reach[which] += delta;
            } else if (kind == 2) {
                p.size[which] += delta;
            } else {
                p.angle[0] += delta;
                p.angle[1] += which == 0 ? delta : -delta;
            }
            return p;
        }

        void Consider(double delta, double v)
        {
            if (v > bestValue) {
                bestDelta = delta;
                bestValue = v;
            }
        }

        // The vertex of the parabola through three equally spaced values, when it bends down and
        // lies strictly inside.
        std::optional<double> Vertex(double fl, double fr, double value) const
        {
            if (!(left < 0 && right > 0 && -left == right))
                return std::nullopt;
            const double curvature = fl - 2 * value + fr;
            if (!(curvature < 0))
                return std::nullopt;
            const double vertex = std::clamp(step * (fl - fr) / (2 * curvature), left, right);
            if (vertex == 0 || vertex == left || vertex == right)
                return std::nullopt;
            return vertex;
        }
    };

    // A climb at one of its stages, (scale, coordinate) in order: where it stands, the move it
    // makes there (inactive once it has made them all) and the values either way, once solved.
    struct Leg {
        Climber at;
        int stage = 0;
        Move move;
        double side[2] = {kNaN, kNaN};

        // The value where it stands, once solved.
        void Arrive(double value)
        {
            at.value = value;
            move.bestValue = value;
        }
    };

    // A point a climb wants solved, and the objective's value there; for the steps either way,
    // where the value goes.
    struct Trial {
        std::size_t climber = 0;
        Point point;
        double value = 0.0;
        double* side = nullptr;
    };

    static constexpr int kStages = Solutions::kScales * Solutions::kCoordinates;

    // The climb at its first active stage from `stage` on.
    Leg LegFrom(const Climber& climber, int stage) const
    {
        Leg leg{climber, stage, {}, {kNaN, kNaN}};
        for (; leg.stage < kStages; ++leg.stage) {
            leg.move = MoveOf(climber, leg.stage % Solutions::kCoordinates,
                              std::pow(0.2, leg.stage / Solutions::kCoordinates));
            if (leg.move.active)
                break;
        }
        return leg;
    }

    // Where a step leads: as far as it goes within the set, or else where the set lets it land.
    Point Step(const Point& from, const Move& move, double delta) const
    {
        return solutions_.Projected(from, move.Moved(from, delta), move.kind < 3 ? move.which : -1);
    }

    void RequestSides(Leg& leg, std::size_t climber, std::vector<Trial>& trials) const
    {
        if (!leg.move.active)
            return;
        if (leg.move.left < 0)
            trials.push_back({climber, Step(leg.at.best, leg.move, leg.move.left), 0.0, &leg.side[0]});
        if (leg.move.right > 0)
            trials.push_back({climber, Step(leg.at.best, leg.move, leg.move.right), 0.0, &leg.side[1]});
    }

    Move MoveOf(const Climber& climber, int k, double scale) const
    {
        const bool offsets = offset_ > 0, sizes = diameter_ > 0 && climber.withField;
        Move move;
        move.kind = k / 2;
        move.which = k % 2;
        if ((move.kind != 2 && !offsets) || (move.kind == 2 && !sizes))
            return move;
        move.active = true;
        // The room either way, and the first step, which for a diameter reaches across its whole
        // range.
        const Point& best = climber.best;
        const double now = move.kind == 1 ? best.reach[move.which] : move.kind == 2 ? best.size[move.which] : 0.0;
        const double low = move.kind == 1 ? -now : move.kind == 2 ? -1.0 - now : -kInfinity;
        const double high = move.kind == 1 || move.kind == 2 ? 1.0 - now : kInfinity;
        move.step = (move.kind == 2 ? 2.0 : 0.3) * scale;
        move.left = std::max(low, -move.step);
        move.right = std::min(high, move.step);
        move.bestValue = climber.value;
        return move;
    }

    void Solve(const std::vector<Leg>& legs, std::vector<Trial>& trials) const
    {
        SolveAll(trials.size(), [&](std::size_t i) {
            Trial& trial = trials[i];
            const Climber& climber = legs[trial.climber].at;
            trial.value = climber.objective(Evaluate(trial.point, climber.withField));
        });
        for (const Trial& trial : trials)
            if (trial.side)
                *trial.side = trial.value;
    }

    const Solutions& solutions_;
    double offset_ = 0.0, diameter_ = 0.0;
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
std::vector<Point> EdgePoints(const TwoConductorGeometry& n, double offset)
{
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
    if (offset == 0)
        edges.push_back({});
    for (const double a1 : offset > 0 ? directions[0] : std::vector<double>{}) {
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
// search itself), which take the terms the full solutions needed.
std::vector<Start> StartsOf(const ToleranceSet& set, Search<BareSolutions>& search)
{
    const std::vector<Point> edges = EdgePoints(set.nominal, set.offset);
    std::vector<Start> starts;
    for (const double size : {1.0, -1.0}) {
        if (size < 0 && set.diameter == 0)
            continue;
        std::vector<Point> points = edges;
        for (Point& p : points)
            p.size[0] = p.size[1] = set.diameter > 0 ? size : 0.0;
        std::vector<Quantities> quantities(points.size());
        if (size > 0)
            quantities = search.Start(points);
        else
            SolveAll(points.size(), [&](std::size_t i) { quantities[i] = search.Evaluate(points[i], false); });
        for (std::size_t i = 0; i < points.size(); ++i)
            starts.push_back({points[i], quantities[i]});
    }
    return starts;
}

// A climb from a start for an objective.
Climber ClimberFrom(const Start& start, Objective objective, bool withField)
{
    return {start.point, objective(start.quantities), objective, withField};
}

// The starts in the order of an objective, the best first.
std::vector<const Start*> Ranked(const std::vector<Start>& starts, Objective objective)
{
    std::vector<const Start*> order;
    for (const Start& start : starts)
        order.push_back(&start);
    std::sort(order.begin(), order.end(),
              [&](const Start* a, const Start* b) { return objective(a->quantities) > objective(b->quantities); });
    return order;
}

// The strongest field on either conductor at the geometry the search found, solved in full.
void AdoptStrongestField(ToleranceWorstCase& result, const ToleranceArgument& field, const ScreenedPair& pair)
{
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        if (pair.ConductorMaximum(c).field > result.field.value) {
            result.field = ExtremeOf(field, pair.ConductorMaximum(c).field);
            result.conductor = c;
            result.point = pair.ConductorMaximum(c);
        }
    }
}

// The starts of a set of insulated conductors: each edge point taken back along its way from
// the nominal places to where its insulations touch when they would overlap, both conductors
// alike, and each alone with the other at the edge of its offset (the corners of the set, where
// the extremes lie most often); of the points that then coincide one; each with both diameters
// at their largest and at their smallest, all solved in full.
std::vector<Start> StartsOf(const InsulatedToleranceSet& set, const InsulatedSolutions& solutions,
                            Search<InsulatedSolutions>& search)
{
    std::vector<Point> edges;
    std::vector<ToleranceArgument> taken;
    const auto add = [&](const Point& p) {
        const ToleranceArgument a = ArgumentOf(set, p);
        if (std::none_of(taken.begin(), taken.end(), [&](const ToleranceArgument& b) {
                return a.dx1 == b.dx1 && a.dy1 == b.dy1 && a.dx2 == b.dx2 && a.dy2 == b.dy2;
            })) {
            taken.push_back(a);
            edges.push_back(p);
        }
    };
    // The reaches taken back until the cable can be built: both alike (which), or the one of
    // conductor 0 or 1 alone, the other at the edge of its offset.
    const auto back = [&](Point p, int which) {
        const double reach = Room(
            solutions,
            [&](double t) {
                Point q = p;
                for (int k = 0; k < 2; ++k)
                    if (which < 0 || k == which)
                        q.reach[k] = t;
                return q;
            },
            1.0);
        for (int k = 0; k < 2; ++k)
            if (which < 0 || k == which)
                p.reach[k] = reach;
        return p;
    };
    for (const Point& p : EdgePoints(BareConductors(set.nominal, 1.0), set.offset))
        for (const int which : {-1, 0, 1})
            if (solutions.Admits(back(p, which)))
                add(back(p, which));
    std::vector<Point> points;
    for (const double size : set.diameter > 0 ? std::vector<double>{1.0, -1.0} : std::vector<double>{0.0})
        for (Point p : edges) {
            p.size[0] = p.size[1] = size;
            points.push_back(p);
        }
    const std::vector<Quantities> quantities = search.Start(points);
    std::vector<Start> starts;
    for (std::size_t i = 0; i < points.size(); ++i)
        starts.push_back({points[i], quantities[i]});
    return starts;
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
    const BareSolutions solutions(set);
    Search<BareSolutions> search(solutions, set.offset, set.diameter);
    const std::vector<Start> starts = StartsOf(set, search);

    // The climbs, all at once: for the strongest field, whose strongest point can jump between
    // conductors and sides, from the best two starts; for each capacitance from the best one. C
    // grows with either diameter and the capacitance to the sheath with both: theirs lie at the
    // diameters' bounds, where the starts put them.
    const Objective capacitances[] = {MostCapacitance, LeastCapacitance, LeastToSheath, MostToSheath};
    std::vector<Climber> climbers;
    const std::vector<const Start*> byField = Ranked(starts, Field);
    for (std::size_t i = 0; i < std::min<std::size_t>(2, byField.size()); ++i)
        climbers.push_back(ClimberFrom(*byField[i], Field, true));
    const std::size_t firstCapacitance = climbers.size();
    for (const Objective objective : capacitances)
        climbers.push_back(ClimberFrom(*Ranked(starts, objective)[0], objective, false));
    search.Climb(climbers);

    // Every extreme solved in full, at once, with both field climbs' ends, of which the one that
    // the search's own solutions find stronger is taken. What cannot be solved fails as it would
    // solved in turn: the field's extreme first, then the capacitances' in their order.
    const std::size_t fieldClimbs = firstCapacitance;
    std::vector<ToleranceArgument> arguments;
    for (const Climber& climber : climbers)
        arguments.push_back(ArgumentOf(set, climber.best));
    std::vector<std::optional<ScreenedPair>> pairs(climbers.size());
    std::vector<std::exception_ptr> failures(climbers.size());
    double fieldAt[2] = {0.0, 0.0};
    SolveAll(climbers.size() + (fieldClimbs > 1 ? 2 : 0), [&](std::size_t i) {
        if (i >= climbers.size()) {
            fieldAt[i - climbers.size()] = Field(search.Evaluate(climbers[i - climbers.size()].best, true));
            return;
        }
        try {
            pairs[i].emplace(GeometryAt(set, arguments[i]));
        } catch (const AccuracyError&) {
            failures[i] = std::current_exception();
        }
    });
    const std::size_t field = fieldClimbs > 1 && fieldAt[1] > fieldAt[0] ? 1 : 0;
    if (failures[field])
        std::rethrow_exception(failures[field]);
    for (std::size_t i = firstCapacitance; i < climbers.size(); ++i)
        if (failures[i])
            std::rethrow_exception(failures[i]);

    ToleranceWorstCase result;
    AdoptStrongestField(result, arguments[field], *pairs[field]);
    const auto extreme = [&](std::size_t k) {
        return std::make_pair(arguments[firstCapacitance + k], &*pairs[firstCapacitance + k]);
    };
    // Zdiff = 1 / (v C): its extremes are those of C, the other way round; Zcomm = 1 / (v (K10 + K20)).
    const auto [most, mostPair] = extreme(0);
    result.largestCapacitance = ExtremeOf(most, mostPair->Capacitance());
    result.smallestDifferentialImpedance = ExtremeOf(most, mostPair->DifferentialImpedance());
    const auto [least, leastPair] = extreme(1);
    result.smallestCapacitance = ExtremeOf(least, leastPair->Capacitance());
    result.largestDifferentialImpedance = ExtremeOf(least, leastPair->DifferentialImpedance());
    const auto [wide, widePair] = extreme(2);
    result.largestCommonImpedance = ExtremeOf(wide, widePair->CommonImpedance());
    const auto [close, closePair] = extreme(3);
    result.smallestCommonImpedance = ExtremeOf(close, closePair->CommonImpedance());
    return result;
}

} // namespace pairfield

namespace pairfield {

TwoConductorGeometry GeometryAt(const ToleranceSet& set, const ToleranceArgument& a)
{
    TwoConductorGeometry g = set.nominal;
    g.positive = {a.radius1, g.positive.x + a.dx1, g.positive.y + a.dy1};
    g.negative = {a.radius2, g.negative.x + a.dx2, g.negative.y + a.dy2};
    return g;
}

InsulatedPairGeometry GeometryAt(const InsulatedToleranceSet& set, const ToleranceArgument& a)
{
    InsulatedPairGeometry g = set.nominal;
    RoundConductor &p = g.positive.conductor, &n = g.negative.conductor;
    p = {a.radius1, p.x + a.dx1, p.y + a.dy1};
    n = {a.radius2, n.x + a.dx2, n.y + a.dy2};
    return g;
}

std::optional<ToleranceFault> FaultOf(const InsulatedToleranceSet& set)
{
    using Kind = ToleranceFault::Kind;
    if (!std::isfinite(set.offset) || !std::isfinite(set.diameter) || set.offset < 0 || set.diameter < 0)
        return ToleranceFault{.kind = Kind::NotValid, .offset = set.offset, .diameterTolerance = set.diameter};
    const InsulatedPairGeometry& n = set.nominal;
    const double grow = set.diameter / 2;
    const double thinner = std::min(n.positive.conductor.radius, n.negative.conductor.radius);
    if (!(thinner - grow > 0))
        return ToleranceFault{
            .kind = Kind::DiameterVanishes, .diameterTolerance = set.diameter, .diameter = 2 * thinner};
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        const InsulatedConductor& body = InsulatedConductorOf(n, c);
        if (!(body.insulationRadius - grow > body.conductor.radius))
            return ToleranceFault{.kind = Kind::ConductorCanFillInsulation,
                                  .conductor = c,
                                  .diameterTolerance = set.diameter,
                                  .diameter = 2 * (body.conductor.radius + grow),
                                  .insulationDiameter = 2 * body.insulationRadius};
    }
    return std::nullopt;
}

void ValidateToleranceSet(const InsulatedToleranceSet& set)
{
    ValidateGeometry(set.nominal);
    if (const std::optional<ToleranceFault> fault = FaultOf(set))
        throw ToleranceError(*fault);
}

ToleranceWorstCase FindWorstCase(const InsulatedToleranceSet& set)
{
    ValidateToleranceSet(set);
    const InsulatedSolutions solutions(set);
    Search<InsulatedSolutions> search(solutions, set.offset, set.diameter);
    const std::vector<Start> starts = StartsOf(set, solutions, search);

    // The climbs, all at once: for each strongest field from the best two starts, for each
    // capacitance and impedance from the best one, at the diameters' bounds.
    const Objective fields[] = {Field, FillerField};
    const Objective others[] = {MostCapacitance,           LeastCapacitance,
                                MostDifferentialImpedance, LeastDifferentialImpedance,
                                MostCommonImpedance,       LeastCommonImpedance};
    std::vector<Climber> climbers;
    for (const Objective objective : fields) {
        const std::vector<const Start*> ranked = Ranked(starts, objective);
        for (std::size_t i = 0; i < std::min<std::size_t>(2, ranked.size()); ++i)
            climbers.push_back(ClimberFrom(*ranked[i], objective, true));
    }
    const std::size_t fieldClimbs = climbers.size() / 2;
    for (const Objective objective : others)
        climbers.push_back(ClimberFrom(*Ranked(starts, objective)[0], objective, false));
    search.Climb(climbers);

    // The climbs compared full solutions: of each field's two the stronger is taken, and each
    // end solved again for where its maxima lie, all at once.
    std::vector<ToleranceArgument> arguments;
    for (const Climber& climber : climbers)
        arguments.push_back(ArgumentOf(set, climber.best));
    std::vector<std::optional<InsulatedPair>> pairs(climbers.size());
    SolveAll(climbers.size(), [&](std::size_t i) { pairs[i].emplace(GeometryAt(set, arguments[i])); });
    const auto stronger = [&](std::size_t first) {
        return fieldClimbs > 1 && climbers[first + 1].value > climbers[first].value ? first + 1 : first;
    };

    ToleranceWorstCase result;
    const std::size_t field = stronger(0);
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        const SurfacePoint& strongest = pairs[field]->ConductorMaximum(c);
        if (strongest.field > result.field.value) {
            result.field = {strongest.field, arguments[field]};
            result.conductor = c;
            result.point = strongest;
        }
    }
    const std::size_t filler = stronger(fieldClimbs);
    result.fillerPoint = pairs[filler]->FillerMaximum();
    result.fillerField = ToleranceExtreme{result.fillerPoint.point.field, arguments[filler]};
    const std::size_t first = 2 * fieldClimbs;
    const auto extreme = [&](std::size_t k, double (*of)(const Quantities&)) {
        return ToleranceExtreme{of(InsulatedSolutions::QuantitiesOf(*pairs[first + k])), arguments[first + k]};
    };
    const auto capacitance = [](const Quantities& q) { return q.capacitance; };
    const auto differential = [](const Quantities& q) { return q.differentialImpedance; };
    const auto common = [](const Quantities& q) { return q.commonImpedance; };
    result.largestCapacitance = extreme(0, capacitance);
    result.smallestCapacitance = extreme(1, capacitance);
    result.largestDifferentialImpedance = extreme(2, differential);
    result.smallestDifferentialImpedance = extreme(3, differential);
    result.largestCommonImpedance = extreme(4, common);
    result.smallestCommonImpedance = extreme(5, common);
    return result;
}

} // namespace pairfield
