#pragma once

#include <exception>

namespace pairfield {

// The last-chance handler for errors that nothing else catches: those outside the event loop
// (start-up, creating or first showing the window) and Qt's fatal errors, such as a display
// that cannot be opened. It shows the box "Application Error" with the error's class, module,
// address and message, or writes the same text to standard error when no box can be shown,
// and ends the process with exit code 1: never an abort or a core dump.
void InstallLastChanceHandler();

// Whether the application object is up, so that a box can be shown.
void SetLastChanceCanShowBox(bool canShow);

[[noreturn]] void EndAtLastChance(std::exception_ptr error, const void* address) noexcept;

} // namespace pairfield
