#include "error_box_inspection.h"

#include "app/bounded_text_view.h"
#include "app/error_message_box.h"
#include "app/error_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QTest>

namespace pairfield {

class ErrorMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever a field holds is quoted as plain text: never rendered, never followed to a
    // file, never allowed to push the box beyond the screen or its button out of view.
    void showsTheTextAsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("tags") << "<b>12</b>" << false;
        QTest::newRow("entities") << "&lt;1&gt; &amp; &#1040; &nbsp;" << false;
        QTest::newRow("nested markup") << QString("<table><tr><td>").repeated(40) + "1" << false;
        QTest::newRow("file reference") << "<img src=\"/etc/hostname\"><a href=\"file:///etc\">x</a>" << false;
        QTest::newRow("long line without a blank") << QString(3000, u'x') << false;
        QTest::newRow("long line of words") << QString("12,5 ").repeated(600) << false;
        QTest::newRow("a megabyte") << QString("<i>1").repeated(256 * 1024) << true;
        QTest::newRow("a run of 40 000 blanks") << "1" + QString(40000, u' ') + "x" << true;
    }

    void showsTheTextAsPlainText()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        const QString held = "'" + text + "' is not a valid floating point value.";
        ErrorMessageBox box("pairfield", held, std::nullopt, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.Text() == held); // QCOMPARE would print a megabyte
        // No label is handed the text, so nothing can guess it is rich text.
        for (const QLabel* label : box.findChildren<QLabel*>())
            QVERIFY(label->text().isEmpty());
        const auto* view = box.findChild<BoundedTextView*>();
        QCOMPARE(view->IsCut(), cut);
        QString shown = view->Lines().join(u'\n');
        // Every line shows whole.
        const QStringList lines = shown.split('\n');
        QVERIFY(view->height() >= int(lines.size() * QFontMetricsF(view->font()).lineSpacing()));
        for (QString line : lines) {
            while (line.endsWith(' '))
                line.chop(1); // a blank where a line wraps takes no room
            QVERIFY(QFontMetricsF(view->font()).horizontalAdvance(line) <= view->width() + 1);
        }
        if (cut) {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            shown.chop(1);
            QVERIFY(held.startsWith(shown.remove('\n')));
        } else {
            QVERIFY(shown.remove('\n') == held); // long lines wrapped, nothing left out
        }
        // Within the screen, the button in view.
        const QRect area = box.screen()->availableGeometry();
        QVERIFY2(area.contains(box.frameGeometry()), qPrintable(QString("%1x%2").arg(box.width()).arg(box.height())));
        QVERIFY(view->geometry().right() < box.width() && view->geometry().bottom() < box.height());
        auto* ok = box.findChild<QPushButton*>();
        QVERIFY(ok->isVisible());
        QVERIFY(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size())));
        // Copied whole, as the box holds it.
        QVERIFY(CopiedBy(box, Qt::Key_C) == held);
        QVERIFY(CopiedBy(box, Qt::Key_Insert) == held);
    }

    // A long quote is shown shortened in its middle, so that the box shows its start, its end
    // and the words after it, on a screen of any size; it is still copied whole.
    void showsALongQuoteShortened()
    {
        const QString digits = QString("1234567890").repeated(500).chopped(1);
        const QString held = "'" + digits + "' is not a valid floating point value.";
        ErrorMessageBox box("pairfield", held, QuotedSpan{1, digits.size()}, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto* view = box.findChild<BoundedTextView*>();
        QVERIFY(!view->IsCut());
        const QString shown = view->Lines().join(QString());
        QVERIFY2(shown.startsWith("'1234567890"), qPrintable(shown));
        QVERIFY2(shown.contains(QString(QChar(0x2026)) + "[4999\u00A0characters]"), qPrintable(shown));
        QVERIFY2(shown.endsWith("789' is not a valid floating point value."), qPrintable(shown));
        QVERIFY(CopiedBy(box, Qt::Key_C) == held);
    }

    // The box offers only to be closed, as a desktop's message box does, and a window manager
    // that minimises it all the same sees it come back at once.
    void offersOnlyClose()
    {
        ErrorMessageBox box("pairfield", "x", std::nullopt, nullptr);
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        box.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!box.isMinimized());
        QVERIFY(box.isVisible());
    }

    // The last-chance box is the same box: its text's line breaks break its lines, and the
    // text is copied with them.
    void lastChanceBox()
    {
        const QString text = QString::fromStdString(
            LastChanceText("EOutOfResources", "pairfield", 0x1A2B, "<b>No</b>"));
        ErrorMessageBox box("Application Error", text, std::nullopt, nullptr);
        QCOMPARE(box.windowTitle(), QString("Application Error"));
        QCOMPARE(box.parentWidget(), nullptr);
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        QVERIFY(HasCriticalIcon(box));
        QCOMPARE(box.findChildren<QAbstractButton*>().size(), 1);
        QCOMPARE(box.findChild<BoundedTextView*>()->Lines(),
                 QStringList({"Exception EOutOfResources in module pairfield at 00001A2B.", "<b>No</b>."}));
        QCOMPARE(CopiedBy(box, Qt::Key_C),
                 QString("Exception EOutOfResources in module pairfield at 00001A2B.\r\n<b>No</b>.\r\n"));
    }
};

} // namespace pairfield

QTEST_MAIN(pairfield::ErrorMessageBoxTest)
#include "error_message_box_test.moc"
