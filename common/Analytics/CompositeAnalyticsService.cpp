/*
 * Fans each analytics call out to a list of back-ends while keeping their failures away from the
 * caller. Calls that carry an event name check it first, outside the guard, so a bad name reaches
 * the caller as an exception before a back-end has seen the event. The forwarding then goes
 * through ForEach, which wraps each back-end's call in Guarded. Change events need a second guard
 * around the observable, because their values arrive long after ForEach has returned.
 */
#include "Analytics/CompositeAnalyticsService.h"

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <string_view>

namespace Kavo::Analytics {

namespace {

// Used as a set of single characters, not as a sequence to look for.
constexpr std::string_view IllegalCharacters = " $/[]-";

// Analytics must never break the game: a back-end's failure is logged where it happens.
template <class F> void Guarded(F&& call) {
    // The std::exception handler comes first so that the exception's details are logged; the
    // catch-all takes other thrown types, which carry no common message.
    try {
        call();
    } catch (const std::exception& e) {
        sys::Log::Exception(e);
    } catch (...) {
        sys::Log::Error("An analytics back-end failed with an unknown error");
    }
}

// Builds a new observable that subscribes to the source once per subscriber. The guard sits around
// each delivery, so an observer that throws on one value is logged and can still get the next. The
// lambdas hold the observer by value because they run after this function has returned.
sys::Ref<rx::IObservable<std::int32_t>> GuardedValues(const sys::Ref<rx::IObservable<std::int32_t>>& source) {
    return rx::Create<std::int32_t>([source](const sys::Ref<rx::IObserver<std::int32_t>>& observer) {
        return source->Subscribe(
            [observer](const std::int32_t& value) { Guarded([&] { observer->OnNext(value); }); },
            [observer](std::exception_ptr error) { Guarded([&] { observer->OnError(error); }); },
            [observer] { Guarded([&] { observer->OnCompleted(); }); });
    });
}

} // namespace

// Null entries are accepted and kept in the list; ForEach passes over them.
CompositeAnalyticsService::CompositeAnalyticsService(std::vector<sys::Ref<IAnalyticsService>> services)
    : services_(std::move(services)) {}

// One listed character anywhere is enough: "level-up" is refused for its "-", while "level_up"
// passes. An empty name passes too. Only names are checked, so a text parameter value may hold
// these characters.
void CompositeAnalyticsService::CheckName(const std::string& name) {
    if (name.find_first_of(IllegalCharacters) != std::string::npos) {
        throw sys::ArgumentException("Event name or parameter '" + name +
                                     "' contains illegal characters. Event names must not contain spaces, "
                                     "dollar signs, slashes, square brackets, or hyphens.");
    }
}

// The guard is inside the loop, so a throw ends one back-end's call and not the round. A caller
// cannot learn from the return whether a back-end failed.
template <class F> void CompositeAnalyticsService::ForEach(F&& call) {
    for (const auto& service : services_) {
        if (service) {
            Guarded([&] { call(*service); });
        }
    }
}

// Checking inside ForEach would not do: Guarded would catch the ArgumentException and log it once
// per back-end.
void CompositeAnalyticsService::LogEvent(const std::string& name) {
    CheckName(name);
    ForEach([&](IAnalyticsService& s) { s.LogEvent(name); });
}

void CompositeAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                         std::int32_t parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& s) { s.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                         std::int64_t parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& s) { s.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                         double parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& s) { s.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                         const std::string& parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& s) { s.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& attributes) {
    CheckName(name);
    // All keys are checked before the first back-end is called, so a bad last key cannot leave the
    // event logged by some back-ends only.
    for (const auto& [key, value] : attributes) {
        CheckName(key);
    }
    ForEach([&](IAnalyticsService& s) { s.LogEvent(name, attributes); });
}

sys::Ref<rx::IDisposable>
CompositeAnalyticsService::LogChangeEvents(const std::string& name, const std::string& parameterName,
                                           const sys::Ref<rx::IObservable<std::int32_t>>& observable) {
    CheckName(name);
    CheckName(parameterName);
    // Must come before GuardedValues, which wraps the source in an observable of its own: a
    // back-end's null check would see the wrapper, not the null.
    if (!observable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'observable')");
    }
    auto subscriptions = sys::MakeRef<rx::CompositeDisposable>();
    ForEach([&](IAnalyticsService& s) {
        // Each back-end gets its own wrapper and so its own subscription to the source. One that
        // returns null or throws adds nothing to the handle; the handle itself is returned
        // non-null even when it is empty.
        if (auto subscription = s.LogChangeEvents(name, parameterName, GuardedValues(observable))) {
            subscriptions->Add(std::move(subscription));
        }
    });
    return subscriptions;
}

void CompositeAnalyticsService::SetEnabled(const std::string& userId) {
    ForEach([&](IAnalyticsService& s) { s.SetEnabled(userId); });
}

void CompositeAnalyticsService::LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                                        const AnalyticsParameters& attributes,
                                                        bool isRestored) {
    // No event name comes in, so CheckName is not called, and the attributes' keys are passed on
    // unchecked.
    ForEach([&](IAnalyticsService& s) { s.LogPurchaseSuccessEvent(product, attributes, isRestored); });
}

void CompositeAnalyticsService::LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                                       const AnalyticsParameters& attributes,
                                                       bool isRestored) {
    ForEach([&](IAnalyticsService& s) { s.LogPurchaseFailedEvent(product, attributes, isRestored); });
}

void CompositeAnalyticsService::LogAdRevenuePaid(
    const std::string& adNetwork, const std::string& adUnitId, const std::string& currency, double revenue,
    const std::optional<AnalyticsParameters>& additionalParameters) {
    // A back-end may refuse the call, as the Firebase one does for a repeated parameter key; that
    // exception is logged by the guard and does not reach the caller.
    ForEach([&](IAnalyticsService& s) {
        s.LogAdRevenuePaid(adNetwork, adUnitId, currency, revenue, additionalParameters);
    });
}

void CompositeAnalyticsService::LogRateAppEvent(bool isSucess) {
    ForEach([&](IAnalyticsService& s) { s.LogRateAppEvent(isSucess); });
}

} // namespace Kavo::Analytics
