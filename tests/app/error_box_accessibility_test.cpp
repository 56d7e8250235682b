#include "app/bounded_text_view.h"
#include "app/error_message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace pairfield {

class ErrorBoxAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // A screen reader is told of an alert, with its caption and its whole text, even where the
    // box shows it cut.
    void errorBoxForScreenReaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "'<b>12</b>' is not a valid floating point value." << false;
        QTest::newRow("lines") << "Exception E in module m at 00000000.\r\nNo display.\r\n" << false;
        QTest::newRow("cut") << QString("1 ").repeated(100000) << true;
    }

    void errorBoxForScreenReaders()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        ErrorMessageBox box("pairfield", text, std::nullopt, nullptr);
        QCOMPARE(box.findChild<BoundedTextView*>()->IsCut(), cut);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QString("pairfield"));
        QVERIFY(alert->text(QAccessible::Value) == text); // QCOMPARE would print it all
        // The text is one of the alert's children, and reads as the box holds it.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(box.findChild<BoundedTextView*>());
        QVERIFY(alert->indexOfChild(view) >= 0);
        QCOMPARE(view->role(), QAccessible::StaticText);
        QVERIFY(view->text(QAccessible::Name) == text);
        // Its icon is named by what it means.
        QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(box.findChild<QLabel*>("icon"));
        QVERIFY(alert->indexOfChild(icon) >= 0);
        QCOMPARE(icon->text(QAccessible::Name), QString("Ошибка"));
    }
};

} // namespace pairfield

QTEST_MAIN(pairfield::ErrorBoxAccessibilityTest)
#include "error_box_accessibility_test.moc"
