#pragma once

#include <string>
#include <string_view>

namespace pairfield {

// The text of the running application's error box: the message, with a "." appended when its
// last character's code is above 46, the code of "." (a letter, Cyrillic included, or a
// digit gains one; a blank, a control character or one of "!" to "." does not). An empty
// message stays empty. UTF-8: every byte of a multi-byte character is above 46, so the last
// byte decides.
std::string ErrorBoxText(std::string_view message);

// The text of the last-chance box: "Exception %s in module %s at %p.\r\n%s%s\r\n" with the
// class name, the module's file name, the offset in eight upper-case hexadecimal digits, the
// message, and a "." unless the message is empty or already ends with one.
std::string LastChanceText(std::string_view className, std::string_view module, unsigned long long offset,
                           std::string_view message);

} // namespace pairfield
