#include "window_fixture.h"

#include "ui/field_group_box.h"

#include <QApplication>
#include <QTest>
#include <QtMath>

#include <algorithm>

namespace pairfield {

class FieldGroupBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The caption stands in the frame's top edge, the line through its middle and broken
    // behind it, above the first row of fields (at 16 inside the box): the same geometry at
    // every scale (run again with QT_SCALE_FACTOR=1.25), checked on the pixels drawn.
    void captionInTheFrame_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("cable dimensions") << "Размеры Симметричного Кабеля, мм" << QSize(305, 89);
        QTest::newRow("results") << "Результаты вычислений" << QSize(353, 97);
    }

    void captionInTheFrame()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QWidget window;
        QFont font("Liberation Sans");
        font.setPixelSize(11); // the window's font
        window.setFont(font);
        window.setBackgroundRole(QPalette::Button);
        window.setAutoFillBackground(true);
        window.resize(size + QSize(16, 16));
        auto* box = new FieldGroupBox(&window);
        box->setTitle(caption);
        box->setGeometry(QRect(QPoint(8, 8), size));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect captionRect = box->CaptionRect();
        QCOMPARE(box->FrameRect(), QRect(0, 6, box->width(), box->height() - 6));
        QCOMPARE(captionRect.topLeft(), QPoint(8, 0));
        QCOMPARE(captionRect.height(), 13);
        QVERIFY(captionRect.width() > box->fontMetrics().horizontalAdvance(box->title()));
        QVERIFY(captionRect.bottom() < 16);

        const QImage picture = window.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRgb background = picture.pixel(int((box->x() + 3) * ratio), int((box->y() + 2) * ratio));
        // The rows in which anything is drawn in a column of the box, in its own pixels.
        auto drawnRows = [&](int x, int fromY, int toY) {
            QList<int> rows;
            for (int y = int(fromY * ratio); y < int(toY * ratio); ++y)
                if (picture.pixel(int((box->x() + x) * ratio), int(box->y() * ratio) + y) != background)
                    rows << y;
            return rows;
        };
        // Left of the caption the frame's top line is at 6 and 7 (dark, then light), and nothing
        // else crosses the column down to the bottom line.
        const QList<int> left = drawnRows(4, 0, box->height() - 3);
        QVERIFY2(!left.isEmpty() && left.first() >= int(6 * ratio) && left.last() < qCeil(8 * ratio),
                 qPrintable(QString("rows %1 to %2").arg(left.value(0)).arg(left.value(left.size() - 1))));
        // Behind the caption, where its text has not begun, the line is broken.
        QVERIFY(drawnRows(captionRect.left() + 1, 0, captionRect.bottom() + 1).isEmpty());
        // Right of the caption the line goes on.
        QCOMPARE(drawnRows(captionRect.right() + 3, 0, 12), left);
        // The caption's letters stand around the line.
        QList<int> ink;
        for (int x = captionRect.left(); x <= captionRect.right(); ++x)
            ink << drawnRows(x, 0, captionRect.bottom() + 1);
        std::sort(ink.begin(), ink.end());
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.first() < int(6 * ratio) && ink.last() > int(7 * ratio));
        QVERIFY(qAbs((ink.first() + ink.last()) / 2.0 - 6.5 * ratio) <= 2 * ratio);
    }
};

} // namespace pairfield

WINDOW_TEST_MAIN(QApplication, pairfield::FieldGroupBoxTest)
#include "field_group_box_test.moc"
