#include "pictures/field_map.h"

#include "cable_texts.h"

#include "pictures/field_map_layout.h"
#include "pictures/map_scene.h"
#include "pictures/viridis.h"
#include "platform/floating_point_modes.h"
#include "svg_text.h"

#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

using field_map_layout::kInk;
using field_map_layout::kMetal;
using field_map_layout::kPlot;
constexpr int kPlotLeft = field_map_layout::kLeft;
constexpr int kPlotTop = field_map_layout::kTop;
// Down the middle of the legend's colours.
constexpr int kLegendX = field_map_layout::kLegendLeft + field_map_layout::kLegendWidth / 2;
constexpr int kLegendTop = field_map_layout::kLegendTop;
constexpr int kLegendBottom = kLegendTop + field_map_layout::kLegendHeight;
// The whole view's scale, px per metre of a sheath of this radius.
double WholeScale(double sheathRadius)
{
    return (kPlot / 2.0 - field_map_layout::kMargin) / sheathRadius;
}

struct Map {
    CableSolution solution;
    QImage image;
};

Map Draw(const NominalTexts& numbers, std::initializer_list<std::pair<InputId, std::string>> real = {},
         bool logarithmic = false)
{
    ResetFloatingPoint();
    const CableTexts texts = Texts(numbers, real);
    Map map{SolveCable(texts, ".", InputSource::CommandLine, {}), QImage(FieldMapSize(), QImage::Format_RGB32)};
    map.image.fill(Qt::white);
    QPainter painter(&map.image);
    PaintFieldMap(painter, {texts, map.solution, ".", logarithmic});
    return map;
}

// Where a point of the cross-section (metre) lies in the whole view.
QPoint Pixel(const Map& map, double x, double y)
{
    const double scale = WholeScale(map.solution.cable.nominal.SheathRadius);
    return QPoint(static_cast<int>(std::floor(kPlotLeft + kPlot / 2.0 + x * scale)),
                  static_cast<int>(std::floor(kPlotTop + kPlot / 2.0 - y * scale)));
}

// Compared as the picture holds colours, eight bits a channel.
bool Near(QColor a, QColor b, int tolerance)
{
    a = QColor(a.rgb());
    b = QColor(b.rgb());
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel within `reach` of the point has the colour: an equipotential may run
// through one of them.
bool AnyNear(const QImage& image, QPoint at, int reach, QColor colour, int tolerance = 3)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (Near(image.pixelColor(at + QPoint(dx, dy)), colour, tolerance))
                return true;
    return false;
}

TEST(FieldMap, ShowsTheConductorsTheFieldTheSheathAndTheLegend)
{
    const Map map = Draw({"1.2", "3", "5", "100", "2.3"});
    const ExactFigures& f = *map.solution.figures;
    // The positive conductor, below its label.
    EXPECT_EQ(map.image.pixel(Pixel(map, -0.0015, -0.0003)), kMetal.rgb());
    // Beside point 1, in the gap, the strongest field: the top of the scale.
    const QPoint one = Pixel(map, f.pointOne.x, 0);
    EXPECT_TRUE(AnyNear(map.image, one + QPoint(1, 0), 1, Viridis(0.97), 12));
    // Anywhere in the insulation the colour of the field there.
    const double scale = WholeScale(0.005);
    for (const QPoint pixel : {QPoint(440, 300), QPoint(200, 700), QPoint(700, 496)}) {
        const double x = (pixel.x() + 0.5 - kPlotLeft - kPlot / 2.0) / scale;
        const double y = (kPlotTop + kPlot / 2.0 - pixel.y() - 0.5) / scale;
        const FieldVector e = map.solution.exact->Field(x, y);
        EXPECT_TRUE(AnyNear(map.image, pixel, 1, Viridis(std::hypot(e.x, e.y) / f.strongest.field)))
            << pixel.x() << " " << pixel.y();
    }
    // The sheath's ring, at the bottom, where no mark lies.
    EXPECT_TRUE(AnyNear(map.image, Pixel(map, 0, -0.005), 1, kInk, 8));
    // The legend from the weakest field at the bottom to the strongest at the top: the ends
    // of the published viridis, #440154 and #fde725.
    EXPECT_TRUE(Near(map.image.pixelColor(kLegendX, kLegendTop + 3), Viridis(1), 4));
    EXPECT_TRUE(Near(map.image.pixelColor(kLegendX, kLegendBottom - 3), Viridis(0), 4));
    EXPECT_TRUE(Near(map.image.pixelColor(kLegendX, kLegendTop + 3), QColor(0xfd, 0xe7, 0x25), 4));
    EXPECT_TRUE(Near(map.image.pixelColor(kLegendX, kLegendBottom - 3), QColor(0x44, 0x01, 0x54), 4));
}

