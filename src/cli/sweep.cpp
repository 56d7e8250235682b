#include "cli/sweep.h"

#include "cable/cable_at_frequencies.h"
#include "cable/cable_solution.h"
#include "cable/command_error.h"
#include "cli/buffered_output.h"
#include "cli/ordered_batch.h"
#include "cli/sweep_points.h"
#include "line/line_mode.h"
#include "report/csv_writer.h"
#include "report/number_texts.h"
#include "report/result_columns.h"

#include <algorithm>
#include <optional>

namespace pairfield {

namespace {

// How many failed points the summary names by their swept value.
constexpr std::size_t kFailedValuesShown = 10;

// The dialect of the sweep's rows, decided by the separator of its numbers.
CsvDialect DialectOf(const std::string& separator)
{
    CsvDialect dialect;
    if (separator == ",") {
        dialect.separator = ';';
        dialect.decimalSeparator = ",";
    }
    return dialect;
}

// The names of the inputs, then the result columns'.
std::string HeaderLine(const CsvDialect& dialect, const StudyOptions& options)
{
    std::string header;
    for (const CableInput& input : CableInputTable())
        if (InputWritten(input, options))
            header += (header.empty() ? "" : std::string(1, dialect.separator)) + std::string(input.column);
    AppendCsvNames(header, ResultColumnNames(options), dialect);
    return header + dialect.lineEnd;
}

SweepPlotPoint PlotPointOf(double input, const CableSolution& s)
{
    SweepPlotPoint point;
    point.input = input;
    if (s.window)
        point.modelField = s.window->model.FieldStrength / 1000;
    if (s.figures) {
        const ExactFigures& f = *s.figures;
        point.exactField = f.VoltsPerMillimetre(f.pointOne.field);
        point.strongest = f.VoltsPerMillimetre(std::max(f.strongest.field, f.strongestNegative.field));
        point.strongestAtPointOne = !f.StrongestOffPointOne() && !f.StrongestOnNegative();
        point.capacitance = f.capacitance * 1e12;
        point.impedance = f.differentialImpedance;
    }
    if (s.line) {
        const LineMode& m = s.line->differential;
        // + 0.0: a lossless dielectric's share comes out of the modes' algebra as -0.
        point.line = SweepPlotLine{DecibelsPerHundredMetres(m.attenuation),
                                   DecibelsPerHundredMetres(m.conductorAttenuation),
                                   DecibelsPerHundredMetres(m.sheathAttenuation),
                                   DecibelsPerHundredMetres(m.dielectricAttenuation) + 0.0,
                                   std::abs(m.impedance),
                                   std::abs(s.line->common.impedance)};
    }
    return point;
}

// A point of the sweep, solved: its row and what the summary and the plot take of it.
struct SolvedPoint {
    std::size_t index = 0; // from 0, the first end
    SweepPoint swept;
    std::string row;
    bool failed = false;
    SweepPlotPoint plot;
};

// Solves the cable with the swept input at one point.
class PointSolver {
public:
    PointSolver(const CableTexts& cable, InputId swept, const std::string& separator, const StudyOptions& options)
        : cable_(cable),
          swept_(swept),
          separator_(separator),
          style_{separator},
          dialect_(DialectOf(separator)),
          options_(options)
    {
        // The points of a sweep of the frequency are one cable at many frequencies: its
        // electrostatics and the line's cross-section are solved once, here, and each point is
        // the line at its frequency, the same to the last bit as the point solved alone.
        if (swept == InputId::Frequency)
            frequencies_.emplace(cable, separator, InputSource::Csv, options);
    }

    void Solve(SolvedPoint& point) const
    {
        CableTexts texts = cable_;
        texts[swept_] = point.swept.text;
        std::vector<ColumnValue> values;
        try {
            const CableSolution solution = frequencies_ ? frequencies_->At(point.swept.text)
                                                        : SolveCable(texts, separator_, InputSource::Csv, options_);
            values = ResultColumnValues(solution, options_, style_);
            point.plot = PlotPointOf(point.swept.value, solution);
        } catch (const CommandError& unreadable) {
            values = UnsolvedColumnValues(unreadable.Message(), options_);
            point.plot = {};
            point.plot.input = point.swept.value;
        }
        point.failed = Failed(values);
        point.row.clear();
        for (const CableInput& input : CableInputTable())
            if (InputWritten(input, options_))
                point.row += (point.row.empty() ? "" : std::string(1, dialect_.separator)) +
                             CsvText(texts.TextOrAbsent(input.id), dialect_.separator);
        AppendCsvValues(point.row, values, dialect_);
        point.row += dialect_.lineEnd;
    }

private:
    const CableTexts& cable_;
    InputId swept_;
    const std::string& separator_; // of the numbers typed, and read
    NumberStyle style_;            // of the numbers written
    CsvDialect dialect_;
    const StudyOptions& options_;
    std::optional<CableAtFrequencies> frequencies_; // of a sweep of the frequency
};

// What the summary keeps of a solved point, handed over in the points' order.
void Count(SweepSummary& summary, const SolvedPoint& point)
{
    ++summary.points;
    if (point.failed && summary.firstFailedValues.size() < kFailedValuesShown)
        summary.firstFailedValues.push_back(point.swept.text);
    summary.failed += point.failed;
    if (summary.plot) // the plot's curves keep what a picture can show, so memory stays flat
        summary.plot->Add(point.plot);
}

} // namespace

SweepSummary RunSweep(const CableTexts& cable, const SweepRequest& sweep, bool plotted, const std::string& separator,
                      const StudyOptions& options, OutputFile& out)
{
    const SweepPoints points(sweep, separator);
    const PointSolver solver(cable, InputBySweepName(sweep.input)->id, separator, options);
    out.Write(HeaderLine(DialectOf(separator), options));

    SweepSummary summary;
    if (plotted)
        summary.plot.emplace(points.From(), points.To(),
                             sweep.logarithmic || InputBySweepName(sweep.input)->id == InputId::Frequency);
    BufferedOutput output(out);
    std::size_t next = 0;
    SolveInOrder<SolvedPoint>(
        [&](SolvedPoint& point) {
            point.index = next;
            return next++ < points.Count();
        },
        [&](SolvedPoint& point) {
            point.swept = points.At(point.index);
            solver.Solve(point);
        },
        [&](const SolvedPoint& point) {
            output.Write(point.row);
            Count(summary, point);
        },
        [](const SolvedPoint&) { return std::size_t{0}; }); // a point holds a row's few hundred bytes
    output.Flush();
    return summary;
}

} // namespace pairfield
