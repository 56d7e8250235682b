#include "exact/tolerance_worst_case.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/exact_two_conductors.h"
#include "exact/screened_pair.h"
#include "exact/tolerance_faces.h"
#include "platform/parallel_for.h"

#include <algorithm>
#include <array>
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

// A point of a bare set: each conductor's displacement as a fraction of the offset tolerance and
// its direction, and its radius's shift as a fraction of half the diameter tolerance.
struct BarePoint {
    double reach[2] = {0.0, 0.0}; // in [0, 1]
    double angle[2] = {0.0, 0.0}; // radian
    double size[2] = {0.0, 0.0};  // in [-1, 1]
};

// The argument of a point, from the nominal radii and the tolerances.
ToleranceArgument ArgumentOf(const ToleranceSet& set, const BarePoint& p)
{
    const Complex d1 = std::polar(set.offset * p.reach[0], p.angle[0]);
    const Complex d2 = std::polar(set.offset * p.reach[1], p.angle[1]);
    return {d1.real(),
            d1.imag(),
            d2.real(),
            d2.imag(),
            set.nominal.positive.radius + p.size[0] * set.diameter / 2,
            set.nominal.negative.radius + p.size[1] * set.diameter / 2};
}

// A coordinate of the search at a point: its first step, and the room either way (a step may
// not go beyond).
struct CoordinateRoom {
    double step = 0.0;
    double low = 0.0, high = 0.0;
};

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

// The bare conductors' solutions the search asks for, and its coordinates. Every point of the
// set is a geometry the solution takes (FaultOf the set).
class BareSolutions {
public:
    using Point = BarePoint;

    explicit BareSolutions(const ToleranceSet& set) : set_(set) {}

    // The search's coordinates: each conductor's direction, reach and size (coordinate 2 kind +
    // which conductor) and both directions at once; the scales of its steps, each a fifth of
    // the one before, and one sweep over the coordinates at each.
    static constexpr int kCoordinates = 7;
    static constexpr int kScales = 2;
    static constexpr int kSweeps = 1;

    // A coordinate's first step and its room either way from a point, if the search moves it.
    std::optional<CoordinateRoom> Room(const Point& p, int k, bool withField) const
    {
        const bool offsets = set_.offset > 0, sizes = set_.diameter > 0 && withField;
        const int kind = k / 2, which = k % 2;
        if ((kind != 2 && !offsets) || (kind == 2 && !sizes))
            return std::nullopt;
        // The first step for a diameter reaches across its whole range.
        const double now = kind == 1 ? p.reach[which] : kind == 2 ? p.size[which] : 0.0;
        const double low = kind == 1 ? -now : kind == 2 ? -1.0 - now : -kInfinity;
        const double high = kind == 1 || kind == 2 ? 1.0 - now : kInfinity;
        return CoordinateRoom{kind == 2 ? 2.0 : 0.3, low, high};
    }

    static Point Moved(Point p, int k, double delta)
    {
        const int kind = k / 2, which = k % 2;
        if (kind == 0)
            p.angle[which] += delta;
        else if (kind == 1)
            p.reach[which] += delta;
        else if (kind == 2)
            p.size[which] += delta;
        else
            p.angle[0] += delta, p.angle[1] += delta;
        return p;
    }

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
        const ExactTwoConductors::ConductorsField solved = ExactTwoConductors::CapacitancesAndConductorField(g, terms);
        Quantities q = FromMaxwell(solved.maxwell);
        q.field = solved.strongest;
        return q;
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

// A point of a face of an insulated set: the face, its coordinates, and each conductor's radius's
// shift as a fraction of half the diameter tolerance.
struct FacePoint {
    std::size_t face = 0;
    double u[2] = {0.0, 0.0};
    double reach[2] = {1.0, 1.0}; // in [0, 1], see ToleranceFaces::Centres
    double size[2] = {0.0, 0.0};  // in [-1, 1]
};

// The insulated conductors' solutions the search asks for, on the faces of the set in their own
// coordinates (ToleranceFaces): full ones at every point, for the multipoles' orders follow the
// gaps, which close to touching within the set.
class FaceSolutions {
public:
    using Point = FacePoint;

