/*
 * Reduces a sweep to what a plot of fixed width can show, so that memory grows with the pixel
 * columns and not with the points. The constructor fixes the input axis first, because each added
 * point is placed in a column by it. Points then go to every curve that has a value there, and
 * changes of the strongest point's place are noted by comparing each point with the one before.
 * The range and emptiness queries read only these reduced records.
 */
#include "pictures/sweep_plot_curves.h"

#include "pictures/sweep_plot_columns.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

std::optional<double> Line(const SweepPlotPoint& point, double SweepPlotLine::*value)
{
    return point.line ? std::optional<double>((*point.line).*value) : std::nullopt;
}

} // namespace

std::optional<double> CurveValue(const SweepPlotPoint& point, SweepCurve curve)
{
    switch (curve) {
    case SweepCurve::ModelField: return point.modelField;
    case SweepCurve::ExactField: return point.exactField;
    case SweepCurve::Strongest: return point.strongest;
    case SweepCurve::Capacitance: return point.capacitance;
    case SweepCurve::Impedance: return point.impedance;
    case SweepCurve::Attenuation: return Line(point, &SweepPlotLine::attenuation);
    case SweepCurve::ConductorAttenuation: return Line(point, &SweepPlotLine::conductorAttenuation);
    case SweepCurve::SheathAttenuation: return Line(point, &SweepPlotLine::sheathAttenuation);
    case SweepCurve::DielectricAttenuation: return Line(point, &SweepPlotLine::dielectricAttenuation);
    case SweepCurve::DifferentialLineImpedance: return Line(point, &SweepPlotLine::differentialImpedance);
    case SweepCurve::CommonLineImpedance: return Line(point, &SweepPlotLine::commonImpedance);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return std::nullopt;
}

SweepPlotCurves::SweepPlotCurves(double from, double to, bool logarithmic)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // Equal ends leave no span to scale over, so RangeOf makes that axis. A logarithmic scale is
    // dropped when the lower end is zero or negative.
    input_ = high > low ? PlotAxis{low, high, 0, 1, logarithmic && low > 0} : RangeOf(low, high, false);
    // Both branches above get their pixel ends here, so columns are counted from the panels' left
    // edge.
    input_.from = sweep_plot_layout::kLeft;
    input_.to = sweep_plot_layout::kRight;
}

long SweepPlotCurves::ColumnOf(double input) const
{
    const double px = input_.At(input) - input_.from;
    const double last = input_.to - input_.from - 1;
    // The panels are 1280 - 110 = 1170 px wide, so columns run from 0 to 1169; an input exactly on
    // the right edge gives 1170 and is put in 1169.
    return static_cast<long>(std::clamp(std::floor(px), 0.0, last));
}

void SweepPlotCurves::Add(const SweepPlotPoint& point)
{
    const long column = ColumnOf(point.input);
    for (std::size_t k = 0; k < kSweepCurveCount; ++k) {
        Curve& curve = curves_[k];
        // The index doubles as the enumerator, so kSweepCurveCount must keep step with SweepCurve.
        const std::optional<double> value = CurveValue(point, static_cast<SweepCurve>(k));
        if (!value) {
            curve.broken = true;
            continue;
        }
        ++curve.count;
        const Sample sample{point.input, *value};
        // A gap narrower than a pixel does not show: the column goes on across it.
        if (column != curve.lastColumn) {
            // One sample fills all four roles until others join it in the column.
            curve.columns.push_back({sample, sample, sample, sample, true, !curve.broken});
            curve.lastColumn = column;
        } else {
            Column& c = curve.columns.back();
            c.last = sample;
            if (sample.value < c.least.value) {
                c.least = sample;
                // Whichever extreme was replaced last came later: values 5, 3, 8 set this to false
                // at 3, then to true at 8.
                c.leastFirst = false;
            }
            if (sample.value > c.most.value) {
                c.most = sample;
                c.leastFirst = true;
            }
        }
        curve.broken = false;
    }
    // One departure a column at most: the last of those that fall in it.
    if (previous_ && previous_->strongest && point.strongest &&
        previous_->strongestAtPointOne != point.strongestAtPointOne) {
        const Departure departure{previous_->input, point.input, previous_->strongestAtPointOne};
        if (!departures_.empty() && ColumnOf(departures_.back().after) == column)
            departures_.back() = departure;
        else
            departures_.push_back(departure);
    }
    // Kept even when the point has no strongest field, so no departure is recorded across such a
    // gap.
    previous_ = point;
}

std::optional<std::pair<double, double>> SweepPlotCurves::Range(const std::vector<SweepCurve>& curves) const
{
    std::optional<std::pair<double, double>> range;
    for (const SweepCurve curve : curves)
        for (const Column& c : Columns(curve)) {
            if (!range)
                range.emplace(c.least.value, c.most.value);
            // Column extremes are enough, as no sample lies outside its column's least and most.
            range->first = std::min(range->first, c.least.value);
            range->second = std::max(range->second, c.most.value);
        }
    return range;
}

bool SweepPlotCurves::Empty() const
{
    return std::all_of(curves_.begin(), curves_.end(), [](const Curve& curve) { return curve.count == 0; });
}

} // namespace pairfield
