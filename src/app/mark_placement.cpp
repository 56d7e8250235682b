#include "app/mark_placement.h"

#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

// Positions closer than this are the same: the font moved nothing.
constexpr qreal kSamePosition = 1.0 / 64;

bool SamePosition(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kSamePosition && std::abs(a.y() - b.y()) < kSamePosition;
}

} // namespace

QGlyphRun WithMarksOnTheirBase(const QGlyphRun& run)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    // Glyphs run in visual order; a right-to-left run has each mark before its base.
    const bool rightToLeft = run.isRightToLeft();
    const qreal gap = std::max(1.0, font.pixelSize() / 12);
    qsizetype base = -1; // the base of the marks that follow it
    QRectF baseShape;    // where it is drawn
    qreal above = 0;     // the top of it and of the marks placed above it
    qreal below = 0;     // the bottom of it and of the marks placed below it
    auto placeMark = [&](qsizetype mark) {
        // Where a mark of no place of its own stands: at the base's end, or at its start in a
        // right-to-left run.
        const QPointF unplaced = rightToLeft ? positions[base] : positions[base] + QPointF(advances[base].x(), 0);
        const QRectF shape = font.boundingRect(glyphs[mark]);
        if (shape.isEmpty() || !SamePosition(positions[mark], unplaced))
            return; // nothing drawn (a control of direction or joining), or placed by the font
        QPointF at(baseShape.center().x() - shape.center().x(), positions[base].y());
        if (shape.bottom() <= 0) {
            at.setY(above - gap - shape.bottom());
            above = at.y() + shape.top();
        } else if (shape.top() >= 0) {
            at.setY(below + gap - shape.top());
            below = at.y() + shape.bottom();
        }
        positions[mark] = at;
    };
    const qsizetype count = glyphs.size();
    for (qsizetype step = 0; step < count; ++step) {
        const qsizetype i = rightToLeft ? count - 1 - step : step;
        if (advances[i].x() != 0) {
            base = i;
            baseShape = font.boundingRect(glyphs[i]).translated(positions[i]);
            above = baseShape.top();
            below = baseShape.bottom();
        } else if (base >= 0) {
            placeMark(i);
        }
    }
    QGlyphRun placed = run;
    placed.setPositions(positions);
    return placed;
}

} // namespace pairfield