    explicit FaceSolutions(const InsulatedToleranceSet& set) : set_(set), faces_(set) {}

    // The face's coordinates, each conductor's reach (the leader's alone where they touch), each
    // size, and the two coordinates of conductors apart at once (as the pair turned about the
    // sheath's centre, which changes its capacitances least); three scales, and at each up to
    // four sweeps: a conductor within its offset moves in a valley with the other, where single
    // steps creep (three sweeps leave the least capacitance of the tests' cable 7e-7 short).
    static constexpr int kCoordinates = 7;
    static constexpr int kScales = 3;
    static constexpr int kSweeps = 4;

    const ToleranceFaces& Faces() const { return faces_; }

    // The cable at a point, if it can be built.
    std::optional<ToleranceArgument> ArgumentAt(const Point& p) const
    {
        const std::optional<std::array<Complex, 2>> centres = faces_.Centres(faces_.Faces()[p.face], p.u, p.reach);
        if (!centres)
            return std::nullopt;
        const InsulatedPairGeometry& n = set_.nominal;
        const Complex d1 = (*centres)[0] - Complex(n.positive.conductor.x, n.positive.conductor.y);
        const Complex d2 = (*centres)[1] - Complex(n.negative.conductor.x, n.negative.conductor.y);
        const ToleranceArgument a{d1.real(),
                                  d1.imag(),
                                  d2.real(),
                                  d2.imag(),
                                  n.positive.conductor.radius + p.size[0] * set_.diameter / 2,
                                  n.negative.conductor.radius + p.size[1] * set_.diameter / 2};
        if (FaultOf(GeometryAt(set_, a)))
            return std::nullopt;
        return a;
    }

    std::optional<CoordinateRoom> Room(const Point& p, int k, bool withField) const
    {
        const ToleranceFace& face = faces_.Faces()[p.face];
        if (k == 2 || k == 3) {
            if (face.kind == ToleranceFace::Kind::Nominal ||
                (face.kind != ToleranceFace::Kind::Apart && k - 2 != face.leader))
                return std::nullopt;
            return CoordinateRoom{0.3, -p.reach[k - 2], 1.0 - p.reach[k - 2]};
        }
        if (k == 4 || k == 5) {
            if (!(set_.diameter > 0 && withField))
                return std::nullopt;
            return CoordinateRoom{2.0, -1.0 - p.size[k - 4], 1.0 - p.size[k - 4]};
        }
        if (k == 6 && face.kind != ToleranceFace::Kind::Apart)
            return std::nullopt;
        std::optional<CoordinateRoom> room;
        for (int c = 0; c < face.coordinates; ++c) {
            if (k != 6 && k != c)
                continue;
            // A first step of 0.3 (radian along an arc, of the turn about the leader), or a
            // quarter of a shorter arc.
            const FaceCoordinate coordinate = faces_.Coordinate(face, c);
            const double range = coordinate.high - coordinate.low;
            const CoordinateRoom own = !coordinate.bounded
                                           ? CoordinateRoom{0.3, -kInfinity, kInfinity}
                                           : CoordinateRoom{std::min(0.3, range / 4), coordinate.low - p.u[c],
                                                            coordinate.high - p.u[c]};
            room = !room ? own
                         : CoordinateRoom{std::min(room->step, own.step), std::max(room->low, own.low),
                                          std::min(room->high, own.high)};
        }
        return room;
    }

