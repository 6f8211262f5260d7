// The cloud back-end's callable functions: a function reached by name takes a dictionary and
// answers a dictionary, or fails with a functions error. LocalCloudFunctions stands in for it:
// handlers registered by name, each call recorded and answered after a scriptable number of frames.
#pragma once

#include "system/Any.h"
#include "system/Exceptions.h"
#include "system/Object.h"
#include "tasks/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

using CallableData = std::map<std::string, sys::Any>;

class FunctionsException : public sys::Exception {
public:
    using sys::Exception::Exception;
    const char* KindName() const noexcept override { return "FunctionsException"; }
};

class IHttpsCallable : public virtual sys::Object {
public:
    virtual tasks::Task<CallableData> CallAsync(CallableData data) = 0;
};

class ICloudFunctions : public virtual sys::Object {
public:
    virtual sys::Ref<IHttpsCallable> GetHttpsCallable(const std::string& name) = 0;
};

class LocalCloudFunctions final : public ICloudFunctions {
public:
    // Answers a call's data; a FunctionsException it throws is the call's error.
    using Handler = std::function<CallableData(const CallableData&)>;
    struct Call {
        std::string name;
        CallableData data;
    };

    LocalCloudFunctions();

    // A call of an unregistered name fails with FunctionsException("NOT_FOUND").
    sys::Ref<IHttpsCallable> GetHttpsCallable(const std::string& name) override;

    void Register(const std::string& name, Handler handler);
    // Frames between a call and its answer (1 by default; 0 answers at once).
    void SetDelayFrames(std::int32_t frames);
    const std::vector<Call>& Calls() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace services
