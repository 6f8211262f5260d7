// An analytics service that records every call, for tests of the features that report events.
// It can be made to fail after recording, to test that a failing back-end is contained.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "system/Exceptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct RecordedAnalyticsCall {
    // The operation's name ("LogEvent", "LogChangeEvents", "SetEnabled", ...).
    std::string operation;
    // The event name; the user id, product id, ad network, or "True"/"False" for the others.
    std::string name;
    Kavo::Analytics::AnalyticsParameters parameters;
};

class RecordingAnalyticsService final : public Kavo::Analytics::IAnalyticsService {
public:
    using Parameters = Kavo::Analytics::AnalyticsParameters;

    std::vector<RecordedAnalyticsCall> calls;
    // Set: every call throws InvalidOperationException with it, once recorded.
    std::optional<std::string> failure;
    // Runs on every call once recorded (before the failure), e.g. to note the order of back-ends.
    std::function<void(const RecordedAnalyticsCall&)> onCall;

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            out.push_back(c.name);
        }
        return out;
    }

    void LogEvent(const std::string& name) override { Record("LogEvent", name, {}); }
    void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) override {
        Record("LogEvent", name, One(parameterName, sys::Any(value)));
    }
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override {
        Record("LogEvent", name, One(parameterName, sys::Any(value)));
    }
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override {
        Record("LogEvent", name, One(parameterName, sys::Any(value)));
    }
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& value) override {
        Record("LogEvent", name, One(parameterName, sys::Any(value)));
    }
    void LogEvent(const std::string& name, const Parameters& attributes) override {
        Record("LogEvent", name, attributes);
    }
    sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) override {
        return observable->Subscribe([this, name, parameterName](const std::int32_t& value) {
            Record("LogChangeEvents", name, One(parameterName, sys::Any(value)));
        });
    }
    void SetEnabled(const std::string& userId) override { Record("SetEnabled", userId, {}); }
    void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product, const Parameters& attributes,
                                 bool) override {
        Record("LogPurchaseSuccessEvent", product ? product->Definition().id : "", attributes);
    }
    void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product, const Parameters& attributes,
                                bool) override {
        Record("LogPurchaseFailedEvent", product ? product->Definition().id : "", attributes);
    }
    void LogAdRevenuePaid(const std::string& adNetwork, const std::string&, const std::string&, double,
                          const std::optional<Parameters>& additionalParameters) override {
        Record("LogAdRevenuePaid", adNetwork, additionalParameters.value_or(Parameters{}));
    }
    void LogRateAppEvent(bool isSucess) override {
        Record("LogRateAppEvent", isSucess ? "True" : "False", {});
    }

private:
    static Parameters One(const std::string& name, sys::Any value) {
        Parameters p;
        p.insert(name, std::move(value));
        return p;
    }
    void Record(std::string operation, std::string name, Parameters parameters) {
        calls.push_back({std::move(operation), std::move(name), std::move(parameters)});
        if (onCall) {
            onCall(calls.back());
        }
        if (failure) {
            throw sys::InvalidOperationException(*failure);
        }
    }
};

} // namespace testsupport
