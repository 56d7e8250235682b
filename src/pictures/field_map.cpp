#include "pictures/field_map.h"

#include "cable/command_text.h"
#include "pictures/field_map_layout.h"
#include "pictures/label_placement.h"
#include "pictures/map_scene.h"
#include "pictures/picture_style.h"
#include "pictures/viridis.h"
#include "platform/parallel_for.h"
#include "report/engineering_number.h"
#include "report/figure_texts.h"

#include <QImage>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pairfield {

namespace {

namespace layout = field_map_layout;

using picture_style::DrawFittedLine;
using picture_style::Font;
using picture_style::Text;
using picture_style::WrappingText;

// 1, 2 or 5 times a power of ten, the largest not above the value (> 0).
double NiceBelow(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= value)
            return step * power;
    return power;
}

// The potential and |E| at every pixel centre of a view, in parallel over the rows.
struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<double> potential; // V
    std::vector<double> field;     // V/m; negative outside the insulation
};

// The field between the conductors and the sheath, of one dielectric or with insulations: both
// solutions give the potential and the field anywhere alike, together from one evaluation.
template <class Solution>
Grid Sample(const MapView& view, const Solution& exact, const TwoConductorGeometry& bare)
{
    Grid grid{static_cast<int>(view.frame.width()), static_cast<int>(view.frame.height()), {}, {}};
    const std::size_t size = static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
    grid.potential.resize(size);
    grid.field.resize(size);
    ParallelFor(static_cast<std::size_t>(grid.rows), [&](std::size_t row) {
        for (int column = 0; column < grid.columns; ++column) {
            const QPointF at = view.ToCrossSection(view.frame.left() + column + 0.5,
                                                   view.frame.top() + static_cast<double>(row) + 0.5);
            const std::size_t k = row * static_cast<std::size_t>(grid.columns) + static_cast<std::size_t>(column);
            const PointField here = exact.PotentialAndField(at.x(), at.y());
            grid.potential[k] = here.potential;
            grid.field[k] = InInsulation(bare, at.x(), at.y()) ? std::hypot(here.field.x, here.field.y) : -1;
        }
    });
    return grid;
}

// How a field strength becomes a colour: from 0 (or, on a logarithmic scale, from the weakest
// field worth telling apart) up to the strongest field in the cross-section, which lies on a
// boundary.
struct ColourScale {
    double maximum = 0; // V/m
    double minimum = 0; // V/m, for the logarithmic scale
    bool logarithmic = false;

    double Fraction(double field) const
    {
        if (!(maximum > 0))
            return 0;
        if (!logarithmic)
            return field / maximum;
        return std::log(std::max(field, minimum) / minimum) / std::log(maximum / minimum);
    }
};

ColourScale ScaleOf(const ExactFigures& figures, const std::vector<Grid>& grids, bool logarithmic)
{
    ColourScale scale{std::max({figures.strongest.field, figures.strongestNegative.field, figures.sheathStrongest.field,
                                figures.fillerStrongest ? figures.fillerStrongest->point.field : 0.0}),
                      0, logarithmic};
    if (logarithmic && scale.maximum > 0) {
        // Six decades at most: beyond them nothing is told apart that matters.
        scale.minimum = scale.maximum;
        for (const Grid& grid : grids)
            for (const double field : grid.field)
                if (field > 0)
                    scale.minimum = std::min(scale.minimum, field);
        scale.minimum = std::clamp(scale.minimum, scale.maximum * 1e-6, scale.maximum / 10);
    }
    return scale;
}

void DrawColourField(QPainter& painter, const MapView& view, const Grid& grid, const ColourScale& scale)
{
    QImage raster(grid.columns, grid.rows, QImage::Format_ARGB32);
    raster.fill(Qt::transparent);
    // The rows in parallel, each written through the pixels taken once: the image's own access to
    // a row counts its changes, which no two threads may do at once.
    uchar* const pixels = raster.bits();
    const qsizetype stride = raster.bytesPerLine();
    ParallelFor(static_cast<std::size_t>(grid.rows), [&](std::size_t row) {
        auto* line = reinterpret_cast<QRgb*>(pixels + static_cast<qsizetype>(row) * stride);
        for (int column = 0; column < grid.columns; ++column) {
            const double field = grid.field[row * static_cast<std::size_t>(grid.columns) + column];
            if (field >= 0)
                line[column] = Viridis(scale.Fraction(field)).rgb();
        }
    });
    painter.drawImage(view.frame.topLeft(), raster);
}