    // A step along a coordinate, as far as the set lets it go (to 1e-15 of the step, by
    // bisection), where the face is cut off by another constraint.
    Point Moved(const Point& p, int k, double delta) const
    {
        const auto moved = [&](double t) {
            Point q = p;
            if (k == 2 || k == 3)
                q.reach[k - 2] += t;
            else if (k == 4 || k == 5)
                q.size[k - 4] += t;
            else
                for (int c = 0; c < 2; ++c)
                    if (k == c || k == 6)
                        q.u[c] += t;
            return q;
        };
        if (k == 4 || k == 5 || ArgumentAt(moved(delta)))
            return moved(delta);
        double inside = 0.0, outside = delta;
        for (int n = 0; n < 52; ++n) {
            const double half = (inside + outside) / 2;
            (ArgumentAt(moved(half)) ? inside : outside) = half;
        }
        return moved(inside);
    }

    Quantities Full(const Point& p, std::size_t& terms) const
    {
        const InsulatedPair pair(GeometryAt(set_, *ArgumentAt(p)));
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
    ToleranceFaces faces_;
};

// A climb of the search: where it stands, the value there and what it climbs.
template <class Point>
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
    using Point = typename Solutions::Point;
    using Climber = pairfield::Climber<Point>;

    explicit Search(const Solutions& solutions) : solutions_(solutions) {}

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

