#include "pictures/sweep_plot.h"

#include "cable_texts.h"

#include "pictures/sweep_plot_layout.h"
#include "svg_text.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace pairfield {

namespace {

// The plot's curves through these points, fed in order, over the sweep's ends.
SweepPlotCurves CurvesOf(const std::vector<SweepPlotPoint>& points, bool logarithmic = false)
{
    SweepPlotCurves curves(points.front().input, points.back().input, logarithmic);
    for (const SweepPlotPoint& point : points)
        curves.Add(point);
    return curves;
}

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
        points.push_back({r, 700.0, 720.0 - k, k < 4 ? 5000.0 / (k + 1) : 720.0 - k, k >= 4, 50.0 - k, 60.0 + k, {}});
    }
    points[7].modelField.reset(); // a point the window's model could not solve
    QImage image(SweepPlotSize(), QImage::Format_RGB32);
    ASSERT_GE(image.width(), 1200);
    ASSERT_GE(image.height(), 800);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintSweepPlot(painter, {cable, sweep, CurvesOf(points), ","});
    }
    // The curves' colours: the window, the exact field at point 1, the strongest, C, Zdiff.
    using namespace sweep_plot_layout;
    for (const QColor colour :
         {kWindowColour, kAtPointOneColour, kStrongestColour, kCapacitanceColour, kImpedanceColour})
        EXPECT_GT(Count(image, colour), 40) << colour.name().toStdString(); // the window's is dashed
    // The dashed mark between the fourth and the fifth point, in both panels.
    const double x = kLeft + (kRight - kLeft) * (3.5 / 10);
    int marked = 0;
    for (int y = kFieldTop; y < kLineBottom; ++y)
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
        points.push_back({0.01 * k, 700.0, 720.0, 720.0, false, 50.0, 60.0, {}});
    const auto inkUnderTheInputs = [&](const SweepRequest& sweep, const CableTexts& cable) {
        QImage image(SweepPlotSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintSweepPlot(painter, {cable, sweep, CurvesOf(points, sweep.logarithmic), "."});
        }
        const QRect row = sweep_plot_layout::kRealCableRow;
        int ink = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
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
        points.push_back({6.0 - k, 700.0, 720.0, 720.0, true, 50.0, 60.0, {}});
    const CableTexts cable = Texts({"1.2", "3", "5", "100", "2.3"});
    const SweepRequest sweep{"sheath-radius", "6", "2.2", 19000};
    const QString svg = QString::fromUtf8(SvgText(SweepPlotSize(), [&](QPainter& painter) {
        PaintSweepPlot(painter, {cable, sweep, CurvesOf(points, sweep.logarithmic), "."});
    }));
    EXPECT_TRUE(svg.contains(QString::fromUtf8("R = 6 … 2.2 mm"))) << svg.toStdString();
    EXPECT_TRUE(svg.contains(QString::fromUtf8("19\u202F000 steps")));
    EXPECT_FALSE(svg.contains("R = 5 mm"));
}

// However many decades the swept input spans, its axis carries a handful of ticks, spread
// along it from end to end, each label clear of the next.
TEST(SweepPlot, DrawsInputsOverAnyRange)
{
    using namespace sweep_plot_layout;
    const CableTexts cable = Texts({"1", "4", "5", "1000", "1"});
    const struct {
        const char* from;
        const char* to;
    } ranges[] = {{"1e-155", "1e155"}, {"1", "1e3"}, {"2", "3"}, {"1e-300", "1e300"}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::string(range.from) + " … " + range.to);
        const SweepRequest sweep{"voltage", range.from, range.to, 4, true};
        const double from = std::stod(range.from);
        const double to = std::stod(range.to);
        std::vector<SweepPlotPoint> points;
        for (int k = 0; k <= 4; ++k) {
            const double u = std::pow(10.0, std::log10(from) + (std::log10(to) - std::log10(from)) * k / 4);
            points.push_back({u, u * 0.6, u * 0.61, u * 0.61, true, 45.0, 111.0, {}});
        }
        const std::vector<SvgLabel> ticks = SvgLabelsWithin(
            SvgLabels(SvgText(SweepPlotSize(),
                              [&](QPainter& painter) {
                                  PaintSweepPlot(painter, {cable, sweep, CurvesOf(points, sweep.logarithmic), "."});
                              })),
            QRectF(kLeft - 60, kLineBottom, kRight - kLeft + 120, 26));
        ASSERT_GE(ticks.size(), 3u);
        EXPECT_LE(ticks.size(), 12u);
        for (std::size_t k = 1; k < ticks.size(); ++k)
            EXPECT_LT(ticks[k - 1].box.right(), ticks[k].box.left())
                << ticks[k - 1].text.toStdString() << " / " << ticks[k].text.toStdString();
        EXPECT_GT(ticks.back().box.center().x() - ticks.front().box.center().x(), (kRight - kLeft) / 2);
    }
}

// A sweep of equal ratio over three decades labels each decade, and 2 and 5 times it, on its
// input's axis; its fields, which span as many decades, stand on a logarithmic axis too, each
// decade as high as the next.
TEST(SweepPlot, LabelsEveryDecadeOfALogarithmicSweep)
{
    using namespace sweep_plot_layout;
    const CableTexts cable = Texts({"1", "4", "5", "1000", "1"});
    const SweepRequest sweep{"voltage", "3", "3000", 60, true};
    std::vector<SweepPlotPoint> points;
    for (int k = 0; k <= 60; ++k) {
        const double u = 3 * std::pow(10.0, k / 20.0);
        points.push_back({u, u * 0.6, u * 0.61, u * 0.62, true, 45.0, 111.0, {}});
    }
    const std::vector<SvgLabel> labels = SvgLabels(SvgText(SweepPlotSize(), [&](QPainter& painter) {
        PaintSweepPlot(painter, {cable, sweep, CurvesOf(points, true), "."});
    }));
    QStringList inputs;
    for (const SvgLabel& label : SvgLabelsWithin(labels, QRectF(kLeft - 60, kLineBottom, kRight - kLeft + 120, 26)))
        inputs << label.text;
    EXPECT_EQ(inputs, QStringList({"5", "10", "20", "50", "100", "200", "500", "1000", "2000"}));
    std::map<QString, double> heights;
    for (const SvgLabel& label :
         SvgLabelsWithin(labels, QRectF(0, kFieldTop - 15, kLeft, kFieldBottom - kFieldTop + 30)))
        heights[label.text] = label.box.center().y();
    ASSERT_TRUE(heights.count("10") && heights.count("100") && heights.count("1000"));
    EXPECT_FALSE(heights.count("0"));
    EXPECT_GT(heights["10"] - heights["100"], 50);
    EXPECT_NEAR(heights["10"] - heights["100"], heights["100"] - heights["1000"], 1);
}

} // namespace

} // namespace pairfield
