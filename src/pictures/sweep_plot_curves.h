#pragma once

#include "pictures/plot_axis.h"
#include "pictures/sweep_plot_point.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace pairfield {

// The curves of a sweep's plot.
enum class SweepCurve {
    ModelField,
    ExactField,
    Strongest,
    Capacitance,
    Impedance,
    Attenuation,
    ConductorAttenuation,
    SheathAttenuation,
    DielectricAttenuation,
    DifferentialLineImpedance,
    CommonLineImpedance
};
constexpr std::size_t kSweepCurveCount = 11;

// A curve's value at a point; nothing where that part has no result there.
std::optional<double> CurveValue(const SweepPlotPoint& point, SweepCurve curve);

// What a sweep's plot can show of its points, fed one point at a time in the sweep's order:
// for each curve, in each pixel column of the panels that its points fall in, the first and
// the last point and the least and the greatest value, in the order they came. However many
// points, it holds a few for each column, and the curves drawn through them look as the curves
// through every point would.
class SweepPlotCurves {
public:
    // A point of a curve: the swept input, the value.
    struct Sample {
        double input = 0;
        double value = 0;
    };
    // A curve's points in one column, joined to those of the column before unless a point
    // between them had no value.
    struct Column {
        Sample first;
        Sample last;
        Sample least;
        Sample most;
        bool leastFirst = true; // the least came before the greatest
        bool joined = false;
    };
    // Where the strongest point leaves point 1, or comes back to it: between two points.
    struct Departure {
        double before = 0; // the swept input at the point before
        double after = 0;  // and at the point after
        bool leaves = true;
    };

    // Over the sweep's ends (in any order), on a logarithmic scale where the steps are of
    // equal ratio between positive ends.
    SweepPlotCurves(double from, double to, bool logarithmic);

    void Add(const SweepPlotPoint& point);

    // The swept input along the panels' width.
    const PlotAxis& InputAxis() const { return input_; }
    const std::vector<Column>& Columns(SweepCurve curve) const { return curves_[Index(curve)].columns; }
    // How many points had a value of the curve.
    std::size_t Count(SweepCurve curve) const { return curves_[Index(curve)].count; }
    // The least and the greatest value of these curves; nothing where none has a value.
    std::optional<std::pair<double, double>> Range(const std::vector<SweepCurve>& curves) const;
    const std::vector<Departure>& Departures() const { return departures_; }
    // Whether no curve has a value anywhere: nothing to draw.
    bool Empty() const;

private:
    struct Curve {
        std::vector<Column> columns;
        long lastColumn = -1;
        bool broken = true; // the point before had no value
        std::size_t count = 0;
    };

    static std::size_t Index(SweepCurve curve) { return static_cast<std::size_t>(curve); }
    long ColumnOf(double input) const;

    PlotAxis input_;
    std::array<Curve, kSweepCurveCount> curves_;
    std::vector<Departure> departures_;
    std::optional<SweepPlotPoint> previous_;
};

} // namespace pairfield
