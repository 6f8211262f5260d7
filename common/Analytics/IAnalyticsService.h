// The one analytics sink of the game: every feature reports its events here, never to a provider.
// Event and parameter names never hold a space, "$", "/", "[", "]" or "-".
#pragma once

#include "rx/Core.h"
#include "services/store/Product.h"
#include "system/Any.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kavo::Analytics {

using AnalyticsParameters = sys::OrderedMap<std::string, sys::Any>;

// The contract features log through. The static type of the value picks the overload: a float
// promotes to double, while an unsigned int converts equally well to three of the overloads and
// does not compile until it is cast.
class IAnalyticsService : public virtual sys::Object {
public:
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          std::int32_t parameterValue) = 0;
    // For values beyond the 32-bit range, such as 3000000000, which the previous overload could
    // not hold.
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          std::int64_t parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          double parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    // Sends several parameters as one event. Values are held as sys::Any, so one map can mix
    // numbers and text.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& attributes) = 0;
    // Logs the observable's values under the event; disposing the result ends it.
    virtual sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) = 0;
    // Takes a user id, not a flag; the interface has no counterpart that turns logging off again.
    virtual void SetEnabled(const std::string& userId) = 0;
    virtual void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                         const AnalyticsParameters& attributes, bool isRestored) = 0;
    virtual void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                        const AnalyticsParameters& attributes, bool isRestored) = 0;
    // Pass std::nullopt when there are no extra parameters: an implementation can tell that apart
    // from an empty map.
    virtual void LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                                  const std::string& currency, double revenue,
                                  const std::optional<AnalyticsParameters>& additionalParameters) = 0;
    virtual void LogRateAppEvent(bool isSucess) = 0;
};

} // namespace Kavo::Analytics
