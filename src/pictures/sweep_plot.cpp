#include "pictures/sweep_plot.h"

#include "cable/command_text.h"
#include "pictures/picture_style.h"
#include "pictures/sweep_plot_layout.h"
#include "report/engineering_number.h"
#include "report/figure_texts.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace pairfield {

namespace {

namespace layout = sweep_plot_layout;

using picture_style::DrawFittedLine;
using picture_style::Font;
using picture_style::Text;

// Whether the plot is of the line: a sweep of the frequency, over which the field stands still.
bool OfLine(const SweepRequest& sweep)
{
    return InputBySweepName(sweep.input)->id == InputId::Frequency;
}

struct Series {
    QString name;
    QColor colour;
    Qt::PenStyle style;
    SweepCurve curve;
};

// A curve through the columns' points, broken where a point had no value; a dot where it has
// a single point.
void DrawCurve(QPainter& painter, const SweepPlotCurves& curves, const Series& series, const PlotAxis& x,
               const PlotAxis& y)
{
    painter.setPen(QPen(series.colour, 2.5, series.style, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const auto at = [&](const SweepPlotCurves::Sample& sample) {
        return QPointF(x.At(sample.input), y.At(sample.value));
    };
    QPainterPath path;
    for (const SweepPlotCurves::Column& column : curves.Columns(series.curve)) {
        if (column.joined)
            path.lineTo(at(column.first));
        else
            path.moveTo(at(column.first));
        path.lineTo(at(column.leastFirst ? column.least : column.most));
        path.lineTo(at(column.leastFirst ? column.most : column.least));
        path.lineTo(at(column.last));
    }
    painter.drawPath(path);
    if (curves.Count(series.curve) == 1)
        painter.drawEllipse(at(curves.Columns(series.curve).front().first), 3, 3);
}

// The grid and the tick labels of the value axis of a panel, on its left or right.
void DrawValueAxis(QPainter& painter, const PlotAxis& y, const QRectF& panel, bool right, const QString& name,
                   const QColor& colour, bool grid, const NumberStyle& style)
{
    using namespace layout;
    painter.setFont(Font(kTickFont));
    const std::vector<double> ticks = y.Ticks(28);
    const std::vector<std::string> texts = EngineeringTicks(ticks, 6, style);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const double tick = ticks[k];
        const double py = y.At(tick);
        if (grid) {
            painter.setPen(QPen(kGrid, 1));
            painter.drawLine(QPointF(panel.left(), py), QPointF(panel.right(), py));
        }
        painter.setPen(kInk);
        const QRectF label = right ? QRectF(panel.right() + 8, py - 10, 100, 20)
                                   : QRectF(panel.left() - 108, py - 10, 100, 20);
        painter.drawText(label, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, Text(texts[k]));
    }
    painter.save();
    painter.setPen(colour);
    painter.setFont(Font(kTextFont, true));
    const QPointF centre(right ? panel.right() + 100 : panel.left() - 92, panel.center().y());
    painter.translate(centre);
    painter.rotate(right ? 90 : -90);
    painter.drawText(QRectF(-panel.height() / 2, -12, panel.height(), 24), Qt::AlignCenter, name);
    painter.restore();
}

void DrawInputAxis(QPainter& painter, const PlotAxis& x, const QRectF& panel, bool labels, const NumberStyle& style)
{
    using namespace layout;
    painter.setFont(Font(kTickFont));
    const std::vector<double> ticks = x.Ticks(100);
    const std::vector<std::string> texts = EngineeringTicks(ticks, 6, style);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const double px = x.At(ticks[k]);
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(px, panel.top()), QPointF(px, panel.bottom()));
        if (labels) {
            painter.setPen(kInk);
            painter.drawText(QRectF(px - 60, panel.bottom() + 6, 120, 20), Qt::AlignHCenter | Qt::AlignTop,
                             Text(texts[k]));
        }
    }
}

