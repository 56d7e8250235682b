#include "app/bounded_text_view.h"

#include <QApplication>
#include <QTest>

namespace pairfield {

class BoundedTextViewTest : public QObject {
    Q_OBJECT

private slots:
    // Where the view cuts a text, a character of two UTF-16 units (emoji among them) is shown
    // whole or not at all, whatever the width and the number of lines.
    void cutTextKeepsCharactersWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("faces") << QString::fromUtf8("😀").repeated(500);
        QTest::newRow("flags") << QString::fromUtf8("🇷🇺").repeated(500);
        QTest::newRow("tag sequences") << QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿").repeated(200);
    }

    void cutTextKeepsCharactersWhole()
    {
        QFETCH(QString, text);
        QWidget parent;
        for (int width = 1; width <= 60; ++width)
            for (int lines = 1; lines <= 3; ++lines) {
                const BoundedTextView view(text, width, lines, &parent);
                QVERIFY(view.IsCut());
                const QString shown = view.ShownText();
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
