#include "app/bounded_text_view.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

// A glyph that leaves ink, where it is drawn.
struct Ink {
    quint32 glyph;
    QRectF rect;
};

// The glyphs with ink of the runs, left to right.
QList<Ink> InkOf(const std::vector<QGlyphRun>& runs)
{
    QList<Ink> inks;
    for (const QGlyphRun& run : runs)
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            const QRectF rect = run.rawFont().boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
            if (!rect.isEmpty())
                inks.append({run.glyphIndexes()[i], rect});
        }
    std::stable_sort(inks.begin(), inks.end(),
                     [](const Ink& a, const Ink& b) { return a.rect.left() < b.rect.left(); });
    return inks;
}

// The glyphs of a text laid out alone, left to right.
QList<quint32> GlyphsOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption leftToRight;
    leftToRight.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(leftToRight);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QList<quint32> glyphs;
    for (const Ink& ink : InkOf(std::vector<QGlyphRun>(runs.begin(), runs.end())))
        glyphs << ink.glyph;
    return glyphs;
}

// A rectangle of the view in the device pixels of its picture.
QRect ScaledBy(const QRectF& rect, qreal scale)
{
    return QRectF(rect.topLeft() * scale, rect.bottomRight() * scale).toAlignedRect();
}

// The smallest rectangle that holds the dark pixels of the picture within area.
QRect DarkPixels(const QImage& image, const QRect& area)
{
    QRect dark;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                dark |= QRect(x, y, 1, 1);
    return dark;
}

} // namespace

class BoundedTextViewTest : public QObject {
    Q_OBJECT

private slots:
    // Every character shows: a control by its sign, a line break within the quote too, while
    // one outside it breaks the line. A sign is its abbreviation in the text's own font and
    // size, in a box of its own that hides no other glyph, and reads left to right in a quote
    // of either direction.
    void invisibleCharactersShow_data()
    {
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QStringList>("signs");
        QTest::newRow("NUL, BEL, ESC") << QString::fromUtf16(u"1\u00002\u0007x\u001B", 6)
                                       << QStringList{"NUL", "BEL", "ESC"};
        QTest::newRow("tab, DEL, C1") << QString::fromUtf16(u"\t\u007F\u0085", 3) << QStringList{"HT", "DEL", "U+0085"};
        QTest::newRow("line breaks") << "1\r\n2\n3\u2028" << QStringList{"CR", "LF", "LF", "U+2028"};
        QTest::newRow("right to left") << "\u05E9\u05DC\u05D5\u05DD\t12" << QStringList{"HT"};
        QTest::newRow("combining mark") << "1\u0301,5" << QStringList{};
    }

    void invisibleCharactersShow()
    {
        QFETCH(QString, quote);
        QFETCH(QStringList, signs);
        QWidget parent;
        const QString text = "'" + quote + "' is\r\nnot";
        const BoundedTextView view(text, QuotedSpan{1, quote.size()}, 1000, 5, &parent);
        QCOMPARE(view.Lines(), QStringList({"'" + quote + "' is", "not"}));
        QVERIFY(!view.IsCut());
        QCOMPARE(qsizetype(view.Signs().size()), signs.size());
        const QList<Ink> others = InkOf(view.GlyphRuns());
        for (qsizetype i = 0; i < signs.size(); ++i) {
            const DrawnSign& sign = view.Signs()[std::size_t(i)];
            QList<quint32> drawn;
            for (const Ink& ink : InkOf(sign.glyphs)) {
                drawn << ink.glyph;
                QVERIFY(sign.box.contains(ink.rect));
            }
            QCOMPARE(drawn, GlyphsOf(signs[i], view.font()));
            for (const Ink& ink : others)
                QVERIFY(!sign.box.intersects(ink.rect));
            if (i > 0)
                QVERIFY(!sign.box.intersects(view.Signs()[std::size_t(i) - 1].box));
        }
    }

