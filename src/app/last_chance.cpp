/*
 * Turns an error nobody caught, or a fatal Qt message, into one final report and ends the process.
 * Both routes, the terminate handler and the Qt message handler, lead to EndAtLastChance, which
 * names the error's class and module, composes the text, and shows it in a box or writes it to
 * stderr. Other Qt messages pass on to the handler that was installed before.
 */
#include "app/last_chance.h"

#include "app/error_box.h"
#include "app/error_message_box.h"
#include "app/error_text.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <string>

namespace pairfield {

namespace {

// Stays false until SetLastChanceCanShowBox changes it, so earlier failures are reported on
// stderr.
bool g_canShowBox = false;
QtMessageHandler g_qtHandler = nullptr;

// The error's class as the source names it, without its namespace.
std::string ClassNameOf(std::exception_ptr error)
{
    // The error is rethrown only to make it the current exception, since the runtime reports the
    // type of the one being handled. That works for thrown types outside std::exception too. The
    // error must not be null, which the caller checks.
    const std::type_info* type = nullptr;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        type = abi::__cxa_current_exception_type();
    }
    if (type == nullptr)
        return "Exception";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type->name();
    // The demangler allocates its result with malloc, so it is released with free once copied;
    // free accepts null when demangling failed.
    std::free(demangled);
    const std::size_t scope = name.rfind("::");
    // "pairfield::EConvertError" gives "EConvertError"; a name without "::" is returned whole.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Where the uncaught error was thrown: the frame that called __cxa_throw, which is still on
// the stack, since an error that no one catches is not unwound.
const void* ThrowSite()
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    for (int i = 0; i + 1 < count; ++i) {
        Dl_info info;
        // Frames run from the innermost outwards, so the one after __cxa_throw is its caller. A
        // return address points past the call, and one byte less keeps the lookup within the
        // calling code.
        if (dladdr(frames[i], &info) && info.dli_sname && std::strcmp(info.dli_sname, "__cxa_throw") == 0)
            return static_cast<const char*>(frames[i + 1]) - 1; // inside the call, not after it
    }
    return nullptr;
}

void OnTerminate()
{
    EndAtLastChance(std::current_exception(), ThrowSite());
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // EndAtLastChance does not return, so a fatal message never reaches the earlier handler. It
    // has no throw site, hence the null address.
    if (type == QtFatalMsg)
        EndAtLastChance(std::make_exception_ptr(EOutOfResources(message.toStdString())), nullptr);
    if (g_qtHandler)
        g_qtHandler(type, context, message);
}

} // namespace

void InstallLastChanceHandler()
{
    std::set_terminate(OnTerminate);
    g_qtHandler = qInstallMessageHandler(OnQtMessage);
}

void SetLastChanceCanShowBox(bool canShow)
{
    g_canShowBox = canShow;
}

void EndAtLastChance(std::exception_ptr error, const void* address) noexcept
{
    ResetFloatingPoint();
    // Without a known address (a fatal error reported by Qt) the program file and offset 0.
    std::string module;
    unsigned long long offset = 0;
    Dl_info info;
    if (address && dladdr(address, &info) && info.dli_fname) {
        module = BaseName(info.dli_fname);
        // Counted from where the module is loaded, the offset stays the same between runs even
        // when the load address changes.
        offset = static_cast<unsigned long long>(static_cast<const char*>(address) -
                                                 static_cast<const char*>(info.dli_fbase));
    }
    if (module.empty())
        module = program_invocation_short_name;
    const std::string text = LastChanceText(error ? ClassNameOf(error) : "Exception", module, offset,
                                            error ? MessageOf(error) : std::string());
    // A widget cannot exist without a QApplication, so the flag alone is not enough.
    if (g_canShowBox && qApp != nullptr) {
        ErrorMessageBox box(QStringLiteral("Application Error"), QString::fromStdString(text), std::nullopt, nullptr);
        box.exec();
    } else {
        std::fputs(text.c_str(), stderr);
    }
    std::fflush(stderr);
    // Ends with status 1 without running static destructors or atexit handlers, which could fail
    // again in a broken state.
    std::_Exit(1);
}

} // namespace pairfield
