#include "pictures/field_map.h"

#include "cable_texts.h"

#include "pictures/field_map_layout.h"
#include "pictures/map_scene.h"
#include "platform/floating_point_modes.h"
#include "svg_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

namespace pairfield {

namespace {

using field_map_layout::kMarkerRadius;

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// A random cable whose gaps are tight, between the conductors and to the sheath, now and then
// a real one with a thinner negative conductor and the positive one moved.
CableTexts TightCable(std::mt19937& random)
{
    std::uniform_real_distribution<double> uniform(0, 1);
    const auto narrow = [&] { return std::pow(10.0, -3 + 2.7 * uniform(random)); }; // 0.001 … 0.5
    const double diameter = 0.3 + 1.7 * uniform(random);
    const double spacing = diameter * (1 + narrow());
    const double sheath = (spacing + diameter) / 2 * (1 + narrow());
    CableTexts texts = Texts({Number(diameter), Number(spacing), Number(sheath), "12345", "2.3"});
    if (uniform(random) < 0.3) {
        texts[InputId::Diameter2] = Number(diameter * (0.6 + 0.4 * uniform(random)));
        texts[InputId::Dy1] = Number((uniform(random) - 0.5) * (sheath - spacing / 2 - diameter / 2));
    }
    return texts;
}

// The points the map marks, in the picture, each in the view that marks it.
struct Mark {
    QPointF at;
    std::size_t view;
};

std::vector<Mark> MarksOf(const MapScene& scene, const ExactFigures& f)
{
    std::vector<QPointF> points = {{f.pointOne.x, f.pointOne.y}};
    if (f.StrongestOffPointOne())
        points.emplace_back(f.strongest.x, f.strongest.y);
    if (f.StrongestOnNegative())
        points.emplace_back(f.strongestNegative.x, f.strongestNegative.y);
    if (f.sheathStrongest.field > 0)
        points.emplace_back(f.sheathStrongest.x, f.sheathStrongest.y);
    std::vector<Mark> marks;
    for (const QPointF& point : points) {
        const std::size_t view = scene.ViewMarking(point);
        marks.push_back({scene.views[view].ToPixel(point), view});
    }
    return marks;
}

// Whether a box crosses the line of a circle (px), with a pixel to spare.
bool CrossesCircle(const QRectF& box, QPointF centre, double radius)
{
    const double nearest = std::hypot(std::clamp(centre.x(), box.left(), box.right()) - centre.x(),
                                      std::clamp(centre.y(), box.top(), box.bottom()) - centre.y());
    const double farthest = std::hypot(std::max(std::abs(box.left() - centre.x()), std::abs(box.right() - centre.x())),
                                       std::max(std::abs(box.top() - centre.y()), std::abs(box.bottom() - centre.y())));
    return nearest < radius + 1 && farthest > radius - 1;
}

// The view a text lies in: the most enlarged one whose frame holds its middle.
std::size_t ViewHolding(const MapScene& scene, const QRectF& box)
{
    std::size_t holding = 0;
    for (std::size_t v = 0; v < scene.views.size(); ++v)
        if (scene.views[v].frame.contains(box.center()))
            holding = v;
    return holding;
}

// Measured in the drawn SVG: no text over the cross-section overlaps another (the marks'
// labels, the potentials, the insets' scale bars with their bars) or crosses the outline of a
// conductor or of the sheath; no label covers a mark or reaches over the edge of an inset.
void ExpectLabelsClear(const CableTexts& texts)
{
    ResetFloatingPoint();
    std::ostringstream trace;
    for (const CableInput& input : CableInputTable())
        trace << input.sweepName << "=" << texts.TextOrAbsent(input.id) << " ";
    SCOPED_TRACE(trace.str());
    const CableSolution solution = SolveCable(texts, ".", InputSource::CommandLine, {});
    if (!solution.exact)
        return;
    const MapScene scene = MapSceneOf(solution.cable, *solution.figures);
    const std::vector<Mark> marks = MarksOf(scene, *solution.figures);
    std::vector<SvgLabel> labels = SvgLabelsWithin(SvgLabels(SvgText(FieldMapSize(),
                                                                     [&](QPainter& painter) {
                                                                         PaintFieldMap(painter, {texts, solution, "."});
                                                                     })),
                                                   scene.views[0].frame);
    for (SvgLabel& label : labels) {
        const std::size_t v = ViewHolding(scene, label.box);
        if (v > 0 && label.text.endsWith(" mm")) // the bar before its length
            label.box.setLeft(scene.views[v].frame.left() + 6);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const SvgLabel& label = labels[i];
        const QRectF box = label.box.adjusted(0.5, 0.5, -0.5, -0.5);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.intersects(labels[j].box))
                << label.text.toStdString() << " over " << labels[j].text.toStdString();
        const std::size_t v = ViewHolding(scene, label.box);
        const MapView& view = scene.views[v];
        if (label.text.endsWith(" mm")) // a scale bar stands on a ground of its own
            continue;
        for (const MapCircle& conductor : {scene.positive, scene.negative})
            EXPECT_FALSE(CrossesCircle(box, view.ToPixel(conductor.centre), conductor.radius * view.scale))
                << label.text.toStdString() << " over a conductor in view " << v;
        EXPECT_FALSE(CrossesCircle(box, view.ToPixel({0, 0}), solution.cable.nominal.SheathRadius * view.scale + 1))
            << label.text.toStdString() << " over the sheath in view " << v;
        if (!label.text.contains("V/mm"))
            continue;
        EXPECT_TRUE(view.frame.contains(box)) << label.text.toStdString() << " in view " << v;
        for (std::size_t inset = v + 1; inset < scene.views.size(); ++inset)
            EXPECT_FALSE(box.intersects(scene.views[inset].frame)) << label.text.toStdString() << " over an inset";
        for (const Mark& mark : marks) {
            if (mark.view != v)
                continue;
            const QPointF nearest(std::clamp(mark.at.x(), box.left(), box.right()),
                                  std::clamp(mark.at.y(), box.top(), box.bottom()));
            EXPECT_GT(std::hypot(nearest.x() - mark.at.x(), nearest.y() - mark.at.y()), kMarkerRadius + 1.0)
                << label.text.toStdString() << " over a mark";
        }
    }
}

// The labels of random tight geometries.
class FieldMapLabels : public testing::TestWithParam<unsigned> {};

TEST_P(FieldMapLabels, KeepClearOfEachOtherTheOutlinesAndTheInsets)
{
    std::mt19937 random(GetParam());
    for (int k = 0; k < 30; ++k)
        ExpectLabelsClear(TightCable(random));
}

INSTANTIATE_TEST_SUITE_P(RandomTightCables, FieldMapLabels, testing::Range(1u, 9u));

// Cables whose labels once lay over each other: the strongest field's under the sheath's, the
// sheath's over a potential, the strongest's over a potential, an inset's over its scale bar.
TEST(FieldMapLabels, KeepClearWhereTheyOnceOverlapped)
{
    const struct {
        NominalTexts numbers;
        std::vector<std::pair<InputId, std::string>> real;
    } cases[] = {
        {{"0.53", "0.583", "0.583", "12345", "2.3"}, {{InputId::Dy1, "-0.07"}}},
        {{"1", "1.1", "1.2", "1000", "2.3"}, {}},
        {{"1.09", "1.417", "1.275", "12345", "2.3"}, {}},
        {{"0.61", "0.64", "3.675", "12345", "2.3"}, {{InputId::Diameter2, "0.48"}}},
    };
    for (const auto& c : cases) {
        CableTexts texts = Texts(c.numbers);
        for (const auto& [id, text] : c.real)
            texts[id] = text;
        ExpectLabelsClear(texts);
    }
}

} // namespace

} // namespace pairfield