    // At the text's size, at Qt's scale factors too, a sign shows as large as the text that
    // quotes it: as tall as a digit, and as wide as its abbreviation set in the text's font.
    void signsShowAsLargeAsTheText_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<QString>("sign");
        QTest::newRow("tab") << QChar(u'\t') << "HT";
        QTest::newRow("ESC") << QChar(0x1B) << "ESC";
        QTest::newRow("DEL") << QChar(0x7F) << "DEL";
    }

    void signsShowAsLargeAsTheText()
    {
        QFETCH(QChar, character);
        QFETCH(QString, sign);
        QWidget parent;
        BoundedTextView view(QString("'1") + character + "1' is not", QuotedSpan{1, 3}, 1000, 5, &parent);
        view.resize(view.sizeHint());
        const QImage image = view.grab().toImage();
        const qreal scale = image.devicePixelRatio();
        // The sign is what is drawn between the two digits.
        const QList<Ink> text = InkOf(view.GlyphRuns());
        const auto isDigit = [&](const Ink& ink) { return ink.glyph == GlyphsOf("1", view.font()).first(); };
        const auto digit = std::find_if(text.begin(), text.end(), isDigit);
        QVERIFY(digit != text.end());
        const auto next = std::find_if(digit + 1, text.end(), isDigit);
        QVERIFY(next != text.end());
        const QRect before = DarkPixels(image, ScaledBy(digit->rect, scale));
        const QRect between(QPoint(before.right() + 1, 0),
                            QPoint(int(std::floor(next->rect.left() * scale)) - 1, image.height() - 1));
        const QRect shown = DarkPixels(image, between);
        const QRectF abbreviation = QFontMetricsF(view.font()).tightBoundingRect(sign);
        QVERIFY2(shown.height() >= before.height() && shown.width() >= abbreviation.width() * scale,
                 qPrintable(QString("%1x%2 device pixels, a digit %3 high, %4 %5 wide")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(before.height())
                                .arg(sign)
                                .arg(abbreviation.width() * scale)));
    }

    // Whatever the quote holds, the text around it reads left to right: it begins at the left
    // with its opening "'", and ends with the fixed text, glyph for glyph in its own order.
    void textAroundTheQuoteReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("quote");
        QTest::newRow("right-to-left mark first") << "\u200F1,5";
        QTest::newRow("Hebrew") << "שלום 12";
        QTest::newRow("Arabic") << "مرحبا";
        QTest::newRow("right-to-left override") << "1,5 \u202Eevil";
        QTest::newRow("embedding left open") << "\u202Bשלום";
        QTest::newRow("a PDI of its own, then an override") << "\u2069\u202E12";
        QTest::newRow("right-to-left isolate left open") << "a\u2067שלום";
    }

    void textAroundTheQuoteReadsLeftToRight()
    {
        QFETCH(QString, quote);
        QWidget parent;
        const QString tail = "' is not a valid floating point value.";
        const BoundedTextView view("'" + quote + tail, QuotedSpan{1, quote.size()}, 1000, 5, &parent);
        QCOMPARE(view.Lines().size(), 1);
        QList<quint32> drawn;
        for (const Ink& ink : InkOf(view.GlyphRuns()))
            drawn << ink.glyph;
        const QList<quint32> opening = GlyphsOf("'", view.font());
        const QList<quint32> end = GlyphsOf(tail, view.font());
        QVERIFY(drawn.size() > end.size());
        QCOMPARE(drawn.first(), opening.first());
        QCOMPARE(drawn.sliced(drawn.size() - end.size()), end);
    }

    // A combining mark stands on its base, a digit included, centred, above it or below it
    // as it is drawn, and the view holds it whole.
    void marksStandOnTheirBase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("above");
        QTest::newRow("acute over a digit") << "1\u0301" << true;
        QTest::newRow("dot under a digit") << "1\u0323" << false;
        QTest::newRow("acute over a letter") << "x\u0301" << true;
    }

    void marksStandOnTheirBase()
    {
        QFETCH(QString, text);
        QFETCH(bool, above);
        QWidget parent;
        const BoundedTextView view(text, std::nullopt, 1000, 5, &parent);
        const QList<Ink> inks = InkOf(view.GlyphRuns());
        QCOMPARE(inks.size(), 2);
        const QRectF base = GlyphsOf(text.left(1), view.font()).first() == inks[0].glyph ? inks[0].rect : inks[1].rect;
        const QRectF mark = base == inks[0].rect ? inks[1].rect : inks[0].rect;
        if (above)
            QVERIFY(mark.bottom() <= base.top() + 1);
        else
            QVERIFY(mark.top() >= base.bottom() - 1);
        QVERIFY2(mark.left() >= base.left() - 1 && mark.right() <= base.right() + 1,
                 qPrintable(QString("mark %1 to %2, base %3 to %4")
                                .arg(mark.left())
                                .arg(mark.right())
                                .arg(base.left())
                                .arg(base.right())));
        const QRectF room(QPointF(0, 0), view.sizeHint());
        QVERIFY(room.contains(mark) && room.contains(base));
    }

    // A run of blanks wraps like any other characters: each line within the width.
    void runOfBlanksWraps()
    {
        QWidget parent;
        const BoundedTextView view("1" + QString(40000, u' ') + "x", std::nullopt, 300, 10, &parent);
        QVERIFY(view.IsCut());
        const QStringList& lines = view.Lines();
        QCOMPARE(lines.size(), 10);
        const QFontMetricsF metrics(view.font());
        for (const QString& line : lines)
            QVERIFY(metrics.horizontalAdvance(line) <= 300 + metrics.horizontalAdvance(' '));
        QVERIFY(view.sizeHint().width() <= 300);
    }

    // Where the view cuts or wraps a text, a character of two UTF-16 units (emoji among them)
    // or shown by a sign is shown whole, once, or not at all, whatever the width and the
    // number of lines.
    void cutTextKeepsCharactersWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("faces") << QString::fromUtf8("😀").repeated(500);
        QTest::newRow("flags") << QString::fromUtf8("🇷🇺").repeated(500);
        QTest::newRow("tag sequences") << QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿").repeated(200);
        QTest::newRow("controls") << QString::fromUtf16(u"1\t\u001B\u0085", 4).repeated(300);
    }

    void cutTextKeepsCharactersWhole()
    {
        QFETCH(QString, text);
        QWidget parent;
        for (int width = 1; width <= 60; ++width)
            for (int lines = 1; lines <= 3; ++lines) {
                const BoundedTextView view(text, std::nullopt, width, lines, &parent);
                QVERIFY(view.IsCut());
                const QString shown = view.Lines().join(u'\n');
                QVERIFY(text.startsWith(QString(shown).remove(u'\n').chopped(1)));
                for (qsizetype i = 0; i < shown.size(); ++i) {
                    const bool whole = shown[i].isHighSurrogate()
                                           ? i + 1 < shown.size() && shown[i + 1].isLowSurrogate()
                                       : shown[i].isLowSurrogate() ? i > 0 && shown[i - 1].isHighSurrogate()
                                                                   : true;
                    QVERIFY2(whole, qPrintable(QString("%1 wide, %2 lines: unit %3").arg(width).arg(lines).arg(i)));
                }
            }
    }
};

} // namespace pairfield

QTEST_MAIN(pairfield::BoundedTextViewTest)
#include "bounded_text_view_test.moc"
