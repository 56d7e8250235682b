// pairfield-solve: the exact field of a screened symmetric pair beside the window's model.
#include "cli/bad_input.h"
#include "cli/command_line.h"
#include "cli/csv_batch.h"
#include "cli/field_map.h"
#include "cli/number_texts.h"
#include "cli/table_report.h"
#include "exact/exact_error.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace pairfield {

namespace {

constexpr int kDone = 0;
constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

int Table(const CommandLine& line)
{
    const std::string separator = SeparatorOf(line.numbers.data(), line.numbers.size());
    const WindowResult window = RecalculateAsTheWindow(line.numbers, separator);
    // The window's result stands even where the exact solution then refuses the geometry.
    std::cout << FormatWindowPart(line.numbers, window) << std::flush;
    const ExactShieldedPair exact(GeometryOf(window.input));
    std::cout << FormatExactPart(window, exact, separator);
    return kDone;
}

int Csv(const CommandLine& line)
{
    std::ifstream file;
    if (!line.file.empty()) {
        errno = 0;
        file.open(line.file, std::ios::binary);
        if (file && std::filesystem::is_directory(line.file))
            errno = EISDIR;
        else if (file)
            file.peek(); // a file that opens may still refuse to be read
        if (!file || file.bad() || errno == EISDIR)
            throw BadInput("cannot read '" + line.file + "': " + std::strerror(errno ? errno : EIO));
        file.clear();
    }
    std::istream& in = line.file.empty() ? std::cin : file;
    CsvBatch batch(in, std::cout, isatty(STDERR_FILENO) ? &std::cerr : nullptr);
    return batch.Run() ? kDone : kBadInput;
}

int Map(const CommandLine& line)
{
    const std::string separator = SeparatorOf(line.numbers.data(), line.numbers.size());
    const WindowResult window = RecalculateAsTheWindow(line.numbers, separator);
    const ExactShieldedPair exact(GeometryOf(window.input));

    // Drawn without any display, whatever the environment says: the offscreen platform
    // brings the fonts, and nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char name[] = "pairfield-solve";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    WritePng(DrawFieldMap(line.numbers, window, exact), line.file);
    return kDone;
}

int Report(const std::string& message, int code)
{
    std::cerr << "pairfield-solve: " << message << "\n";
    return code;
}

int Perform(const CommandLine& line)
{
    switch (line.action) {
    case Action::Help: std::cout << UsageText(); return kDone;
    case Action::Version: std::cout << "pairfield-solve " PAIRFIELD_VERSION "\n"; return kDone;
    case Action::Table: return Table(line);
    case Action::Csv: return Csv(line);
    case Action::Map: return Map(line);
    }
    return kBadUsage;
}

} // namespace

int RunCommand(int argc, char* argv[])
{
    ResetFloatingPoint();
    std::ios::sync_with_stdio(false);
    try {
        const int code = Perform(ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
        // Results that did not reach their reader are no results.
        std::cout.flush();
        if (!std::cout)
            throw BadInput("cannot write to standard output");
        return code;
    } catch (const UsageError& error) {
        Report(error.what(), kBadUsage);
        std::cerr << "Try 'pairfield-solve --help'.\n";
        return kBadUsage;
    } catch (const Exception& windowError) {
        return Report(windowError.Message(), kBadInput);
    } catch (const ExactError& exactError) {
        return Report(exactError.what(), kBadInput);
    } catch (const BadInput& badInput) {
        return Report(badInput.what(), kBadInput);
    }
}

} // namespace pairfield

int main(int argc, char* argv[])
{
    return pairfield::RunCommand(argc, argv);
}
