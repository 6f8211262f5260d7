/*
 * Turns one request dictionary into one call of a named cloud function, and its answer into a new
 * dictionary. Handle prepares the call from the members, then hands everything by value to the
 * static coroutine Call, which touches no member while it waits.
 */
#include "Firebase/FirebaseFunctionsRequestHandler.h"

#include "Requests/RequestException.h"
#include "engine/Application.h"

namespace Kavo::Firebase {

FirebaseFunctionsRequestHandler::FirebaseFunctionsRequestHandler(
    std::string functionName, sys::Ref<services::ICloudFunctions> functions)
    : functionName_(std::move(functionName)), functions_(std::move(functions)) {
    if (!functions_) {
        throw sys::ArgumentNullException("functions");
    }
}

tasks::Task<Requests::RequestDictionary>
FirebaseFunctionsRequestHandler::Handle(const Requests::RequestDictionary& requestData) {
    auto function = functions_->GetHttpsCallable(functionName_);
    // The coroutine gets its own copy, so the caller's dictionary may change or go away during the
    // call.
    Requests::RequestDictionary data = requestData;
    data["clientVersion"] = sys::Any(engine::Application::Version());
    return Call(std::move(function), std::move(data));
}

tasks::Task<Requests::RequestDictionary>
FirebaseFunctionsRequestHandler::Call(sys::Ref<services::IHttpsCallable> function,
                                      Requests::RequestDictionary requestData) {
    std::string failure;
    std::exception_ptr cause;
    services::CallableData answer;
    // Only a FunctionsException is translated, with the original kept as the cause; other
    // exceptions leave the task as they are.
    try {
        answer = co_await function->CallAsync(std::move(requestData));
    } catch (const services::FunctionsException& e) {
        failure = e.Message();
        cause = std::current_exception();
    }
    if (cause) {
        throw Requests::RequestException("Handle Request Error: " + failure, cause);
    }
    // Keys are already their text form here.
    Requests::RequestDictionary response;
    for (auto& [key, value] : answer) {
        response.emplace(key, std::move(value));
    }
    co_return response;
}

} // namespace Kavo::Firebase
