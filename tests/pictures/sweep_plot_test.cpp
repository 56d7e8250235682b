#include "pictures/sweep_plot.h"

#include "cable_texts.h"

#include "svg_text.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace pairfield {

namespace {

int Count(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Both panels carry their curves, and the line where the strongest point leaves point 1 stands
// between the two points it lies between.
TEST(SweepPlot, DrawsTheCurvesAndMarksWhereTheStrongestPointMoves)
{
    const CableTexts cable = Texts({"1", "4", "5", "1000", "1"});
    const SweepRequest sweep{"sheath-radius", "2.6", "10", 10};
    std::vector<SweepPlotPoint> points;
    for (int k = 0; k <= 10; ++k) {
        const double r = 2.6 + 0.74 * k;
        points.push_back({r, 700.0, 720.0 - k, k < 4 ? 5000.0 / (k + 1) : 720.0 - k, k >= 4, 50.0 - k, 60.0 + k});
    }
    points[7].modelField.reset(); // a point the window's model could not solve
    QImage image(SweepPlotSize(), QImage::Format_RGB32);
    ASSERT_GE(image.width(), 1200);
    ASSERT_GE(image.height(), 800);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintSweepPlot(painter, {cable, sweep, points, ","});
    }
    // The curves' colours: the window, the exact field at point 1, the strongest, C, Zdiff.
    for (const QColor colour : {QColor(0xe6, 0x8a, 0x00), QColor(0x1f, 0x5f, 0xbf), QColor(0xd0, 0x20, 0x20),
                                QColor(0x2a, 0x9d, 0x3f), QColor(0x7b, 0x3f, 0xb0)})
        EXPECT_GT(Count(image, colour), 40) << colour.name().toStdString(); // the window's is dashed
    // The dashed mark between the fourth and the fifth point, in both panels.
    const double x = 110 + (1400 - 120 - 110) * (3.5 / 10);
    int marked = 0;
    for (int y = 100; y < 800; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            marked += image.pixelColor(static_cast<int>(x) + dx, y).red() > 150 &&
                      image.pixelColor(static_cast<int>(x) + dx, y).green() < 120;
    EXPECT_GT(marked, 150);
}

// A sweep of a real cable says so under its inputs, as the map does; one of the nominal pair
// leaves that line empty.
TEST(SweepPlot, SaysWhenTheCableIsARealOne)
{
    std::vector<SweepPlotPoint> points;
    for (int k = 0; k <= 4; ++k)
        points.push_back({0.01 * k, 700.0, 720.0, 720.0, false, 50.0, 60.0});
    const auto inkUnderTheInputs = [&](const SweepRequest& sweep, const CableTexts& cable) {
        QImage image(SweepPlotSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintSweepPlot(painter, {cable, sweep, points, "."});
        }
        int ink = 0;
        for (int y = 72; y < 90; ++y)
            for (int x = 110; x < 1280; ++x)
                ink += image.pixelColor(x, y).value() < 128;
        return ink;
    };
    const NominalTexts numbers = {"1", "4", "5", "1000", "1"};
    EXPECT_EQ(inkUnderTheInputs({"spacing", "3", "4", 4}, Texts(numbers)), 0);
    EXPECT_GT(inkUnderTheInputs({"spacing", "3", "4", 4}, Texts(numbers, {{InputId::Dy2, "0.02"}})), 500);
    EXPECT_GT(inkUnderTheInputs({"dx1", "0", "0.04", 4}, Texts(numbers)), 500);
}

// The subtitle gives the swept one of the five numbers as its range, never the value it
// replaces, and a large number of steps with its thousands apart.
TEST(SweepPlot, GivesTheSweptNumberAsItsRange)
{
    std::vector<SweepPlotPoint> points;
    for (int k = 0; k <= 4; ++k)
        points.push_back({6.0 - k, 700.0, 720.0, 720.0, true, 50.0, 60.0});
    const CableTexts cable = Texts({"1.2", "3", "5", "100", "2.3"});
    const SweepRequest sweep{"sheath-radius", "6", "2.2", 19000};
    const QString svg = QString::fromUtf8(SvgText(SweepPlotSize(), [&](QPainter& painter) {
        PaintSweepPlot(painter, {cable, sweep, points, "."});
    }));
    EXPECT_TRUE(svg.contains(QString::fromUtf8("R = 6 … 2.2 mm"))) << svg.toStdString();
    EXPECT_TRUE(svg.contains(QString::fromUtf8("19\u202F000 steps")));
    EXPECT_FALSE(svg.contains("R = 5 mm"));
}

// However many decades the swept input spans, the plot is drawn with a handful of ticks.
TEST(SweepPlot, DrawsInputsOverAnyRange)
{
    const CableTexts cable = Texts({"1", "4", "5", "1000", "1"});
    const SweepRequest sweep{"voltage", "1e-155", "1e155", 4, true};
    std::vector<SweepPlotPoint> points;
    for (int k = 0; k <= 4; ++k) {
        const double u = std::pow(10.0, -155 + 77.5 * k);
        points.push_back({u, u * 0.6, u * 0.61, u * 0.61, true, 45.0, 111.0});
    }
    QImage image(SweepPlotSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintSweepPlot(painter, {cable, sweep, points, "."});
}

} // namespace

} // namespace pairfield
