#include "ui/error_boundary.h"

#include <cstdio>

namespace pairfield {

namespace {

ErrorReporter g_reporter = nullptr;

// Used only when no reporter is installed, or the reporter itself fails: the error must not
// pass in silence.
void WriteToStandardError(std::exception_ptr error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unknown error\n");
    }
}

} // namespace

void SetErrorReporter(ErrorReporter reporter)
{
    g_reporter = reporter;
}

void ReportError(std::exception_ptr error) noexcept
{
    if (g_reporter == nullptr) {
        WriteToStandardError(error);
        return;
    }
    try {
        g_reporter(error);
    } catch (...) {
        WriteToStandardError(error);
        WriteToStandardError(std::current_exception());
    }
}

} // namespace pairfield
