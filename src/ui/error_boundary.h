#pragma once

#include <exception>
#include <utility>

namespace pairfield {

// Qt cannot carry an exception through its own frames. Every place where Qt calls our code
// (a slot, an event override, an event filter) runs its work through AtQtBoundary, which
// catches whatever leaves it and hands it to the application's one error reporter.

using ErrorReporter = void (*)(std::exception_ptr error);

// Installed by the application at start-up; the window tests install their own.
void SetErrorReporter(ErrorReporter reporter);

// Hands the error to the reporter; never throws.
void ReportError(std::exception_ptr error) noexcept;

template <typename Work>
void AtQtBoundary(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

} // namespace pairfield
