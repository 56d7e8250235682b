#pragma once

#include <QObject>

class QSocketNotifier;

namespace pairfield {

// Logging off, shutting down (SIGTERM, SIGHUP) and Ctrl+C in a terminal (SIGINT) end the
// application. The first of them ends it cleanly through the event loop, as closing the
// window does: its handler only writes a byte to a pipe that the loop watches, so nothing
// runs at an arbitrary moment and no timer polls. A second one that arrives before the loop
// has read the first (the main thread is busy or stuck) ends the process at once with exit
// code 0: the system keeps nothing that could be lost. No signal is blocked, so every program
// the process starts begins with the default signal mask; a process forked from it that has
// not started its program yet ends by the signal's default action, and leaves the application
// alone.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Before any thread exists: clears the signal mask that the launcher may have passed on
    // and installs the handlers. A signal that the launcher set to be ignored (nohup) stays
    // ignored.
    static void Install();

    explicit TerminationSignals(QObject* parent = nullptr);

private:
    void Receive();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace pairfield
