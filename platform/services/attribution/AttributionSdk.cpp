/*
 * Keeps attribution calls in the order they were made and turns a set failure message into an
 * exception, checked anew at each call or lookup.
 */
#include "services/attribution/AttributionSdk.h"

#include "system/Exceptions.h"

namespace services {

std::vector<std::string> LocalAttributionSdk::Operations() const {
    std::vector<std::string> out;
    for (const auto& call : calls_) {
        out.push_back(call.operation);
    }
    return out;
}

void LocalAttributionSdk::Record(AttributionCall call) {
    // Stored before the failure check, so Operations also lists calls that threw.
    calls_.push_back(std::move(call));
    if (failure) {
        throw sys::InvalidOperationException(*failure);
    }
}

std::string LocalAdvertisingIdProvider::GetAdvertisingId() {
    if (failure) {
        throw sys::InvalidOperationException(*failure);
    }
    return id_;
}

} // namespace services
