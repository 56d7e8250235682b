#pragma once

#include <QString>

namespace pairfield {

// The application's title from the running program file's full path: the directory dropped
// (everything up to the last "/"), the rest cut at its first ".", and every character but the
// first lower-cased by the rules of the user's locale. "/opt/ПОЛЕ.EXE" gives "Поле".
QString ApplicationTitle(const QString& programPath);

// The full path of the running program file.
QString ProgramPath();

} // namespace pairfield