// The map's texts, as its SVG holds them.
QByteArray SvgOf(const NominalTexts& numbers, std::initializer_list<std::pair<InputId, std::string>> real = {})
{
    ResetFloatingPoint();
    const CableTexts texts = Texts(numbers, real);
    const CableSolution solution = SolveCable(texts, ".", InputSource::CommandLine, {});
    return SvgText(FieldMapSize(), [&](QPainter& painter) { PaintFieldMap(painter, {texts, solution, "."}); });
}

// The data cable as built (PE in air, the insulations touching each other and the sheath): the
// insulations' outlines, |E| jumping across them as the permittivities say, and the filler's
// strongest point marked at the contact.
TEST(FieldMap, DrawsTheInsulationsWithTheFieldJumpingAcrossThem)
{
    const Map map = Draw({"0.5", "1", "1", "1000", "2.3"}, {{InputId::InsulationDiameter, "1"}});
    ASSERT_TRUE(map.solution.insulated);
    const ExactFigures& f = *map.solution.figures;
    const double scale = WholeScale(0.001);
    // The positive insulation's top, centred on (-0.5 mm, 0) with a radius of 0.5 mm.
    EXPECT_TRUE(AnyNear(map.image, Pixel(map, -0.0005, 0.0005), 1, kInk, 8));
    // Three pixels inside it and outside it, along the normal: the colours of the fields there,
    // the filler's stronger by nearly εr.
    double fields[2];
    for (const int side : {0, 1}) {
        const double y = 0.0005 + (side == 0 ? -3 : 3) / scale;
        const QPoint pixel = Pixel(map, -0.0005, y);
        const double x = (pixel.x() + 0.5 - kPlotLeft - kPlot / 2.0) / scale;
        const double yAt = (kPlotTop + kPlot / 2.0 - pixel.y() - 0.5) / scale;
        const FieldVector e = map.solution.insulated->Field(x, yAt);
        fields[side] = std::hypot(e.x, e.y);
        EXPECT_TRUE(AnyNear(map.image, pixel, 1, Viridis(fields[side] / f.fillerStrongest->point.field))) << side;
    }
    EXPECT_GT(fields[1], 2 * fields[0]);
    const QByteArray svg = SvgOf({"0.5", "1", "1", "1000", "2.3"}, {{InputId::InsulationDiameter, "1"}});
    EXPECT_TRUE(svg.contains("filler max 4781 V/mm")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("In the filler: 4781.37"));
}

// In an SVG too, which keeps to no clipping, every inset's drawing stays within its frame: no
// conductor of a close-up spills over the page.
TEST(FieldMap, AnSvgKeepsEachViewWithinItsFrame)
{
    for (const NominalTexts& numbers :
         {NominalTexts{"2.9999", "3", "5", "100", "2.3"}, NominalTexts{"1.2", "3", "2.1001", "100", "2.3"},
          NominalTexts{"0.0004", "4", "10", "100", "1"}}) {
        SCOPED_TRACE(numbers[0] + " " + numbers[2]);
        QSvgRenderer renderer(SvgOf(numbers));
        QImage image(FieldMapSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        int spilt = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!QRect(kPlotLeft, kPlotTop, kPlot, kPlot).contains(x, y))
                    spilt += Near(image.pixelColor(x, y), kMetal, 2);
        EXPECT_LT(spilt, 2000); // the edges of anti-aliased texts take that grey here and there
    }
}

TEST(FieldMap, WithoutAVoltageIsOneColour)
{
    const Map map = Draw({"1.2", "3", "5", "0", "2.3"});
    for (const QPoint pixel : {QPoint(440, 300), QPoint(200, 700), QPoint(700, 496), QPoint(kLegendX, kLegendTop + 1)})
        EXPECT_EQ(map.image.pixel(pixel), Viridis(0).rgb()) << pixel.x() << " " << pixel.y();
    // Nor does it promise equipotentials, of which there are none.
    EXPECT_TRUE(SvgOf({"1.2", "3", "5", "100", "2.3"}).contains("equipotentials every U/20"));
    const QByteArray none = SvgOf({"1.2", "3", "5", "0", "2.3"});
    EXPECT_TRUE(none.contains("no field: U = 0"));
    EXPECT_FALSE(none.contains("equipotentials"));
}

// A negative angle in the figures below the map takes the minus sign that its other numbers have.
TEST(FieldMap, WritesNegativeAnglesWithAMinusSign)
{
    const QByteArray svg = SvgOf({"1", "4", "2.6", "1000", "1"}, {{InputId::Dy1, "-0.3"}});
    EXPECT_TRUE(svg.contains("−175.76°")) << svg.toStdString();
    EXPECT_FALSE(svg.contains("-175.76°"));
}

