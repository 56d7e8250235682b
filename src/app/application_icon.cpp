#include "app/application_icon.h"

#include <QDirIterator>

QIcon ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/MAINICON"));
    // The larger renderings, whichever sizes the build gave the program; Qt reads each one's size.
    QDirIterator renderings(QStringLiteral(":/icons"));
    while (renderings.hasNext())
        icon.addFile(renderings.next());
    return icon;
}
