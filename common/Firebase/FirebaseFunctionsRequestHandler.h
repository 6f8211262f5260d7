// Sends a request dictionary to one named callable function of the cloud back-end, tagged with the
// client's version, and answers the function's dictionary.
#pragma once

#include "Requests/IRequestHandler.h"
#include "services/cloud/CloudFunctions.h"

#include <string>

namespace Kavo::Firebase {

class FirebaseFunctionsRequestHandler final : public Requests::IRequestHandler<> {
public:
    FirebaseFunctionsRequestHandler(std::string functionName, sys::Ref<services::ICloudFunctions> functions);

    // "clientVersion" is the application's version, replacing a caller's entry. A functions error
    // fails the task with RequestException("Handle Request Error: " + its message).
    tasks::Task<Requests::RequestDictionary> Handle(const Requests::RequestDictionary& requestData) override;

private:
    static tasks::Task<Requests::RequestDictionary> Call(sys::Ref<services::IHttpsCallable> function,
                                                         Requests::RequestDictionary requestData);

    std::string functionName_;
    sys::Ref<services::ICloudFunctions> functions_;
};

} // namespace Kavo::Firebase
