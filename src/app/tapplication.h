#pragma once

#include "app/termination_signals.h"

#include <QApplication>
#include <QTranslator>

#include <memory>

namespace pairfield {

class TForm1;

// The application object. Constructing it is the start-up that precedes the program's own
// steps, in this order: the floating-point reset and modes; the error machinery (the error
// box, the last-chance handler); the regional settings; then the Qt application with its
// title, icon and Qt's own texts in the user's language.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // The program's own steps.
    void Initialize();
    void CreateForm(TForm1*& form);
    void Run();
    int ExitCode() const { return exitCode_; }

private:
    // What must be in place before the Qt application exists.
    struct EarlyStartUp {
        EarlyStartUp();
    };

    // Re-reads the regional settings when told that the locale changed.
    class QtApplication : public QApplication {
    public:
        using QApplication::QApplication;

    protected:
        bool event(QEvent* event) override;
    };

    EarlyStartUp earlyStartUp_;
    QtApplication qt_;
    QTranslator qtTexts_;
    TerminationSignals terminationSignals_;
    std::unique_ptr<TForm1> form_;
    int exitCode_ = 0;
};

} // namespace pairfield