// The series' names in a row, each after a stroke of its line, from a point on.
void DrawLegend(QPainter& painter, const std::vector<Series>& series, QPointF at)
{
    using namespace layout;
    painter.setFont(Font(kTickFont));
    const QFontMetricsF metrics(painter.font());
    double x = at.x();
    for (const Series& s : series) {
        painter.setPen(QPen(s.colour, 2.5, s.style));
        painter.drawLine(QPointF(x, at.y()), QPointF(x + 32, at.y()));
        painter.setPen(kInk);
        const double width = metrics.horizontalAdvance(s.name) + 4;
        painter.drawText(QRectF(x + 40, at.y() - 11, width, 22), Qt::AlignLeft | Qt::AlignVCenter, s.name);
        x += 40 + width + 28;
    }
}

// A dashed line midway between the points where the strongest point moves off point 1, or
// back onto it.
void DrawDepartures(QPainter& painter, const SweepPlotCurves& curves, const QRectF& field, const QRectF& line)
{
    using namespace layout;
    const PlotAxis& x = curves.InputAxis();
    painter.setFont(Font(kTickFont, true));
    for (const SweepPlotCurves::Departure& departure : curves.Departures()) {
        const double px = (x.At(departure.before) + x.At(departure.after)) / 2;
        painter.setPen(QPen(kStrongestColour, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(px, field.top()), QPointF(px, field.bottom()));
        painter.drawLine(QPointF(px, line.top()), QPointF(px, line.bottom()));
        const QString label = departure.leaves ? Text(CommandText::tr("the strongest point leaves point 1"))
                                               : Text(CommandText::tr("the strongest point returns to point 1"));
        const double width = QFontMetricsF(painter.font()).horizontalAdvance(label) + 8;
        QRectF box(px + 6, field.top() + 8, width, 22);
        if (box.right() > field.right())
            box.moveRight(px - 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawRect(box);
        painter.setPen(kStrongestColour);
        painter.drawText(box, Qt::AlignCenter, label);
    }
}

std::string SweptInputsText(const SweepPlotRequest& request)
{
    const SweepRequest& s = request.sweep;
    const CableInput& swept = *InputBySweepName(s.input);
    const std::size_t index = swept.Index();
    // A whole number of steps with its thousands set apart, as the plot's other numbers have them.
    std::string steps = std::to_string(s.steps);
    if (steps.size() > 4)
        for (std::size_t k = steps.size() - 3; k > 0; k -= std::min<std::size_t>(k, 3))
            steps.insert(k, "\u202F");
    // The swept one of the five numbers stands as its range, not as the value it replaces.
    std::array<std::string, kNominalInputCount> n = request.cable.Nominal();
    if (index < n.size())
        n[index] = s.from + " … " + s.to;
    std::string text = NominalInputsText(n, ",  ");
    if (index < n.size()) {
        text += Format(CommandText::tr(";  %1 steps"), {steps});
    } else {
        const std::string unit = UnitText(swept.unit);
        text += Format(CommandText::tr(";  %1 from %2 to %3%4 in %5 steps"),
                       {swept.symbol, s.from, s.to, unit.empty() ? unit : " " + unit, steps});
    }
    return text + (s.logarithmic ? CommandText::tr(" of equal ratio") : std::string());
}

// The real cable's line, when the options make the cable a real one, with the swept input
// shown by its symbol.
std::optional<std::string> SweptRealCableText(const SweepPlotRequest& request, const NumberStyle& style)
{
    CableTexts texts = request.cable;
    const CableInput& swept = *InputBySweepName(request.sweep.input);
    if (!swept.Nominal())
        texts[swept.id] = std::string(swept.symbol);
    return RealCableText(texts, style);
}

// A value axis up a panel, over the values of these series.
PlotAxis ValueAxisOf(const SweepPlotCurves& curves, const std::vector<Series>& series, bool fromZero,
                     const QRectF& panel)
{
    std::vector<SweepCurve> shown;
    for (const Series& s : series)
        shown.push_back(s.curve);
    const std::optional<std::pair<double, double>> range = curves.Range(shown);
    PlotAxis axis = range ? RangeOf(range->first, range->second, fromZero) : PlotAxis{};
    axis.from = panel.bottom();
    axis.to = panel.top();
    return axis;
}

// The title, the inputs with the swept one's range, and the real cable's line.
void DrawTitles(QPainter& painter, const SweepPlotRequest& request)
{
    using namespace layout;
    painter.setPen(kInk);
    painter.setFont(Font(kTitleFont, true));
    painter.drawText(
        kTitleRow, Qt::AlignLeft | Qt::AlignVCenter,
        OfLine(request.sweep)
            ? Text(CommandText::tr("A sweep of the screened pair as a line: its attenuation and its "
                                   "characteristic impedances"))
            : Text(CommandText::tr("A sweep of the screened pair: the field, and the line's capacitance and "
                                   "impedance")));
    DrawFittedLine(painter, kInputsRow, Text(SweptInputsText(request)), kTextFont);
    if (const std::optional<std::string> real = SweptRealCableText(request, request.style))
        DrawFittedLine(painter, kRealCableRow, Text(*real), kTickFont);
}

// The upper panel: the window's field at point 1, the exact one there and the exact strongest.
void DrawFieldPanel(QPainter& painter, const SweepPlotCurves& curves, const QRectF& panel, const NumberStyle& style)
{
    using namespace layout;
    const std::vector<Series> fields = {
        {Text(CommandText::tr("the window: field at point 1")), kWindowColour, Qt::DashLine, SweepCurve::ModelField},
        {Text(CommandText::tr("exact: field at point 1")), kAtPointOneColour, Qt::SolidLine, SweepCurve::ExactField},
        {Text(CommandText::tr("exact: strongest field on the conductors")), kStrongestColour, Qt::SolidLine,
         SweepCurve::Strongest},
    };
    PlotAxis strength = ValueAxisOf(curves, fields, true, panel);
    // Fields that span more than two decades, as a sweep of the voltage's have, on a
    // logarithmic scale, where a linear one would squash all but the strongest onto its floor.
    const std::optional<std::pair<double, double>> range = curves.Range(
        {SweepCurve::ModelField, SweepCurve::ExactField, SweepCurve::Strongest});
    if (range && range->first > 0 && range->second / range->first > 100) {
        strength = LogarithmicRangeOf(range->first, range->second);
        strength.from = panel.bottom();
        strength.to = panel.top();
    }
    DrawValueAxis(painter, strength, panel, false, Text(CommandText::tr("|E|, V/mm")), kInk, true, style);
    painter.save();
    painter.setClipRect(panel);
    for (const Series& s : fields)
        DrawCurve(painter, curves, s, curves.InputAxis(), strength);
    painter.restore();
    DrawLegend(painter, fields, QPointF(panel.left(), panel.bottom() + 30));
}

// The lower panel: the working capacitance on the left axis, the impedance on the right one.
void DrawLinePanel(QPainter& painter, const SweepPlotCurves& curves, const QRectF& panel, const NumberStyle& style)
{
    using namespace layout;
    const Series capacitance{Text(CommandText::tr("exact: working capacitance C")), kCapacitanceColour, Qt::SolidLine,
                             SweepCurve::Capacitance};
    const Series impedance{Text(CommandText::tr("exact: differential impedance Zdiff")), kImpedanceColour,
                           Qt::SolidLine, SweepCurve::Impedance};
    const PlotAxis farads = ValueAxisOf(curves, {capacitance}, false, panel);
    const PlotAxis ohms = ValueAxisOf(curves, {impedance}, false, panel);
    DrawValueAxis(painter, farads, panel, false, Text(CommandText::tr("C, pF/m")), kCapacitanceColour, true, style);
    DrawValueAxis(painter, ohms, panel, true, Text(CommandText::tr("Zdiff, Ω")), kImpedanceColour, false, style);
    painter.save();
    painter.setClipRect(panel);
    DrawCurve(painter, curves, capacitance, curves.InputAxis(), farads);
    DrawCurve(painter, curves, impedance, curves.InputAxis(), ohms);
    painter.restore();
    DrawLegend(painter, {capacitance, impedance}, QPointF(panel.left(), panel.bottom() + 78));
}

// The upper panel of a line's plot: the differential mode's attenuation and its parts, on a
// logarithmic axis wherever they are positive and span more than two decades, as they do from
// the dielectric's share at low frequency to the whole at high.
void DrawAttenuationPanel(QPainter& painter, const SweepPlotCurves& curves, const QRectF& panel,
                          const NumberStyle& style)
{
    using namespace layout;
    const std::vector<Series> parts = {
        {Text(CommandText::tr("attenuation")), kStrongestColour, Qt::SolidLine, SweepCurve::Attenuation},
        {Text(CommandText::tr("in the conductors")), kAtPointOneColour, Qt::SolidLine,
         SweepCurve::ConductorAttenuation},
        {Text(CommandText::tr("in the sheath")), kCapacitanceColour, Qt::SolidLine, SweepCurve::SheathAttenuation},
        {Text(CommandText::tr("in the dielectric")), kWindowColour, Qt::DashLine, SweepCurve::DielectricAttenuation},
    };
    PlotAxis decibels = ValueAxisOf(curves, parts, true, panel);
    const std::optional<std::pair<double, double>> range = curves.Range(
        {SweepCurve::Attenuation, SweepCurve::ConductorAttenuation, SweepCurve::SheathAttenuation,
         SweepCurve::DielectricAttenuation});
    if (range && range->first > 0 && range->second / range->first > 100) {
        decibels = LogarithmicRangeOf(range->first, range->second);
        decibels.from = panel.bottom();
        decibels.to = panel.top();
    }
    DrawValueAxis(painter, decibels, panel, false, Text(CommandText::tr("differential mode: α, dB/100 m")), kInk, true,
                  style);
    painter.save();
    painter.setClipRect(panel);
    for (const Series& s : parts)
        DrawCurve(painter, curves, s, curves.InputAxis(), decibels);
    painter.restore();
    DrawLegend(painter, parts, QPointF(panel.left(), panel.bottom() + 30));
}

// The lower panel of a line's plot: the magnitudes of both modes' characteristic impedances.
void DrawLineImpedancePanel(QPainter& painter, const SweepPlotCurves& curves, const QRectF& panel,
                            const NumberStyle& style)
{
    using namespace layout;
    const std::vector<Series> modes = {
        {Text(CommandText::tr("differential mode |Z0|")), kImpedanceColour, Qt::SolidLine,
         SweepCurve::DifferentialLineImpedance},
        {Text(CommandText::tr("common mode |Z0|")), kAtPointOneColour, Qt::DashLine, SweepCurve::CommonLineImpedance},
    };
    const PlotAxis ohms = ValueAxisOf(curves, modes, false, panel);
    DrawValueAxis(painter, ohms, panel, false, Text(CommandText::tr("|Z0|, Ω")), kInk, true, style);
    painter.save();
    painter.setClipRect(panel);
    for (const Series& s : modes)
        DrawCurve(painter, curves, s, curves.InputAxis(), ohms);
    painter.restore();
    DrawLegend(painter, modes, QPointF(panel.left(), panel.bottom() + 78));
}

} // namespace

QSize SweepPlotSize()
{
    return {layout::kWidth, layout::kHeight};
}

void PaintSweepPlot(QPainter& painter, const SweepPlotRequest& request)
{
    using namespace layout;
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field = kFieldPanel;
    const QRectF line = kLinePanel;
    const PlotAxis& x = request.curves.InputAxis();
    DrawTitles(painter, request);
    DrawInputAxis(painter, x, field, false, request.style);
    DrawInputAxis(painter, x, line, true, request.style);
    if (OfLine(request.sweep)) {
        DrawAttenuationPanel(painter, request.curves, field, request.style);
        DrawLineImpedancePanel(painter, request.curves, line, request.style);
    } else {
        DrawFieldPanel(painter, request.curves, field, request.style);
        DrawLinePanel(painter, request.curves, line, request.style);
        DrawDepartures(painter, request.curves, field, line);
    }
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field);
    painter.drawRect(line);
    painter.setFont(Font(kTextFont, true));
    painter.drawText(QRectF(line.left(), line.bottom() + 32, line.width(), 26), Qt::AlignHCenter | Qt::AlignVCenter,
                     Text(AxisName(*InputBySweepName(request.sweep.input))));
}

} // namespace pairfield
