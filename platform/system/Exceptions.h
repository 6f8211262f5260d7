// The exception kinds of the original runtime, each carrying its message exactly.
#pragma once

#include <exception>
#include <string>

namespace sys {

// Provides the root of the exception hierarchy, holding the message that both what() and Message()
// return. The macro below stamps out the derived kinds, each passing its message up to this class
// and naming itself through KindName(). Handlers choose by base class, while KindNameOf gives logs
// a name for whatever std::exception they hold.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = "Exception of type 'System.Exception' was thrown.")
        : message_(std::move(message)) {}
    // The pointer refers to the stored string, so it is valid only while the exception object
    // lives; copy the text to keep it after the handler ends.
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    // The short kind name ("InvalidOperationException"), for logs.
    virtual const char* KindName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// Each kind hands its own message, given or default, to its base, so the base's default text is
// not used. KindName() comes from the class name by stringizing, which keeps the two in step. A
// class derived by hand without an override reports its nearest base's name.
#define SYS_EXCEPTION_KIND(Name, Base, DefaultMessage)                                                       \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        explicit Name(std::string message = DefaultMessage) : Base(std::move(message)) {}                    \
        const char* KindName() const noexcept override { return #Name; }                                     \
    };

// A base must be declared before the kinds that name it. The base also decides which handlers
// match: catching ArgumentException takes ArgumentOutOfRangeException too, but not
// FormatException, which derives directly from SystemException. Moving a kind to another base
// therefore changes existing catch blocks.
SYS_EXCEPTION_KIND(SystemException, Exception, "System error.")
SYS_EXCEPTION_KIND(ArgumentException, SystemException, "Value does not fall within the expected range.")
SYS_EXCEPTION_KIND(ArgumentNullException, ArgumentException, "Value cannot be null.")
SYS_EXCEPTION_KIND(ArgumentOutOfRangeException, ArgumentException,
                   "Specified argument was out of the range of valid values.")
SYS_EXCEPTION_KIND(InvalidOperationException, SystemException,
                   "Operation is not valid due to the current state of the object.")
SYS_EXCEPTION_KIND(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
SYS_EXCEPTION_KIND(InvalidCastException, SystemException, "Specified cast is not valid.")
SYS_EXCEPTION_KIND(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.")
SYS_EXCEPTION_KIND(FormatException, SystemException, "One of the identified items was in an invalid format.")
SYS_EXCEPTION_KIND(NotSupportedException, SystemException, "Specified method is not supported.")
SYS_EXCEPTION_KIND(NotImplementedException, SystemException, "The method or operation is not implemented.")
SYS_EXCEPTION_KIND(NullReferenceException, SystemException,
                   "Object reference not set to an instance of an object.")
SYS_EXCEPTION_KIND(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.")
SYS_EXCEPTION_KIND(ArithmeticException, SystemException, "Overflow or underflow in the arithmetic operation.")
SYS_EXCEPTION_KIND(OverflowException, ArithmeticException, "Arithmetic operation resulted in an overflow.")
SYS_EXCEPTION_KIND(DivideByZeroException, ArithmeticException, "Attempted to divide by zero.")
SYS_EXCEPTION_KIND(TimeoutException, SystemException, "The operation has timed out.")
SYS_EXCEPTION_KIND(OperationCanceledException, SystemException, "The operation was canceled.")
SYS_EXCEPTION_KIND(IOException, SystemException, "I/O error occurred.")
SYS_EXCEPTION_KIND(FileNotFoundException, IOException, "Unable to find the specified file.")
SYS_EXCEPTION_KIND(EndOfStreamException, IOException, "Unable to read beyond the end of the stream.")
SYS_EXCEPTION_KIND(SerializationException, SystemException, "Serialization error.")

#undef SYS_EXCEPTION_KIND

// The kind name of any exception: ours report theirs, others are "Exception".
inline const char* KindNameOf(const std::exception& e) noexcept {
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, as this
    // noexcept function needs. The lookup uses the object's real type, so a caller holding a plain
    // std::exception reference still gets the derived name.
    if (auto* ours = dynamic_cast<const Exception*>(&e)) {
        return ours->KindName();
    }
    return "Exception";
}

} // namespace sys
