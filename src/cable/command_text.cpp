#include "cable/command_text.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace pairfield {

std::string Format(const QString& pattern, std::initializer_list<std::string_view> arguments)
{
    const std::string text = pattern.toStdString();
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t index = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : arguments.size();
        if (text[i] == '%' && index < arguments.size()) {
            result += arguments.begin()[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void InstallTranslation()
{
    // Beside the program in the build tree; in the installed tree, where Debian keeps an
    // application's data.
    const QString programDirectory = QCoreApplication::applicationDirPath();
    static QTranslator translator;
    for (const QString& directory :
         {programDirectory + "/translations", programDirectory + "/../share/pairfield/translations"}) {
        if (translator.load(QLocale::system(), "pairfield-solve", "_", directory)) {
            QCoreApplication::installTranslator(&translator);
            return;
        }
    }
}

} // namespace pairfield