// Equipotentials every U/20: marching squares over the pixel grid, the segments where the
// potential crosses a level, in the cells wholly inside the insulation (the boundaries are drawn
// over them) where the lines lie at least three pixels apart: where they would crowd, as in a
// tight gap, they would hide the field's colours. The rows are traced in parallel; the segments
// are drawn level by level, each level's in the order of the rows.
void DrawContours(QPainter& painter, const MapView& view, const Grid& grid, double voltage)
{
    if (voltage == 0)
        return;
    std::vector<double> levels;
    for (int k = -9; k <= 9; ++k)
        levels.push_back(voltage / 2 * k / 10);
    const double spacing = std::abs(voltage) / 20;
    struct Segment {
        std::size_t level;
        QLineF line;
    };
    const auto at = [&](int row, int column) { return static_cast<std::size_t>(row) * grid.columns + column; };
    const QPointF origin = view.frame.topLeft();
    std::vector<std::vector<Segment>> rows(static_cast<std::size_t>(std::max(grid.rows - 1, 0)));
    ParallelFor(rows.size(), [&](std::size_t r) {
        const int row = static_cast<int>(r);
        for (int column = 0; column + 1 < grid.columns; ++column) {
            const std::size_t k[4] = {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                      at(row + 1, column)};
            if (grid.field[k[0]] < 0 || grid.field[k[1]] < 0 || grid.field[k[2]] < 0 || grid.field[k[3]] < 0)
                continue;
            const auto [least, most] = std::minmax(
                {grid.potential[k[0]], grid.potential[k[1]], grid.potential[k[2]], grid.potential[k[3]]});
            if (most - least > spacing / 3)
                continue;
            const QPointF corner[4] = {
                origin + QPointF(column + 0.5, row + 0.5), origin + QPointF(column + 1.5, row + 0.5),
                origin + QPointF(column + 1.5, row + 1.5), origin + QPointF(column + 0.5, row + 1.5)};
            for (std::size_t level = 0; level < levels.size(); ++level) {
                // A level the cell's corners do not straddle crosses none of its edges.
                if (!(least < levels[level] && levels[level] <= most))
                    continue;
                QPointF crossings[4];
                int count = 0;
                for (int edge = 0; edge < 4; ++edge) {
                    const double a = grid.potential[k[edge]] - levels[level];
                    const double b = grid.potential[k[(edge + 1) % 4]] - levels[level];
                    if ((a < 0) != (b < 0))
                        crossings[count++] = corner[edge] + a / (a - b) * (corner[(edge + 1) % 4] - corner[edge]);
                }
                if (count >= 2)
                    rows[r].push_back({level, QLineF(crossings[0], crossings[1])});
                if (count == 4)
                    rows[r].push_back({level, QLineF(crossings[2], crossings[3])});
            }
        }
    });
    std::vector<std::vector<QLineF>> byLevel(levels.size());
    for (const std::vector<Segment>& row : rows)
        for (const Segment& segment : row)
            byLevel[segment.level].push_back(segment.line);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.1));
    for (const std::vector<QLineF>& lines : byLevel)
        for (const QLineF& line : lines)
            painter.drawLine(line);
}

