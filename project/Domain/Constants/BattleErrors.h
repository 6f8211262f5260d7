// The battle's out-of-range errors, worded as the original runtime words them.
#pragma once

#include "system/Exceptions.h"

#include <string>

namespace Kavo::Ringfort::Constants {

// An out-of-range error whose parameter text is the given text.
inline sys::ArgumentOutOfRangeException OutOfRange(const std::string& parameter) {
    return sys::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + parameter + "')");
}

// An out-of-range error on a parameter with its actual value.
inline sys::ArgumentOutOfRangeException
OutOfRange(const std::string& parameter, const std::string& actualValue,
           const std::string& message = "Specified argument was out of the range of valid values.") {
    return sys::ArgumentOutOfRangeException(message + " (Parameter '" + parameter + "')\nActual value was " +
                                            actualValue + ".");
}

} // namespace Kavo::Ringfort::Constants

namespace Kavo::Ringfort::Constants {

// The original runtime's error for a search that ran past its iteration limit.
class StackOverflowException : public sys::SystemException {
public:
    explicit StackOverflowException(std::string message = "Operation caused a stack overflow.")
        : sys::SystemException(std::move(message)) {}
    const char* KindName() const noexcept override { return "StackOverflowException"; }
};

} // namespace Kavo::Ringfort::Constants
