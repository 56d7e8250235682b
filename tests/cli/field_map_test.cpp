#include "cli/field_map.h"

#include "cli/viridis.h"
#include "platform/floating_point_modes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

// The layout's figures that a reader of the map relies on: the cross-section's square, the legend.
constexpr int kPlotLeft = 40, kPlotTop = 96, kPlot = 800;
constexpr int kLegendX = 893, kLegendTop = 156, kLegendBottom = 796;

struct Map {
    CableSolution solution;
    QImage image;
};

Map Draw(const InputTexts& numbers, const GeneralTexts& general = {}, bool logarithmic = false)
{
    ResetFloatingPoint();
    const CableTexts texts{numbers, general};
    Map map{SolveCable(texts, ".", CommandLineInputNames(), {}), QImage(FieldMapSize(), QImage::Format_RGB32)};
    map.image.fill(Qt::white);
    QPainter painter(&map.image);
    PaintFieldMap(painter, {texts, map.solution, ".", logarithmic});
    return map;
}

// Where a point of the cross-section (metre) lies in the whole view.
QPoint Pixel(const Map& map, double x, double y)
{
    const double scale = (kPlot / 2.0 - 8) / map.solution.cable.nominal.SheathRadius;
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

const QColor kMetal(0xc8, 0xc8, 0xc8);
const QColor kInk(0x20, 0x20, 0x20);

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
    const double scale = (kPlot / 2.0 - 8) / 0.005;
    for (const QPoint pixel : {QPoint(440, 300), QPoint(200, 700), QPoint(700, 496)}) {
        const double x = (pixel.x() + 0.5 - kPlotLeft - kPlot / 2.0) / scale;
        const double y = (kPlotTop + kPlot / 2.0 - pixel.y() - 0.5) / scale;
        const FieldVector e = map.solution.exact->Field(x, y);
        EXPECT_TRUE(AnyNear(map.image, pixel, 1, Viridis(std::hypot(e.x, e.y) / f.strongest.field)))
            << pixel.x() << " " << pixel.y();
    }
    // The sheath's ring, at the bottom, where no mark lies.
    EXPECT_TRUE(AnyNear(map.image, Pixel(map, 0, -0.005), 1, kInk, 8));
    // The legend from the weakest field at the bottom to the strongest at the top.
    EXPECT_TRUE(Near(map.image.pixelColor(kLegendX, kLegendTop + 3), Viridis(1), 4));
    EXPECT_TRUE(Near(map.image.pixelColor(kLegendX, kLegendBottom - 3), Viridis(0), 4));
}

TEST(FieldMap, WithoutAVoltageIsOneColour)
{
    const Map map = Draw({"1.2", "3", "5", "0", "2.3"});
    for (const QPoint pixel : {QPoint(440, 300), QPoint(200, 700), QPoint(700, 496), QPoint(kLegendX, kLegendTop + 1)})
        EXPECT_EQ(map.image.pixel(pixel), Viridis(0).rgb()) << pixel.x() << " " << pixel.y();
}

// The line that tells the real cable from the nominal one is shown whole above the cross-section,
// in a smaller size when it is long: it stops short of the right margin, where it would be cut.
TEST(FieldMap, ShowsTheRealCableWhole)
{
    const Map map = Draw({"1", "4", "3", "1000", "2.3"}, {"0.600", "0.300", "0.400", "-0.200", "-0.300"});
    const int right = FieldMapSize().width() - kPlotLeft;
    int inked = 0;
    for (int y = 68; y < kPlotTop; ++y)
        for (int x = kPlotLeft; x < right; ++x)
            if (Near(map.image.pixelColor(x, y), kInk, 80))
                inked = std::max(inked, x);
    EXPECT_GT(inked, kPlotLeft + 300);
    EXPECT_LT(inked, right - 8);
}

// However small the conductors against the sheath, or the sheath against them, an inset
// shows the strongest conductor and the high field beside it.
TEST(FieldMap, EnlargesWhatWouldBeTooSmallToSee)
{
    const struct {
        const char* name;
        InputTexts numbers;
    } cases[] = {
        {"a sheath 10 000 times the spacing", {"1", "4", "4e4", "100", "1"}},
        {"conductors 10 000 times thinner than the spacing", {"0.0004", "4", "10", "100", "1"}},
        {"a gap of 1 % of the radius", {"1", "1.01", "5", "100", "1"}},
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
    }
}

} // namespace

} // namespace pairfield
