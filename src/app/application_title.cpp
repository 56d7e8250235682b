/*
 * Derives a caption from a program path by string work alone, and finds the running program's path
 * through Linux's /proc.
 */
#include "app/application_title.h"

#include <QFileInfo>
#include <QLocale>

namespace pairfield {

QString ApplicationTitle(const QString& programPath)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole string.
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + QLocale::system().toLower(name.mid(1));
}

QString ProgramPath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace pairfield
