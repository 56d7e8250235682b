#include "app/termination_signals.h"

#include "ui/error_boundary.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace pairfield {

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, read by the event loop.
int g_pipe[2] = {-1, -1};
// Set by the first signal; lock-free, so the handler may test and set it.
std::atomic_flag g_signalled = ATOMIC_FLAG_INIT;
// The process that installed the handlers, set before they are installed.
pid_t g_application = 0;

// Async-signal-safe: it may run on any thread, at any moment.
void OnTerminationSignal(int signal)
{
    // A process forked from the application that runs no other program yet (a library's
    // helper) has the handlers too, but neither the pipe nor the application are its own:
    // it ends as the signal ends any process, and the application goes on.
    if (getpid() != g_application) {
        struct sigaction defaultAction = {};
        defaultAction.sa_handler = SIG_DFL;
        sigemptyset(&defaultAction.sa_mask);
        sigaction(signal, &defaultAction, nullptr);
        raise(signal); // delivered as the handler returns
        return;
    }
    if (g_signalled.test_and_set())
        _exit(0);
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void TerminationSignals::Install()
{
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
    if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // the signals then end the process by their default action
    g_application = getpid();
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kTerminationSignals) {
        struct sigaction previous = {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (g_pipe[0] < 0)
        return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { AtQtBoundary([this] { Receive(); }); });
}

void TerminationSignals::Receive()
{
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::exit(0);
}

} // namespace pairfield
