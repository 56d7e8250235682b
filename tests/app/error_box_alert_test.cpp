// The error box on the platform's own accessibility bridge, as a screen reader meets it: run
// on X11 (Xvfb) with a session bus, where the bridge is switched on; offscreen, Qt has no
// bridge and passes no accessibility event on.
#include "app/error_message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

namespace pairfield {

namespace {

QList<QObject*> g_alerts;

void RecordAlert(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Alert)
        g_alerts << event->object();
}

} // namespace

class ErrorBoxAlertTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The accessibility bus is started on demand, as a screen reader starts it.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(RecordAlert);
    }

    // Each time it is shown, as QMessageBox is.
    void shownBoxIsAnnouncedAsAnAlert()
    {
        ErrorMessageBox box("pairfield", "'x' is not a valid floating point value.", std::nullopt, nullptr);
        QVERIFY(g_alerts.isEmpty());
        box.show();
        QCOMPARE(g_alerts, QList<QObject*>{&box});
        box.hide();
        box.show();
        QCOMPARE(g_alerts, (QList<QObject*>{&box, &box}));
    }
};

} // namespace pairfield

QTEST_MAIN(pairfield::ErrorBoxAlertTest)
#include "error_box_alert_test.moc"
