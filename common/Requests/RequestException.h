// The failure of a request; callers tell it from other errors by its type.
#pragma once

#include "system/Exceptions.h"

#include <exception>
#include <string>

namespace Kavo::Requests {

class RequestException : public sys::Exception {
public:
    RequestException() : sys::Exception("Exception of type 'Kavo.Requests.RequestException' was thrown.") {}
    explicit RequestException(std::string message) : sys::Exception(std::move(message)) {}
    RequestException(std::string message, std::exception_ptr innerException)
        : sys::Exception(std::move(message)), innerException_(std::move(innerException)) {}

    // The error that caused this one; null when none.
    std::exception_ptr InnerException() const { return innerException_; }
    const char* KindName() const noexcept override { return "RequestException"; }

private:
    std::exception_ptr innerException_;
};

} // namespace Kavo::Requests