    // Coordinate by coordinate (the solutions' own), a step either way and the vertex of the
    // parabola through the three values, in rounds (the solutions' scales), each's steps a fifth
    // of the one's before: the extremes lie where the quantities are flat, so that the last
    // steps, a few hundredths of the set's size, find them to far better than 1e-6.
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
            legs.push_back(LegFrom(climber, 0, false));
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
                    leg.stage + 1, leg.improved || move.bestDelta != 0);
                const std::optional<double> vertex = move.Vertex(leg.side[0], leg.side[1], leg.at.value);
                if (vertex) {
                    vertexTrial[c] = trials.size();
                    trials.push_back({c, Step(leg.at.best, move, *vertex), 0.0, nullptr});
                    moved[c] = LegFrom({Step(leg.at.best, move, *vertex), 0.0, leg.at.objective, leg.at.withField},
                                       leg.stage + 1, true);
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
    // A step along one of the solutions' coordinates; the room either way, and the best value
    // found.
    struct Move {
        bool active = false;
        int coordinate = 0;
        double step = 0.0, left = 0.0, right = 0.0;
        double bestDelta = 0.0, bestValue = 0.0;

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

    // A climb at one of its stages, (scale, sweep, coordinate) in order: where it stands, the
    // move it makes there (inactive once it has made them all), the values either way, once
    // solved, and whether a move of its sweep has taken it elsewhere.
    struct Leg {
        Climber at;
        int stage = 0;
        Move move;
        double side[2] = {kNaN, kNaN};
        bool improved = false;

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

    static constexpr int kSweep = Solutions::kSweeps * Solutions::kCoordinates;
    static constexpr int kStages = Solutions::kScales * kSweep;

    // The climb at its first active stage from `stage` on. A sweep is made again at the same
    // scale only when the one before took the climb elsewhere, up to the solutions' sweeps.
    Leg LegFrom(const Climber& climber, int stage, bool improved) const
    {
        Leg leg{climber, stage, {}, {kNaN, kNaN}, improved};
        for (; leg.stage < kStages; ++leg.stage) {
            if (leg.stage % Solutions::kCoordinates == 0) {
                if (leg.stage % kSweep != 0 && !leg.improved) {
                    leg.stage = (leg.stage / kSweep + 1) * kSweep - 1;
                    continue;
                }
                leg.improved = false;
            }
            leg.move = MoveOf(climber, leg.stage % Solutions::kCoordinates, std::pow(0.2, leg.stage / kSweep));
            if (leg.move.active)
                break;
        }
        return leg;
    }

    Point Step(const Point& from, const Move& move, double delta) const
    {
        return solutions_.Moved(from, move.coordinate, delta);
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
        Move move;
        move.coordinate = k;
        const std::optional<CoordinateRoom> room = solutions_.Room(climber.best, k, climber.withField);
        if (!room)
            return move;
        move.active = true;
        move.step = room->step * scale;
        move.left = std::max(room->low, -move.step);
        move.right = std::min(room->high, move.step);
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
std::vector<BarePoint> EdgePoints(const TwoConductorGeometry& n, double offset)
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
    std::vector<BarePoint> edges;
    if (offset == 0)
        edges.push_back({});
    for (const double a1 : offset > 0 ? directions[0] : std::vector<double>{}) {
        for (const double a2 : directions[1]) {
            if (mirrored && std::any_of(edges.begin(), edges.end(), [&](const BarePoint& p) {
                    return same(-a1, p.angle[0]) && same(-a2, p.angle[1]);
                }))
                continue;
            edges.push_back({{1, 1}, {a1, a2}, {0, 0}});
        }
    }
    return edges;
}

template <class Point>
struct Start {
    Point point;
    Quantities quantities;
};

// Every edge point with both diameters at their largest, solved in full, and at their smallest,
// for their capacitances (the strongest field is looked for at the smallest diameters by the
// search itself), which take the terms the full solutions needed.
std::vector<Start<BarePoint>> StartsOf(const ToleranceSet& set, Search<BareSolutions>& search)
{
    const std::vector<BarePoint> edges = EdgePoints(set.nominal, set.offset);
    std::vector<Start<BarePoint>> starts;
    for (const double size : {1.0, -1.0}) {
        if (size < 0 && set.diameter == 0)
            continue;
        std::vector<BarePoint> points = edges;
        for (BarePoint& p : points)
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
template <class Point>
Climber<Point> ClimberFrom(const Start<Point>& start, Objective objective, bool withField)
{
    return {start.point, objective(start.quantities), objective, withField};
}

// The starts in the order of an objective, the best first.
template <class Point>
std::vector<const Start<Point>*> Ranked(const std::vector<Start<Point>>& starts, Objective objective)
{
    std::vector<const Start<Point>*> order;
    for (const Start<Point>& start : starts)
        order.push_back(&start);
    std::sort(order.begin(), order.end(), [&](const Start<Point>* a, const Start<Point>* b) {
        return objective(a->quantities) > objective(b->quantities);
    });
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

// The starts of a set of insulated conductors: on every face its samples that can be built
// (ToleranceFaces::Samples), each with both diameters at their largest and at their smallest, all
// solved in full.
std::vector<Start<FacePoint>> StartsOf(const InsulatedToleranceSet& set, const FaceSolutions& solutions,
                                       Search<FaceSolutions>& search)
{
    std::vector<FacePoint> points;
    const std::vector<ToleranceFace>& faces = solutions.Faces().Faces();
    for (const double size : set.diameter > 0 ? std::vector<double>{1.0, -1.0} : std::vector<double>{0.0})
        for (std::size_t f = 0; f < faces.size(); ++f)
            for (const std::array<double, 2>& u : solutions.Faces().Samples(faces[f]))
                if (const FacePoint p{f, {u[0], u[1]}, {1.0, 1.0}, {size, size}}; solutions.ArgumentAt(p))
                    points.push_back(p);
    const std::vector<Quantities> quantities = search.Start(points);
    std::vector<Start<FacePoint>> starts;
    for (std::size_t i = 0; i < points.size(); ++i)
        starts.push_back({points[i], quantities[i]});
    return starts;
}

// The best start of each of the `count` faces whose best starts are best for an objective.
std::vector<const Start<FacePoint>*> BestOnFaces(const std::vector<Start<FacePoint>>& starts, Objective objective,
                                                 std::size_t count)
{
    std::vector<const Start<FacePoint>*> best;
    for (const Start<FacePoint>* start : Ranked(starts, objective))
        if (best.size() < count && std::none_of(best.begin(), best.end(), [&](const Start<FacePoint>* b) {
                return b->point.face == start->point.face;
            }))
            best.push_back(start);
    return best;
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
    Search<BareSolutions> search(solutions);
    const std::vector<Start<BarePoint>> starts = StartsOf(set, search);

    // The climbs, all at once: for the strongest field, whose strongest point can jump between
    // conductors and sides, from the best two starts; for each capacitance from the best one. C
    // grows with either diameter and the capacitance to the sheath with both: theirs lie at the
    // diameters' bounds, where the starts put them.
    const Objective capacitances[] = {MostCapacitance, LeastCapacitance, LeastToSheath, MostToSheath};
    std::vector<Climber<BarePoint>> climbers;
    const std::vector<const Start<BarePoint>*> byField = Ranked(starts, Field);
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
    for (const Climber<BarePoint>& climber : climbers)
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
    const FaceSolutions solutions(set);
    Search<FaceSolutions> search(solutions);
    const std::vector<Start<FacePoint>> starts = StartsOf(set, solutions, search);

    // The climbs, all at once: for each objective from the best start of each of the two faces
    // whose starts are best for it; the fields' move the diameters too, the capacitances' and
    // impedances' stay at the diameters' bounds (each grows with either conductor, the
    // insulations' outer diameters kept).
    const Objective objectives[] = {Field,
                                    FillerField,
                                    MostCapacitance,
                                    LeastCapacitance,
                                    MostDifferentialImpedance,
                                    LeastDifferentialImpedance,
                                    MostCommonImpedance,
                                    LeastCommonImpedance};
    constexpr std::size_t kObjectives = std::size(objectives);
    std::vector<Climber<FacePoint>> climbers;
    std::vector<std::size_t> climbing; // the objective of each climb
    for (std::size_t k = 0; k < kObjectives; ++k) {
        for (const Start<FacePoint>* start : BestOnFaces(starts, objectives[k], 2)) {
            climbers.push_back(ClimberFrom(*start, objectives[k], k < 2));
            climbing.push_back(k);
        }
    }
    search.Climb(climbers);

    // The climbs compared full solutions: of each objective's the best is taken, and solved again
    // for where its maxima lie, all at once.
    std::vector<std::optional<std::size_t>> best(kObjectives);
    for (std::size_t c = 0; c < climbers.size(); ++c)
        if (!best[climbing[c]] || climbers[c].value > climbers[*best[climbing[c]]].value)
            best[climbing[c]] = c;
    std::vector<ToleranceArgument> arguments;
    for (const std::optional<std::size_t>& c : best)
        arguments.push_back(*solutions.ArgumentAt(climbers[*c].best));
    std::vector<std::optional<InsulatedPair>> pairs(kObjectives);
    SolveAll(kObjectives, [&](std::size_t i) { pairs[i].emplace(GeometryAt(set, arguments[i])); });

    ToleranceWorstCase result;
    for (const Conductor c : {Conductor::Positive, Conductor::Negative}) {
        const SurfacePoint& strongest = pairs[0]->ConductorMaximum(c);
        if (strongest.field > result.field.value) {
            result.field = {strongest.field, arguments[0]};
            result.conductor = c;
            result.point = strongest;
        }
    }
    result.fillerPoint = pairs[1]->FillerMaximum();
    result.fillerField = ToleranceExtreme{result.fillerPoint.point.field, arguments[1]};
    const auto extreme = [&](std::size_t k, double Quantities::*of) {
        return ToleranceExtreme{FaceSolutions::QuantitiesOf(*pairs[k]).*of, arguments[k]};
    };
    result.largestCapacitance = extreme(2, &Quantities::capacitance);
    result.smallestCapacitance = extreme(3, &Quantities::capacitance);
    result.largestDifferentialImpedance = extreme(4, &Quantities::differentialImpedance);
    result.smallestDifferentialImpedance = extreme(5, &Quantities::differentialImpedance);
    result.largestCommonImpedance = extreme(6, &Quantities::commonImpedance);
    result.smallestCommonImpedance = extreme(7, &Quantities::commonImpedance);
    return result;
}

} // namespace pairfield
