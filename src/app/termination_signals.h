#pragma once

#include <QObject>

class QSocketNotifier;

// Logging off, shutting down (SIGTERM, SIGHUP) and Ctrl+C in a terminal (SIGINT) end the
// event loop at once, as closing the window does. The signals are blocked and read from a
// signalfd that the event loop watches, so no handler runs at an arbitrary moment and no
// timer polls.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Before any thread exists, so that every thread Qt starts inherits the blocked signals.
    static void Block();

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void Receive();

    int descriptor_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
