/*
 * Gathers pictures of several sizes into one QIcon, from which Qt picks by requested size.
 */
#include "app/application_icon.h"

namespace pairfield {

QIcon ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/MAINICON"));
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/pairfield-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace pairfield
