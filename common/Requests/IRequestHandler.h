// Sends a request and awaits its response, without knowing the back-end. IRequestHandler<> is the
// handler of named arguments to named results (a dictionary from text to untyped value on both
// sides). A failed request fails the task with RequestException.
#pragma once

#include "system/Any.h"
#include "tasks/Task.h"

#include <map>
#include <string>

namespace Kavo::Requests {

using RequestDictionary = std::map<std::string, sys::Any>;

template <class... Ts> class IRequestHandler;

template <class TRequest, class TResponse>
class IRequestHandler<TRequest, TResponse> : public virtual sys::Object {
public:
    virtual tasks::Task<sys::Held<TResponse>> Handle(const sys::Held<TRequest>& request) = 0;
};

template <> class IRequestHandler<> : public virtual IRequestHandler<RequestDictionary, RequestDictionary> {};

} // namespace Kavo::Requests
