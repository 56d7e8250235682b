#include "pictures/sweep_plot.h"

#include "cable/command_text.h"
#include "pictures/picture_style.h"
#include "pictures/sweep_plot_layout.h"
#include "report/engineering_number.h"
#include "report/figure_texts.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace pairfield {

namespace {

namespace layout = sweep_plot_layout;

using picture_style::DrawFittedLine;
using picture_style::Font;
using picture_style::Text;

// An axis: a range of values on a span of pixels, linear or logarithmic.
struct Axis {
    double low = 0;
    double high = 1;
    double from = 0; // px of `low`
    double to = 1;   // px of `high`
    bool logarithmic = false;

    double At(double value) const
    {
        // On a logarithmic scale by the difference of the logarithms: the ratio of the ends
        // may overflow, as it does for 1e-300 and 1e300.
        const double t = logarithmic ? (std::log(value) - std::log(low)) / (std::log(high) - std::log(low))
                                     : (value - low) / (high - low);
        return from + t * (to - from);
    }

    // Round values to mark on it: 1, 2 or 5 times a power of ten apart, or decades (every
    // so many of them, where there are many), about six in all.
    std::vector<double> Ticks() const
    {
        std::vector<double> ticks;
        if (!(std::isfinite(low) && std::isfinite(high) && high > low))
            return ticks;
        if (logarithmic && high / low >= 10) {
            const double first = std::ceil(std::log10(low) - 1e-9);
            const double last = std::floor(std::log10(high) + 1e-9);
            const double every = std::max(1.0, std::ceil((last - first + 1) / 8));
            for (double decade = first; decade <= last; decade += every)
                ticks.push_back(std::pow(10.0, decade));
            return ticks;
        }
        const double rough = (high - low) / 6;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        double step = power;
        for (const double multiple : {1.0, 2.0, 5.0, 10.0})
            if (multiple * power >= rough) {
                step = multiple * power;
                break;
            }
        for (double k = std::ceil(low / step - 1e-9); k * step <= high * (1 + 1e-12) + step * 1e-9 && ticks.size() < 20;
             ++k)
            ticks.push_back(k * step == 0 ? 0.0 : k * step);
        return ticks;
    }
};

// A range that holds the values, widened where they are all alike.
Axis RangeOf(const std::vector<double>& values, bool fromZero)
{
    Axis axis;
    if (values.empty())
        return axis;
    axis.low = *std::min_element(values.begin(), values.end());
    axis.high = *std::max_element(values.begin(), values.end());
    if (fromZero)
        axis.low = std::min(axis.low, 0.0);
    const double span = axis.high - axis.low;
    if (!(span > 1e-12 * std::max(std::abs(axis.high), std::abs(axis.low)))) {
        const double half = axis.high == 0 ? 1 : std::abs(axis.high) * 0.05;
        axis.low -= half;
        axis.high += half;
    } else {
        axis.high += 0.05 * span;
        if (!fromZero || axis.low < 0)
            axis.low -= 0.05 * span;
    }
    return axis;
}

struct Series {
    QString name;
    QColor colour;
    Qt::PenStyle style;
    std::function<std::optional<double>(const SweepPlotPoint&)> value;
};

std::vector<double> ValuesOf(const std::vector<SweepPlotPoint>& points, const std::vector<Series>& series)
{
    std::vector<double> values;
    for (const SweepPlotPoint& point : points)
        for (const Series& s : series)
            if (const std::optional<double> value = s.value(point))
                values.push_back(*value);
    return values;
}

// A curve over the points, broken where a point has no value.
void DrawCurve(QPainter& painter, const std::vector<SweepPlotPoint>& points, const Series& series, const Axis& x,
               const Axis& y)
{
    painter.setPen(QPen(series.colour, 2.5, series.style, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool drawing = false;
    for (const SweepPlotPoint& point : points) {
        const std::optional<double> value = series.value(point);
        if (!value) {
            drawing = false;
            continue;
        }
        const QPointF at(x.At(point.input), y.At(*value));
        if (drawing)
            path.lineTo(at);
        else
            path.moveTo(at);
        drawing = true;
    }
    painter.drawPath(path);
    if (points.size() == 1 && series.value(points[0]))
        painter.drawEllipse(QPointF(x.At(points[0].input), y.At(*series.value(points[0]))), 3, 3);
}

// The grid and the tick labels of the value axis of a panel, on its left or right.
void DrawValueAxis(QPainter& painter, const Axis& y, const QRectF& panel, bool right, const QString& name,
                   const QColor& colour, bool grid, const std::string& separator)
{
    using namespace layout;
    painter.setFont(Font(kTickFont));
    const std::vector<double> ticks = y.Ticks();
    const std::vector<std::string> texts = EngineeringTicks(ticks, 6, separator);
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

void DrawInputAxis(QPainter& painter, const Axis& x, const QRectF& panel, bool labels, const std::string& separator)
{
    using namespace layout;
    painter.setFont(Font(kTickFont));
    const std::vector<double> ticks = x.Ticks();
    const std::vector<std::string> texts = EngineeringTicks(ticks, 6, separator);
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
void DrawDepartures(QPainter& painter, const std::vector<SweepPlotPoint>& points, const Axis& x, const QRectF& field,
                    const QRectF& line)
{
    using namespace layout;
    painter.setFont(Font(kTickFont, true));
    for (std::size_t k = 1; k < points.size(); ++k) {
        const SweepPlotPoint& a = points[k - 1];
        const SweepPlotPoint& b = points[k];
        if (!a.strongest || !b.strongest || a.strongestAtPointOne == b.strongestAtPointOne)
            continue;
        const double px = (x.At(a.input) + x.At(b.input)) / 2;
        painter.setPen(QPen(kStrongestColour, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(px, field.top()), QPointF(px, field.bottom()));
        painter.drawLine(QPointF(px, line.top()), QPointF(px, line.bottom()));
        const QString label = a.strongestAtPointOne ? CommandText::tr("the strongest point leaves point 1")
                                                    : CommandText::tr("the strongest point returns to point 1");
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
    return text + (s.logarithmic ? CommandText::tr(" of equal ratio").toStdString() : std::string());
}

// The real cable's line, when the options make the cable a real one, with the swept input
// shown by its symbol.
std::optional<std::string> SweptRealCableText(const SweepPlotRequest& request, const std::string& separator)
{
    CableTexts texts = request.cable;
    const CableInput& swept = *InputBySweepName(request.sweep.input);
    if (!swept.Nominal())
        texts[swept.id] = std::string(swept.symbol);
    return RealCableText(texts, separator);
}

// The swept input along the panels' width: over the ends of the sweep, on a logarithmic scale
// where the steps are of equal ratio between positive ends.
Axis InputAxisOf(const SweepPlotRequest& request, const QRectF& panel)
{
    std::vector<double> inputs;
    for (const SweepPlotPoint& point : request.points)
        inputs.push_back(point.input);
    Axis x;
    x.low = *std::min_element(inputs.begin(), inputs.end());
    x.high = *std::max_element(inputs.begin(), inputs.end());
    if (x.high == x.low)
        x = RangeOf(inputs, false);
    else
        x.logarithmic = request.sweep.logarithmic && x.low > 0;
    x.from = panel.left();
    x.to = panel.right();
    return x;
}

// A value axis up a panel, over the values of these series.
Axis ValueAxisOf(const std::vector<SweepPlotPoint>& points, const std::vector<Series>& series, bool fromZero,
                 const QRectF& panel)
{
    Axis axis = RangeOf(ValuesOf(points, series), fromZero);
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
    painter.drawText(kTitleRow, Qt::AlignLeft | Qt::AlignVCenter,
                     CommandText::tr("A sweep of the screened pair: the field, and the line's capacitance and "
                                     "impedance"));
    DrawFittedLine(painter, kInputsRow, Text(SweptInputsText(request)), kTextFont);
    if (const std::optional<std::string> real = SweptRealCableText(request, request.separator))
        DrawFittedLine(painter, kRealCableRow, Text(*real), kTickFont);
}

// The upper panel: the window's field at point 1, the exact one there and the exact strongest.
void DrawFieldPanel(QPainter& painter, const std::vector<SweepPlotPoint>& points, const Axis& x, const QRectF& panel,
                    const std::string& separator)
{
    using namespace layout;
    const std::vector<Series> fields = {
        {CommandText::tr("the window: field at point 1"), kWindowColour, Qt::DashLine,
         [](const SweepPlotPoint& p) { return p.modelField; }},
        {CommandText::tr("exact: field at point 1"), kAtPointOneColour, Qt::SolidLine,
         [](const SweepPlotPoint& p) { return p.exactField; }},
        {CommandText::tr("exact: strongest field on the conductors"), kStrongestColour, Qt::SolidLine,
         [](const SweepPlotPoint& p) { return p.strongest; }},
    };
    const Axis strength = ValueAxisOf(points, fields, true, panel);
    DrawValueAxis(painter, strength, panel, false, CommandText::tr("|E|, V/mm"), kInk, true, separator);
    painter.save();
    painter.setClipRect(panel);
    for (const Series& s : fields)
        DrawCurve(painter, points, s, x, strength);
    painter.restore();
    DrawLegend(painter, fields, QPointF(panel.left(), panel.bottom() + 30));
}

// The lower panel: the working capacitance on the left axis, the impedance on the right one.
void DrawLinePanel(QPainter& painter, const std::vector<SweepPlotPoint>& points, const Axis& x, const QRectF& panel,
                   const std::string& separator)
{
    using namespace layout;
    const Series capacitance{CommandText::tr("exact: working capacitance C"), kCapacitanceColour, Qt::SolidLine,
                             [](const SweepPlotPoint& p) { return p.capacitance; }};
    const Series impedance{CommandText::tr("exact: differential impedance Zdiff"), kImpedanceColour, Qt::SolidLine,
                           [](const SweepPlotPoint& p) { return p.impedance; }};
    const Axis farads = ValueAxisOf(points, {capacitance}, false, panel);
    const Axis ohms = ValueAxisOf(points, {impedance}, false, panel);
    DrawValueAxis(painter, farads, panel, false, CommandText::tr("C, pF/m"), kCapacitanceColour, true, separator);
    DrawValueAxis(painter, ohms, panel, true, CommandText::tr("Zdiff, Ω"), kImpedanceColour, false, separator);
    painter.save();
    painter.setClipRect(panel);
    DrawCurve(painter, points, capacitance, x, farads);
    DrawCurve(painter, points, impedance, x, ohms);
    painter.restore();
    DrawLegend(painter, {capacitance, impedance}, QPointF(panel.left(), panel.bottom() + 78));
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
    const Axis x = InputAxisOf(request, field);
    DrawTitles(painter, request);
    DrawInputAxis(painter, x, field, false, request.separator);
    DrawInputAxis(painter, x, line, true, request.separator);
    DrawFieldPanel(painter, request.points, x, field, request.separator);
    DrawLinePanel(painter, request.points, x, line, request.separator);
    DrawDepartures(painter, request.points, x, field, line);
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field);
    painter.drawRect(line);
    painter.setFont(Font(kTextFont, true));
    painter.drawText(QRectF(line.left(), line.bottom() + 32, line.width(), 26), Qt::AlignHCenter | Qt::AlignVCenter,
                     Text(AxisName(*InputBySweepName(request.sweep.input))));
}

} // namespace pairfield
