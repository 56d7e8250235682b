#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace pairfield {

namespace {

// Whether the signal is pending for the process, from /proc/PID/status.
bool SignalPending(pid_t pid, int signal)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    quint64 pending = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            pending |= line.mid(7).trimmed().toULongLong(nullptr, 16);
    return pending & (quint64(1) << (signal - 1));
}

// The line the shell prints for a program it starts, from /proc/self/status: the signals
// blocked in it.
QByteArray BlockedSignalsOfAChild()
{
    FILE* child = popen("grep SigBlk /proc/self/status", "r");
    char line[128] = {};
    if (child == nullptr || std::fgets(line, sizeof line, child) == nullptr)
        line[0] = 0;
    if (child)
        pclose(child);
    return QByteArray(line).trimmed();
}

// A child process the test forked: killed and reaped however the test ends, so that a failed
// check leaves nothing running.
class ForkedChild {
public:
    explicit ForkedChild(pid_t pid) : pid_(pid) {}
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;
    ~ForkedChild()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    pid_t Pid() const { return pid_; }

    // Its status once it has ended, within a few seconds; it is then reaped.
    std::optional<int> Wait()
    {
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QTest::qWait(10)) {
            int status = 0;
            const pid_t ended = waitpid(pid_, &status, WNOHANG);
            if (ended < 0)
                return std::nullopt;
            if (ended == pid_) {
                pid_ = 0;
                return status;
            }
        }
        return std::nullopt;
    }

private:
    pid_t pid_;
};

// The test framework's handlers of the termination signals, which replace the application's
// while the tests run, put back however a test ends.
class FrameworkSignalHandlers {
public:
    FrameworkSignalHandlers()
    {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], nullptr, &saved_[i]);
    }
    FrameworkSignalHandlers(const FrameworkSignalHandlers&) = delete;
    FrameworkSignalHandlers& operator=(const FrameworkSignalHandlers&) = delete;
    ~FrameworkSignalHandlers()
    {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &saved_[i], nullptr);
    }

private:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction saved_[std::size(kSignals)] = {};
};

} // namespace

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    // The first signal ends the application through the event loop (tests/e2e); a second one
    // while the first waits for a busy main thread ends the process at once, with exit code 0.
    void secondSignalEndsABusyProcess()
    {
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            alarm(20);                     // however the test goes, the child does not spin on
            TerminationSignals::Install(); // a pipe of its own, which nothing reads
            const char byte = 0;
            [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
            for (volatile bool busy = true; busy;) {
            }
        }
        ForkedChild child(pid);
        close(ready[1]);
        char byte;
        const ssize_t got = read(ready[0], &byte, 1);
        close(ready[0]);
        QCOMPARE(got, ssize_t(1));
        QCOMPARE(kill(child.Pid(), SIGTERM), 0);
        // Signals of one kind do not queue: the second is sent once the first was taken.
        QTRY_VERIFY(!SignalPending(child.Pid(), SIGTERM));
        QTest::qWait(50);
        int status = 0;
        QCOMPARE(waitpid(child.Pid(), &status, WNOHANG), pid_t(0)); // the first waits for the loop
        QCOMPARE(kill(child.Pid(), SIGTERM), 0);
        const std::optional<int> ended = child.Wait();
        QVERIFY(ended.has_value());
        QVERIFY(WIFEXITED(*ended));
        QCOMPARE(WEXITSTATUS(*ended), 0);
    }

    // A process forked and not (yet) running another program, such as a library's helper,
    // has the application's handlers too: a signal ends it by the signal's default action,
    // and does not reach the application through the pipe it shares with it.
    void forkedChildEndsByTheSignalAlone()
    {
        const FrameworkSignalHandlers framework;
        TerminationSignals::Install();
        const TerminationSignals application;
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            alarm(20);
            for (volatile bool busy = true; busy;) {
            }
        }
        ForkedChild child(pid);
        QCOMPARE(kill(child.Pid(), SIGTERM), 0);
        const std::optional<int> ended = child.Wait();
        // The application's loop is not told to end.
        QEventLoop loop;
        QTimer::singleShot(200, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 1);
        QVERIFY(ended.has_value());
        QVERIFY(WIFSIGNALED(*ended));
        QCOMPARE(WTERMSIG(*ended), SIGTERM);
    }

    void childrenStartWithNoSignalBlocked()
    {
        const FrameworkSignalHandlers framework;
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr); // as a launcher may pass it on
        TerminationSignals::Install();
        QCOMPARE(BlockedSignalsOfAChild(), QByteArray("SigBlk:\t0000000000000000"));
    }
};

} // namespace pairfield

QTEST_GUILESS_MAIN(pairfield::TerminationSignalsTest)
#include "termination_signals_test.moc"
