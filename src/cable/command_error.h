#pragma once

#include <exception>
#include <string>

namespace pairfield {

// How the command ends: 0 when everything asked for was done, 1 when some input could not be
// solved, read or written, 2 when the command line asks for nothing it does.
enum class ExitStatus { Done = 0, Failed = 1, BadUsage = 2 };

// Why the command cannot go on, in the user's language, and how it then ends. Every failure
// that stops the command is one of these by the time it leaves its part of the command; the
// errors of the window's model and of the exact solution are kept with the results they
// concern instead, and never stop the command.
class CommandError : public std::exception {
public:
    CommandError(ExitStatus status, std::string message) : status_(status), message_(std::move(message)) {}

    static CommandError Usage(const std::string& message) { return {ExitStatus::BadUsage, message}; }
    static CommandError Failure(const std::string& message) { return {ExitStatus::Failed, message}; }

    ExitStatus Status() const { return status_; }
    // The message as UTF-8; it may hold any bytes the user typed, NUL included.
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ExitStatus status_;
    std::string message_;
};

} // namespace pairfield