// The lines that quote the numbers as typed hold them whole, however long: no glyph is cut at
// the right margin, as one is where the painter clips a line too long for it.
TEST(FieldMap, QuotesTheTypedNumbersWhole)
{
    const std::string digits(60, '0');
    const Map map = Draw({"1." + digits + "1", "4", "2.6", "1000", "1"}, {{InputId::Diameter2, "0.8" + digits + "1"},
                                                                          {InputId::Dx1, "-0.05" + digits + "1"},
                                                                          {InputId::Dy1, "0"},
                                                                          {InputId::Dx2, "0"},
                                                                          {InputId::Dy2, "0.01" + digits + "1"}});
    const int margin = FieldMapSize().width() - kPlotLeft;
    int ink = 0;
    for (int y = 40; y < kPlotTop; ++y) {
        for (int x = margin - 3; x < FieldMapSize().width(); ++x)
            EXPECT_EQ(map.image.pixel(x, y), QColor(Qt::white).rgb()) << x << " " << y;
        for (int x = kPlotLeft; x < margin; ++x)
            ink += Near(map.image.pixelColor(x, y), kInk, 60);
    }
    EXPECT_GT(ink, 1000);
}

// However small the conductors against the sheath, or the sheath against them, and however
// narrow the gap, an inset shows the strongest conductor and the high field beside it.
TEST(FieldMap, EnlargesWhatWouldBeTooSmallToSee)
{
    const struct {
        const char* name;
        NominalTexts numbers;
    } cases[] = {
        {"a sheath 10 000 times the spacing", {"1", "4", "4e4", "100", "1"}},
        {"conductors 10 000 times thinner than the spacing", {"0.0004", "4", "10", "100", "1"}},
        {"a gap of 1 % of the radius", {"1", "1.01", "5", "100", "1"}},
        {"a gap of 1e-4 of the radius between the conductors", {"2.9999", "3", "5", "100", "2.3"}},
        {"a gap of 2e-4 of the radius to the sheath", {"1.2", "3", "2.1001", "100", "2.3"}},
    };
    // Whatever corners of the square the insets stand in.
    const QRect insets(kPlotLeft, kPlotTop, kPlot, kPlot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Map map = Draw(c.numbers);
        int metal = 0, strong = 0;
        for (int y = insets.top(); y < insets.bottom(); ++y)
            for (int x = insets.left(); x < insets.right(); ++x) {
                const QColor colour = map.image.pixelColor(x, y);
                metal += colour.rgb() == kMetal.rgb();
                strong += Near(colour, Viridis(0.95), 40);
            }
        EXPECT_GT(metal, 300);
        EXPECT_GT(strong, 20);
        // Each inset tied by a leader to the part it enlarges.
        const MapScene scene = MapSceneOf(map.solution.cable, *map.solution.figures);
        ASSERT_GT(scene.views.size(), 1u);
        for (std::size_t inset = 1; inset < scene.views.size(); ++inset) {
            const std::optional<QLineF> leader = scene.LeaderTo(inset);
            ASSERT_TRUE(leader) << inset;
            int dark = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    dark += map.image.pixelColor(leader->center().toPoint() + QPoint(dx, dy)).lightness() < 110;
            EXPECT_GT(dark, 0) << inset;
        }
    }
}

// Both conductors too small to see, each gets a close-up of its own, enlarging the pair's inset,
// in which its metal shows; the other's is not only a ring marked in the pair's inset. The first
// case has them apart on a sheath 2 500 times the spacing, the second of unequal sizes.
TEST(FieldMap, GivesEachConductorTooSmallToSeeACloseUp)
{
    const struct {
        const char* name;
        NominalTexts numbers;
        std::initializer_list<std::pair<InputId, std::string>> real;
    } cases[] = {
        {"thin wires far from the sheath", {"1e-3", "4", "1e4", "100", "1"}, {{InputId::Dx1, "0.3"}}},
        {"thin wires of unequal diameters", {"2e-3", "4", "1e4", "100", "1"}, {{InputId::Diameter2, "1e-3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Map map = Draw(c.numbers, c.real);
        const MapScene scene = MapSceneOf(map.solution.cable, *map.solution.figures);
        for (const MapCircle* conductor : {&scene.positive, &scene.negative}) {
            const auto closeUp = std::find_if(scene.views.begin() + 1, scene.views.end(), [&](const MapView& view) {
                return view.labels && conductor->radius * view.scale > field_map_layout::kSmallDisc &&
                       view.frame
                           .adjusted(-conductor->radius * view.scale, -conductor->radius * view.scale,
                                     conductor->radius * view.scale, conductor->radius * view.scale)
                           .contains(view.ToPixel(conductor->centre));
            });
            ASSERT_NE(closeUp, scene.views.end()) << conductor->radius;
            const std::size_t inset = static_cast<std::size_t>(closeUp - scene.views.begin());
            EXPECT_EQ(closeUp->parent, 1u); // the pair's inset
            EXPECT_TRUE(scene.LeaderTo(inset));
            int metal = 0;
            const QRect frame = closeUp->frame.toRect();
            for (int y = frame.top(); y < frame.bottom(); ++y)
                for (int x = frame.left(); x < frame.right(); ++x)
                    metal += map.image.pixelColor(x, y).rgb() == kMetal.rgb();
            EXPECT_GT(metal, 1000) << inset;
        }
    }
}

} // namespace

} // namespace pairfield
