#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace pairfield {

// The error family. Every failure in the calculator is one of these objects; its class
// decides the message, and the message is what the user is shown.

class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    // The message as UTF-8; it may hold any bytes the user typed, NUL included.
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number. The whole text, blanks included, is quoted as it stands.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view invalidText);

    // The quoted text, where the message holds it.
    std::string_view InvalidText() const noexcept { return std::string_view(Message()).substr(1, invalidLength_); }

private:
    std::size_t invalidLength_;
};

// The window system could not give the application what it needs, such as a display.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// The errors that the processor signals.
class EExternal : public Exception {
protected:
    using Exception::Exception;
};

// The floating-point errors.
class EMathError : public EExternal {
protected:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

} // namespace pairfield
