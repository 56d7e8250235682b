#pragma once

#include <exception>
#include <string>

namespace pairfield {

// The running application's one place of showing errors: a box with the critical icon, one OK
// button, the application title as caption and the message by the full-stop rule, modal for
// the whole application. The floating-point unit is reset first; nothing else is undone, and
// when the box closes the window that was active is active again with its focus.
void ShowError(std::exception_ptr error);

// The message an error carries; empty for an error that carries none.
std::string MessageOf(std::exception_ptr error);

} // namespace pairfield
