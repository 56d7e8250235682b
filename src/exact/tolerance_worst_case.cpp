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
class Search {
public:
    explicit Search(const ToleranceSet& set) : set_(set) {}

    // Full solutions at the points, at once, with the most terms they needed.
    std::vector<Quantities> Start(const std::vector<Point>& points)
    {
        std::vector<Quantities> quantities(points.size());
        std::vector<std::size_t> terms(points.size());
        SolveAll(points.size(), [&](std::size_t i) {
            const ExactTwoConductors exact(ArgumentOf(set_, points[i]).geometry);
            terms[i] = exact.Multipoles();
            quantities[i] = WithField(exact);
        });
        for (const std::size_t t : terms)
            terms_ = std::max(terms_, t);
        return quantities;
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
                    {move.Moved(leg.at.best, move.bestDelta), move.bestValue, leg.at.objective, leg.at.withField},
                    leg.stage + 1);
                const std::optional<double> vertex = move.Vertex(leg.side[0], leg.side[1], leg.at.value);
                if (vertex) {
                    vertexTrial[c] = trials.size();
                    trials.push_back({c, move.Moved(leg.at.best, *vertex), 0.0, nullptr});
                    moved[c] = LegFrom({move.Moved(leg.at.best, *vertex), 0.0, leg.at.objective, leg.at.withField},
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
                p.angle[1] += delta;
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

    static constexpr int kStages = 14; // two scales, seven coordinates

    // The climb at its first active stage from `stage` on.
    Leg LegFrom(const Climber& climber, int stage) const
    {
        Leg leg{climber, stage, {}, {kNaN, kNaN}};
        for (; leg.stage < kStages; ++leg.stage) {
            leg.move = MoveOf(climber, leg.stage % 7, leg.stage < 7 ? 1.0 : 0.2);
            if (leg.move.active)
                break;
        }
        return leg;
    }

    static void RequestSides(Leg& leg, std::size_t climber, std::vector<Trial>& trials)
    {
        if (!leg.move.active)
            return;
        if (leg.move.left < 0)
            trials.push_back({climber, leg.move.Moved(leg.at.best, leg.move.left), 0.0, &leg.side[0]});
        if (leg.move.right > 0)
            trials.push_back({climber, leg.move.Moved(leg.at.best, leg.move.right), 0.0, &leg.side[1]});
    }

    Move MoveOf(const Climber& climber, int k, double scale) const
    {
        const bool offsets = set_.offset > 0, sizes = set_.diameter > 0 && climber.withField;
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
// search itself), which take the terms the full solutions needed.
std::vector<Start> StartsOf(const ToleranceSet& set, Search& search)
{
    const std::vector<Point> edges = EdgePoints(set);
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
            pairs[i].emplace(arguments[i].geometry);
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
