#pragma once

#include "pictures/picture_encoding.h"
#include "pictures/picture_style.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <vector>

namespace pairfield {

// What a picture's SVG holds, drawn as the command writes it: its texts can be looked for.
inline QByteArray SvgText(QSize size, const std::function<void(QPainter&)>& paint)
{
    return QByteArray::fromStdString(EncodePicture(PictureFormat::Svg, size, paint));
}

// A text as the SVG draws it: the pieces of one drawn text (the generator writes one group for
// each, and a piece for each run of a font), and the box they cover in the picture, px,
// measured with the metrics of the font that each piece names.
struct SvgLabel {
    QString text;
    QRectF box;
};

inline QTransform SvgTransform(const QString& attribute)
{
    static const QRegularExpression matrix(R"(matrix\(([^,]+),([^,]+),([^,]+),([^,]+),([^,]+),([^)]+)\))");
    const QRegularExpressionMatch m = matrix.match(attribute);
    if (!m.hasMatch())
        return {};
    return QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
}

inline std::vector<SvgLabel> SvgLabels(const QByteArray& svg)
{
    std::vector<SvgLabel> labels;
    std::vector<QTransform> groups{QTransform()};
    QPointF end; // where the last piece ended, before its group's transform
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"g") {
            const QString transform = reader.attributes().value("transform").toString();
            groups.push_back(transform.isEmpty() ? groups.back() : SvgTransform(transform) * groups.back());
            end = QPointF(-1e9, -1e9);
        } else if (reader.isEndElement() && reader.name() == u"g") {
            groups.pop_back();
        } else if (reader.isStartElement() && reader.name() == u"text") {
            const QXmlStreamAttributes a = reader.attributes();
            const QFont font = picture_style::Font(a.value("font-size").toInt(), a.value("font-weight").toInt() >= 600);
            const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
            const QString text = reader.readElementText();
            const QFontMetricsF metrics(font);
            const double advance = metrics.horizontalAdvance(text);
            const QRectF box = groups.back().mapRect(
                QRectF(at.x(), at.y() - metrics.ascent(), advance, metrics.height()));
            // A piece that starts where the one before it ended continues its text.
            if (!labels.empty() && std::abs(at.y() - end.y()) < 0.01 && std::abs(at.x() - end.x()) < 1) {
                labels.back().text += text;
                labels.back().box |= box;
            } else {
                labels.push_back({text, box});
            }
            end = at + QPointF(advance, 0);
        }
    }
    return labels;
}

// The labels whose box has its centre within an area of the picture.
inline std::vector<SvgLabel> SvgLabelsWithin(const std::vector<SvgLabel>& labels, const QRectF& area)
{
    std::vector<SvgLabel> within;
    for (const SvgLabel& label : labels)
        if (area.contains(label.box.center()))
            within.push_back(label);
    return within;
}

} // namespace pairfield
