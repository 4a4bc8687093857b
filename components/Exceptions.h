#pragma once

#include <stdexcept>
#include <string>

// The exception classes shared by the whole program. std::runtime_error plays the platform's base
// exception; each class carries only its message.

#define KALNO_EXCEPTION(Name, Base)                                         \
    class Name : public Base {                                              \
    public:                                                                 \
        explicit Name(const std::string& message) : Base(message) {}        \
    }

// Root of the program's own exception classes, and the library-loading errors below it.
KALNO_EXCEPTION(ETolvanException, std::runtime_error);
KALNO_EXCEPTION(EDLLError, ETolvanException);
KALNO_EXCEPTION(EDLLLoadLibError, EDLLError);
KALNO_EXCEPTION(EDLLFindFuncErrror, EDLLError);

// An entry (box or table cell) that cannot be evaluated or stored.
KALNO_EXCEPTION(EAssignError, std::runtime_error);

// Floating-point faults, raised explicitly where the hardware would only give infinity or NaN.
KALNO_EXCEPTION(EMathError, std::runtime_error);
KALNO_EXCEPTION(EZeroDivide, EMathError);   // "Floating point division by zero"
KALNO_EXCEPTION(EInvalidOp, EMathError);    // "Invalid floating point operation"
KALNO_EXCEPTION(EOverflow, EMathError);     // "Floating point overflow"
KALNO_EXCEPTION(EDivByZero, std::runtime_error); // integer "Division by zero"

// Reading and conversion errors of files and texts.
KALNO_EXCEPTION(EInOutError, std::runtime_error);
KALNO_EXCEPTION(EConvertError, std::runtime_error);
// An integer conversion whose value lies outside the target's range.
KALNO_EXCEPTION(ERangeError, std::runtime_error);
// Index of a list or table outside its bounds.
KALNO_EXCEPTION(EListError, std::runtime_error);
// A failed check with no class of its own.
KALNO_EXCEPTION(EAssertionFailed, std::runtime_error);

#undef KALNO_EXCEPTION

// A file that could not be written, with the system's error number (0 where the system gave none), so that a
// disk without space can be told from a name that cannot be written.
class EFileWriteError : public EInOutError {
public:
    EFileWriteError(const std::string& message, int error) : EInOutError(message), error_(error) {}
    int Error() const { return error_; }

private:
    int error_;
};

// The error of an index outside its list.
[[noreturn]] inline void ListIndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}
