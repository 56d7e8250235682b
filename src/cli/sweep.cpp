#include "cli/sweep.h"

#include "cable/cable_solution.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "cable/number_texts.h"
#include "cable/parallel_for.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"
#include "report/csv_writer.h"
#include "report/result_columns.h"
#include "report/table_report.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

constexpr std::size_t kBlock = 512;
// How many failed points the summary names by their swept value.
constexpr std::size_t kFailedValuesShown = 10;

double ReadEnd(const std::string& text, const std::string& separator)
{
    try {
        return StoreDouble(TextToNumber(text, separator));
    } catch (const Exception& error) {
        throw CommandError::Failure(Format(CommandText::tr("--sweep: %1"), {error.Message()}));
    }
}

// The point a fraction t of the way from one end to the other, in equal steps or in steps of
// equal ratio (the ends of one sign), formed so that nothing between the ends overflows.
double PointBetween(double from, double to, double t, bool logarithmic)
{
    if (!logarithmic)
        return from * (1 - t) + to * t;
    const double magnitude = std::pow(10.0, std::log10(std::abs(from)) * (1 - t) + std::log10(std::abs(to)) * t);
    return from < 0 ? -magnitude : magnitude;
}

// The text of an input of the cable, the swept one's for this point.
std::string& InputText(CableTexts& texts, InputId id)
{
    std::optional<std::string>& text = texts[id];
    if (!text)
        text.emplace();
    return *text;
}

SweepPlotPoint PlotPointOf(double input, const CableSolution& s)
{
    SweepPlotPoint point;
    point.input = input;
    if (s.window)
        point.modelField = s.window->model.FieldStrength / 1000;
    if (s.figures) {
        const ExactFigures& f = *s.figures;
        point.exactField = f.pointOne.field / 1000;
        point.strongest = std::max(f.strongest.field, f.strongestNegative.field) / 1000;
        point.strongestAtPointOne = !f.StrongestOffPointOne() && !f.StrongestOnNegative();
        point.capacitance = f.capacitance * 1e12;
        point.impedance = f.differentialImpedance;
    }
    return point;
}

struct Point {
    CableTexts texts;
    double value = 0.0;
    std::string row;
    bool failed = false;
    SweepPlotPoint plot;
};

} // namespace

SweepSummary RunSweep(const CableTexts& cable, const SweepRequest& sweep, bool plotted, const std::string& separator,
                      const StudyOptions& options, OutputFile& out)
{
    const InputId swept = InputBySweepName(sweep.input)->id;
    const double from = ReadEnd(sweep.from, separator);
    const double to = ReadEnd(sweep.to, separator);
    if (sweep.logarithmic && !((from > 0 && to > 0) || (from < 0 && to < 0)))
        throw CommandError::Failure(
            CommandText::tr("--log makes steps of equal ratio, which needs ends of one sign and "
                            "neither zero")
                .toStdString());
    CsvDialect dialect;
    if (separator == ",") {
        dialect.separator = ';';
        dialect.decimalSeparator = ",";
    }
    std::string header;
    for (const CableInput& input : CableInputTable())
        header += (header.empty() ? "" : std::string(1, dialect.separator)) + std::string(input.column);
    AppendCsvNames(header, ResultColumnNames(options), dialect);
    out.Write(header + dialect.lineEnd);

    SweepSummary summary;
    if (plotted)
        summary.plot.emplace(from, to, sweep.logarithmic);
    std::vector<Point> points(kBlock);
    for (std::size_t first = 0; first <= sweep.steps; first += kBlock) {
        const std::size_t count = std::min(kBlock, sweep.steps + 1 - first);
        ParallelFor(count, [&](std::size_t i) {
            Point& point = points[i];
            const std::size_t k = first + i;
            const double t = static_cast<double>(k) / static_cast<double>(sweep.steps);
            point.texts = cable;
            std::string& text = InputText(point.texts, swept);
            // The ends as typed; the points between them to 15 digits, which leave out the
            // rounding of the steps and still tell every point from its neighbours.
            if (k == 0 || k == sweep.steps) {
                text = k == 0 ? sweep.from : sweep.to;
                point.value = k == 0 ? from : to;
            } else {
                text = Significant(PointBetween(from, to, t, sweep.logarithmic), 15, separator);
                point.value = ReadEnd(text, separator);
            }
            std::vector<ColumnValue> values;
            try {
                const CableSolution solution = SolveCable(point.texts, separator, InputSource::Csv, options);
                values = ResultColumnValues(solution, options, separator);
                point.plot = PlotPointOf(point.value, solution);
            } catch (const CommandError& unreadable) {
                values = UnsolvedColumnValues(unreadable.Message(), options);
                point.plot = {point.value, {}, {}, {}, true, {}, {}};
            }
            point.failed = Failed(values);
            point.row.clear();
            for (const CableInput& input : CableInputTable())
                point.row += (point.row.empty() ? "" : std::string(1, dialect.separator)) +
                             CsvText(point.texts.TextOrAbsent(input.id), dialect.separator);
            AppendCsvValues(point.row, values, dialect);
            point.row += dialect.lineEnd;
        });
        std::string block;
        for (std::size_t i = 0; i < count; ++i) {
            block += points[i].row;
            if (points[i].failed && summary.firstFailedValues.size() < kFailedValuesShown)
                summary.firstFailedValues.push_back(InputText(points[i].texts, swept));
            summary.failed += points[i].failed;
            if (summary.plot)
                summary.plot->Add(points[i].plot);
        }
        out.Write(block);
        summary.points += count;
    }
    return summary;
}

} // namespace pairfield
