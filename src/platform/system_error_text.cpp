#include "platform/system_error_text.h"

#include <cstring>
#include <locale.h>
#include <string.h>

namespace pairfield {

std::string SystemErrorText(int error)
{
    // The messages' language, and the character set they are written in.
    const locale_t user = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", nullptr);
    if (user == nullptr)
        return std::strerror(error);
    const std::string text = strerror_l(error, user);
    freelocale(user);
    return text;
}

} // namespace pairfield