// A circle of the picture (px) as drawn in a frame: whole when it is not much larger than the
// frame; else only its arc through the frame, as a polygon, and for a disc with the band inside
// that arc: the painter is slow on circles millions of pixels across, as a close-up of a tight
// gap has them.
QPainterPath CirclePath(const QRectF& frame, QPointF centre, double radius, bool disc)
{
    QPainterPath path;
    const double reach = std::hypot(frame.width(), frame.height()); // twice the frame's half-diagonal
    if (radius < 4 * reach) {
        path.addEllipse(centre, radius, radius);
        return path;
    }
    const QPointF toFrame = frame.center() - centre;
    const double distance = std::hypot(toFrame.x(), toFrame.y());
    if (std::abs(distance - radius) > reach) { // the frame lies wholly inside or outside
        if (disc && distance < radius)
            path.addRect(frame.adjusted(-4, -4, 4, 4));
        return path;
    }
    // Either side of the frame's direction, beyond the arc that can pass through the frame;
    // the band's other edges lie beyond the frame too.
    const double towards = std::atan2(toFrame.y(), toFrame.x());
    const double span = 2 * reach / radius;
    constexpr int kSteps = 64;
    QPolygonF outline;
    for (int k = 0; k <= kSteps; ++k) {
        const double angle = towards + span * (2.0 * k / kSteps - 1);
        outline << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    if (disc)
        for (int k = kSteps; k >= 0; --k) {
            const double angle = towards + span * (2.0 * k / kSteps - 1);
            outline << centre + QPointF(std::cos(angle), std::sin(angle)) * (radius - 2 * reach);
        }
    path.addPolygon(outline);
    if (disc)
        path.closeSubpath();
    return path;
}

// A path filled, or its line stroked, within a frame: cut to it here, as an SVG does not keep
// to the painter's clipping.
void FillWithin(QPainter& painter, const QRectF& frame, const QPainterPath& path, const QColor& colour)
{
    QPainterPath within;
    within.addRect(frame);
    painter.fillPath(path.intersected(within), colour);
}

void StrokeWithin(QPainter& painter, const QRectF& frame, const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    FillWithin(painter, frame, stroker.createStroke(path), layout::kInk);
}

// A conductor's potential, written across its middle where there is room.
struct PotentialText {
    QString text;
    QFont font;
    QRectF box; // the text's, centred on the conductor's
};

std::vector<PotentialText> PotentialTexts(const MapView& view, const MapScene& scene, const NumberStyle& style)
{
    std::vector<PotentialText> texts;
    const double half = std::abs(scene.voltage) / 2;
    for (const MapCircle* conductor : {&scene.positive, &scene.negative}) {
        const double r = conductor->radius * view.scale;
        const QPointF c = view.ToPixel(conductor->centre);
        // Where it would stand wholly within the view: a text, too, an SVG does not cut.
        const double room = std::min(r, 50.0);
        if (r <= 24 || !view.frame.adjusted(room, 14, -room, -14).contains(c))
            continue;
        const bool positive = (conductor == &scene.positive) == (scene.voltage >= 0);
        const QString text = Text((scene.voltage == 0 ? ""
                                   : positive         ? "+"
                                                      : "−") +
                                  EngineeringNumber(half, 6, style) + " " + CommandText::tr("V"));
        const QFont font = Font(std::clamp(static_cast<int>(r / 3), 12, 20), true);
        const QFontMetricsF metrics(font);
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        if (box.width() + 8 > 2 * r) // nor over the conductor's outline
            continue;
        box.moveCenter(c);
        texts.push_back({text, font, box});
    }
    return texts;
}

// The conductors, with their potentials where there is room, and the sheath.
void DrawBoundaries(QPainter& painter, const MapView& view, const MapScene& scene, const NumberStyle& style)
{
    using namespace layout;
    for (const MapCircle* conductor : {&scene.positive, &scene.negative}) {
        const QPainterPath disc = CirclePath(view.frame, view.ToPixel(conductor->centre),
                                             conductor->radius * view.scale, true);
        FillWithin(painter, view.frame, disc, kMetal);
        StrokeWithin(painter, view.frame, disc, 2);
    }
    // The insulations' outer surfaces, where |E| jumps by the ratio of the permittivities.
    for (const MapCircle& insulation : scene.insulations)
        StrokeWithin(painter, view.frame,
                     CirclePath(view.frame, view.ToPixel(insulation.centre), insulation.radius * view.scale, false), 2);
    // Its inner edge a pixel inside the sampled disc, so that no white rim shows at the edge.
    const double sheath = scene.sheathRadius * view.scale + 1;
    StrokeWithin(painter, view.frame, CirclePath(view.frame, view.ToPixel({0, 0}), sheath, false), 4);

    for (const PotentialText& potential : PotentialTexts(view, scene, style)) {
        painter.setPen(kInk);
        painter.setFont(potential.font);
        painter.drawText(potential.box, Qt::AlignCenter, potential.text);
    }
}

// A line tying a label or an inset to what it tells of, white-edged to stand out on any colour.
void DrawLeader(QPainter& painter, const QLineF& leader)
{
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(leader);
    painter.setPen(QPen(layout::kInk, 1.5));
    painter.drawLine(leader);
}

// An inset's frame, the part of the view before it that it enlarges, and a leader between them.
void DrawInsetFrame(QPainter& painter, const MapScene& scene, std::size_t inset)
{
    const QRectF region = scene.EnlargedBy(inset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(region.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(layout::kInk, 1.5));
    painter.drawRect(region.adjusted(-1, -1, 1, 1));
    if (const std::optional<QLineF> leader = scene.LeaderTo(inset))
        DrawLeader(painter, *leader);
    painter.setPen(QPen(layout::kInk, 3));
    painter.drawRect(scene.views[inset].frame);
}

// A bar of a round length in mm, at most a quarter of the view wide, at a point of the
// picture, with its length written after it on a light ground.
struct ScaleBar {
    QPointF at;
    double length; // px
    QString text;
    QFont font;
    QRectF ground; // all that it covers
};

ScaleBar ScaleBarOf(const MapView& view, QPointF at, const NumberStyle& style, int pixels)
{
    const double millimetres = NiceBelow(view.frame.width() / 4 / view.scale * 1000);
    const double length = millimetres / 1000 * view.scale;
    const QString text = Text(EngineeringNumber(millimetres, 6, style) + " " + CommandText::tr("mm"));
    const QFont font = Font(pixels);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    return {at, length, text, font, QRectF(at.x() - 6, at.y() - 13, length + textWidth + 24, 26)};
}

// An inset's bar, in its lower left corner.
ScaleBar InsetScaleBar(const MapView& view, const NumberStyle& style)
{
    return ScaleBarOf(view, view.frame.bottomLeft() + QPointF(12, -16), style, layout::kTickFont);
}

void DrawScaleBar(QPainter& painter, const ScaleBar& bar)
{
    const QPointF at = bar.at;
    painter.setFont(bar.font);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(bar.ground, 3, 3);
    painter.setPen(QPen(layout::kInk, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(at, at + QPointF(bar.length, 0));
    painter.setPen(QPen(layout::kInk, 2));
    painter.drawLine(at + QPointF(0, -6), at + QPointF(0, 6));
    painter.drawLine(at + QPointF(bar.length, -6), at + QPointF(bar.length, 6));
    const double textWidth = bar.ground.width() - bar.length - 24;
    painter.drawText(QRectF(at.x() + bar.length + 10, at.y() - 12, textWidth + 4, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     bar.text);
}

// The legend's ticks: their places, as fractions of its height, and their values, V/mm.
struct LegendTicks {
    std::vector<double> fractions;
    std::vector<double> values;
};

// Round values: every decade on a logarithmic scale; else 1, 2 or 5 times a power of ten
// apart, about five of them; a single 0 where there is no field.
LegendTicks LegendTicksOf(const ColourScale& scale)
{
    LegendTicks ticks;
    const double maximum = scale.maximum / 1000;
    if (!(scale.maximum > 0)) {
        ticks.fractions.push_back(0);
        ticks.values.push_back(0);
    } else if (scale.logarithmic) {
        const double minimum = scale.minimum / 1000;
        for (double decade = std::pow(10.0, std::ceil(std::log10(minimum))); decade <= maximum * (1 + 1e-9);
             decade *= 10) {
            ticks.fractions.push_back(scale.Fraction(decade * 1000));
            ticks.values.push_back(decade);
        }
    } else {
        const double step = NiceBelow(maximum / 5);
        for (int k = 0; k * step <= maximum * (1 + 1e-9); ++k) {
            ticks.fractions.push_back(k * step / maximum);
            ticks.values.push_back(k * step);
        }
    }
    return ticks;
}

// The legend: the colours from the weakest to the strongest field, with round values.
void DrawLegend(QPainter& painter, const ColourScale& scale, const NumberStyle& style)
{
    using namespace layout;
    const int x = kLegendLeft;
    const int top = kLegendTop;
    const int height = kLegendHeight;
    for (int k = 0; k < height; ++k) {
        const double fraction = scale.maximum > 0 ? 1.0 - static_cast<double>(k) / (height - 1) : 0.0;
        painter.fillRect(QRect(x, top + k, kLegendWidth, 1), Viridis(fraction));
    }
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(x, top, kLegendWidth, height);
    painter.setFont(Font(kTextFont, true));
    painter.drawText(QRect(x - 30, top - 44, 170, 24), Qt::AlignLeft, Text(CommandText::tr("|E|, V/mm")));

    painter.setFont(Font(kTickFont));
    if (!(scale.maximum > 0))
        painter.drawText(QRect(x - 30, top + height + 12, 170, 60), Qt::AlignLeft | Qt::TextWordWrap,
                         Text(CommandText::tr("no field: U = 0")));
    const LegendTicks ticks = LegendTicksOf(scale);
    const std::vector<std::string> texts = EngineeringTicks(ticks.values, 4, style);
    for (std::size_t k = 0; k < ticks.values.size(); ++k) {
        const int y = top + height - static_cast<int>(std::lround(ticks.fractions[k] * height));
        painter.drawLine(x + kLegendWidth, y, x + kLegendWidth + 6, y);
        painter.drawText(QRect(x + kLegendWidth + 10, y - 10, 120, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         Text(texts[k]));
    }
}

// A point of interest: a ring, and a label beside it that keeps clear of the conductors, the
// other labels and the insets.
struct Marker {
    QPointF at; // metre
    QColor colour;
    QString label;
};

// What the labels of a view keep clear of: the outlines of its conductors and its sheath, the
// potentials written on the conductors, its scale bar, the marks it shows; and everywhere the
// insets, the parts they enlarge and the leaders to them.
LabelObstacles ObstaclesOf(const MapScene& scene, std::size_t v, const std::vector<Marker>& markers,
                           const NumberStyle& style)
{
    using namespace layout;
    const MapView& view = scene.views[v];
    LabelObstacles obstacles;
    for (const MapCircle* conductor : {&scene.positive, &scene.negative})
        obstacles.rings.push_back({view.ToPixel(conductor->centre), conductor->radius * view.scale, 3});
    for (const MapCircle& insulation : scene.insulations)
        obstacles.rings.push_back({view.ToPixel(insulation.centre), insulation.radius * view.scale, 2});
    obstacles.rings.push_back({view.ToPixel({0, 0}), scene.sheathRadius * view.scale + 1, 4});
    for (const PotentialText& potential : PotentialTexts(view, scene, style))
        obstacles.rectangles.push_back(potential.box.adjusted(-2, -2, 2, 2));
    if (v > 0)
        obstacles.rectangles.push_back(InsetScaleBar(view, style).ground);
    for (std::size_t inset = 1; inset < scene.views.size(); ++inset) {
        if (inset > v)
            obstacles.rectangles.push_back(scene.views[inset].frame.adjusted(-4, -4, 4, 4));
        obstacles.rectangles.push_back(scene.EnlargedBy(inset).adjusted(-3, -3, 3, 3));
        if (const std::optional<QLineF> leader = scene.LeaderTo(inset))
            obstacles.lines.push_back(*leader);
    }
    for (const Marker& marker : markers)
        if (view.Shows(marker.at))
            obstacles.marks.push_back({view.ToPixel(marker.at), kMarkerRadius + 3.0});
    return obstacles;
}

void DrawMark(QPainter& painter, QPointF at, const QColor& colour)
{
    using namespace layout;
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
    painter.setPen(QPen(colour, 2.5));
    painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
}

// Where a point's label goes: in the most enlarged view that shows it, or where that has no
// place clear, in the nearest less enlarged one that has; failing all, where it hides least
// in the first. The view's obstacles take the label in.
std::pair<std::size_t, PlacedLabel> PlaceMarkerLabel(const MapScene& scene, const Marker& marker, QSizeF size,
                                                     std::vector<LabelObstacles>& obstacles)
{
    std::optional<std::pair<std::size_t, PlacedLabel>> placed;
    LabelObstacles chosen;
    for (std::size_t v = scene.ViewMarking(marker.at) + 1; v-- > 0;) {
        const MapView& view = scene.views[v];
        if (!view.labels || !view.Shows(marker.at))
            continue;
        LabelObstacles trial = obstacles[v];
        const PlacedLabel label = PlaceLabel(view.ToPixel(marker.at), layout::kMarkerRadius, size,
                                             view.frame.adjusted(6, 6, -6, -6), trial);
        if (!placed || label.clear) {
            placed.emplace(v, label);
            chosen = std::move(trial);
        }
        if (label.clear)
            break;
    }
    obstacles[placed->first] = std::move(chosen);
    return *placed;
}

// Each point marked, and labelled where its label finds room.
void DrawMarkers(QPainter& painter, const MapScene& scene, const std::vector<Marker>& markers, const NumberStyle& style)
{
    using namespace layout;
    painter.setFont(Font(kLabelFont, true));
    const QFontMetricsF metrics(painter.font());
    std::vector<LabelObstacles> obstacles;
    for (std::size_t v = 0; v < scene.views.size(); ++v)
        obstacles.push_back(ObstaclesOf(scene, v, markers, style));
    // The markers and their leaders first, the labels over them all, so that no leader runs
    // across a label's text.
    std::vector<QRectF> boxes;
    for (const Marker& marker : markers) {
        const QSizeF size(metrics.horizontalAdvance(marker.label) + 8, metrics.height() + 2);
        const auto [v, label] = PlaceMarkerLabel(scene, marker, size, obstacles);
        DrawMark(painter, scene.views[v].ToPixel(marker.at), marker.colour);
        if (label.leader)
            DrawLeader(painter, *label.leader);
        boxes.push_back(label.box);
    }
    for (std::size_t m = 0; m < markers.size(); ++m) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 215));
        painter.drawRoundedRect(boxes[m], 3, 3);
        painter.setPen(kInk);
        painter.drawText(boxes[m], Qt::AlignCenter, markers[m].label);
    }
}

std::vector<Marker> MarkersOf(const ExactFigures& f, const NumberStyle& style)
{
    const auto field = [&](double voltsPerMetre) { return Text(EngineeringNumber(voltsPerMetre / 1000, 4, style)); };
    const QPointF one(f.pointOne.x, f.pointOne.y);
    const QColor red(0xff, 0x40, 0x40);
    std::vector<Marker> markers;
    if (f.strongest.field == 0 && f.strongestNegative.field == 0) {
        markers.push_back({one, Qt::white, Text(CommandText::tr("1: %1 V/mm")).arg(field(0))});
    } else if (f.StrongestOffPointOne()) {
        markers.push_back({one, Qt::white, Text(CommandText::tr("1: %1 V/mm")).arg(field(f.pointOne.field))});
        markers.push_back(
            {{f.strongest.x, f.strongest.y}, red, Text(CommandText::tr("max %1 V/mm")).arg(field(f.strongest.field))});
    } else {
        markers.push_back({one, red, Text(CommandText::tr("1 = max: %1 V/mm")).arg(field(f.pointOne.field))});
    }
    if (f.StrongestOnNegative())
        markers.push_back({{f.strongestNegative.x, f.strongestNegative.y},
                           red,
                           Text(CommandText::tr("max %1 V/mm")).arg(field(f.strongestNegative.field))});
    if (f.sheathStrongest.field > 0)
        markers.push_back({{f.sheathStrongest.x, f.sheathStrongest.y},
                           QColor(0xff, 0xa0, 0x20),
                           Text(CommandText::tr("sheath max %1 V/mm")).arg(field(f.sheathStrongest.field))});
    // The filler's strongest, where discharges start; on the sheath it is the sheath's marked.
    if (f.fillerStrongest && f.fillerStrongest->boundary != FillerBoundary::Sheath &&
        f.fillerStrongest->point.field > 0)
        markers.push_back({{f.fillerStrongest->point.x, f.fillerStrongest->point.y},
                           QColor(0x40, 0xd0, 0xff),
                           Text(CommandText::tr("filler max %1 V/mm")).arg(field(f.fillerStrongest->point.field))});
    return markers;
}

// A number of the table's as print sets it, with a minus sign rather than a hyphen, as every
// other number on the map has.
std::string AsPrinted(std::string number)
{
    if (!number.empty() && number[0] == '-')
        number.replace(0, 1, "−");
    return number;
}

// The figures that matter, below the cross-section: the field at point 1, exact and the
// window's, and the strongest fields on the conductors and on the sheath.
std::string FiguresText(const FieldMapRequest& request)
{
    const ExactFigures& f = *request.solution.figures;
    const NumberStyle& style = request.style;
    if (f.strongest.field == 0 && f.strongestNegative.field == 0)
        return CommandText::tr("There is no field anywhere: the voltage between the conductors is zero.");
    const auto volts = [&](double voltsPerMetre) { return EngineeringNumber(voltsPerMetre / 1000, 6, style); };
    const CableSolution& s = request.solution;
    std::string first;
    if (s.window) {
        const double percent = (s.window->model.FieldStrength - f.pointOne.field) / f.pointOne.field * 100;
        first = Format(CommandText::tr("At point 1: exact %1 V/mm; the window's model %2 V/mm (%3 %)."),
                       {volts(f.pointOne.field), s.window->fieldText,
                        WithinExactAccuracy(s.window->model.FieldStrength, f.pointOne.field)
                            ? "< 10⁻⁷"
                            : (percent > 0 ? "+" : "") + EngineeringNumber(percent, 3, style)});
    } else {
        first = Format(CommandText::tr("At point 1: exact %1 V/mm; the window's model fails (\"%2\")."),
                       {volts(f.pointOne.field), s.windowMessage});
    }
    const bool negative = f.strongestNegative.field > f.strongest.field;
    const std::string second = Format(
        negative ? CommandText::tr("Strongest on the conductors: %1 V/mm, on the negative conductor, "
                                   "%2° from its point facing the other;  on the sheath: %3 V/mm.")
                 : CommandText::tr("Strongest on the conductors: %1 V/mm, %2° from point 1;  on the "
                                   "sheath: %3 V/mm."),
        {volts(negative ? f.strongestNegative.field : f.strongest.field),
         AsPrinted(Degrees(negative ? f.strongestNegative.angle : f.strongest.angle, style)),
         volts(f.sheathStrongest.field)});
    if (f.fillerStrongest)
        return first + "\n" + second + "  " +
               Format(CommandText::tr("In the filler: %1 V/mm; effective permittivity %2, Zdiff = %3 Ω."),
                      {volts(f.fillerStrongest->point.field), EngineeringNumber(f.effectiveDifferential, 6, style),
                       EngineeringNumber(f.differentialImpedance, 6, style)});
    return first + "\n" + second;
}

// The titles above the cross-section and the figures that matter below it.
void DrawTexts(QPainter& painter, const FieldMapRequest& request)
{
    using namespace layout;
    painter.setPen(kInk);
    painter.setFont(Font(kTitleFont, true));
    painter.drawText(kTitleRow, Qt::AlignLeft | Qt::AlignVCenter,
                     Text(CommandText::tr("Exact field of the screened pair")));
    std::string inputs = NominalInputsText(request.texts.Nominal(), ",  ");
    if (request.solution.cable.nominal.Voltage != 0) // without a voltage there are none
        inputs += "      " + CommandText::tr("white lines: equipotentials every U/20");
    DrawFittedLine(painter, kInputsRow, Text(inputs), kTextFont);
    if (const std::optional<std::string> real = RealCableText(request.texts, request.style))
        DrawFittedLine(painter, kRealCableRow, Text(*real), kTickFont);
    painter.setFont(Font(kLabelFont));
    painter.drawText(kFiguresBlock, Qt::AlignLeft | Qt::TextWordWrap, WrappingText(FiguresText(request)));
}

} // namespace

QSize FieldMapSize()
{
    return {layout::kWidth, layout::kHeight};
}

void PaintFieldMap(QPainter& painter, const FieldMapRequest& request)
{
    using namespace layout;
    const CableSolution& solution = request.solution;
    const ExactFigures& figures = *solution.figures;
    const MapScene scene = MapSceneOf(solution.cable, figures);
    const TwoConductorGeometry bare = GeometryOf(solution.cable);
    std::vector<Grid> grids;
    for (const MapView& view : scene.views)
        grids.push_back(solution.insulated ? Sample(view, *solution.insulated, bare)
                                           : Sample(view, *solution.exact, bare));
    const ColourScale scale = ScaleOf(figures, grids, request.logarithmic);

    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t v = 0; v < scene.views.size(); ++v) {
        const MapView& view = scene.views[v];
        painter.save();
        painter.setClipRect(view.frame);
        painter.fillRect(view.frame, Qt::white);
        DrawColourField(painter, view, grids[v], scale);
        DrawContours(painter, view, grids[v], scene.voltage);
        DrawBoundaries(painter, view, scene, request.style);
        painter.restore();
        if (v > 0) {
            DrawInsetFrame(painter, scene, v);
            DrawScaleBar(painter, InsetScaleBar(view, request.style));
        }
    }
    DrawMarkers(painter, scene, MarkersOf(figures, request.style), request.style);
    DrawLegend(painter, scale, request.style);
    DrawScaleBar(painter, ScaleBarOf(scene.views[0], kScaleBar, request.style, kLabelFont));
    DrawTexts(painter, request);
}

} // namespace pairfield
