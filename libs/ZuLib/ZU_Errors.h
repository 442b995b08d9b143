// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The exception types of the system. Every message shown to the user is the what() of one of these.

class EZUError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed internal check: "message (unit, line N)".
class EAssertionFailed : public EZUError {
public:
    EAssertionFailed(std::string message, std::string unit, int line);

    const std::string& Message() const { return FMessage; }
    const std::string& Unit() const { return FUnit; }
    int Line() const { return FLine; }

private:
    std::string FMessage;
    std::string FUnit;
    int FLine;
};

// An index outside a list: "List index out of bounds (%d)".
class EListError : public EZUError {
public:
    explicit EListError(long long index);
};

// A strict conversion that failed: "'%s' is not a valid integer value".
class EConvertError : public EZUError {
public:
    explicit EConvertError(const std::string& text);
};

// A file could not be opened, read or written; carries the platform's description.
class EInOutError : public EZUError {
public:
    using EZUError::EZUError;
};

// A value outside the range an operation can take.
class ERangeError : public EZUError {
public:
    using EZUError::EZUError;
};

// The unit name of a source file: its file name without folder and extension.
constexpr std::string_view ZuUnitName(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const auto dot = path.find('.');
    if (dot != std::string_view::npos)
        path = path.substr(0, dot);
    return path;
}

[[noreturn]] void ZuAssertionFailed(const std::string& message, std::string_view unit, int line);

// The one form of an internal check: raises EAssertionFailed naming this source unit and line.
#define ZU_CHECK(condition, message)                                                                         \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ZuAssertionFailed((message), ZuUnitName(__FILE__), __LINE__);                                    \
    } while (false)

#define ZU_FAIL(message) ZuAssertionFailed((message), ZuUnitName(__FILE__), __LINE__)
