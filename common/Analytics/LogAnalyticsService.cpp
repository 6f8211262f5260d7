/*
 * Turns analytics calls into text and hands it to sys::Log::Info. The single-value overloads and
 * the observable's callback wrap their value in sys::Any and meet in LogParameter, while maps are
 * flattened by Entries and products are reduced to their id by StoreId. The service keeps no state
 * of its own: what outlives a call is the subscription handed to the caller.
 */
#include "Analytics/LogAnalyticsService.h"

#include "system/Exceptions.h"
#include "system/Format.h"
#include "system/Log.h"

namespace Kavo::Analytics {

namespace {

// Also becomes the head of the format strings built below, so it must not contain braces, which
// would be read as placeholders.
const std::string Prefix = "LogAnalyticsEvent: ";

// An event "Level_Up" with parameter "level" and value 3 gives "LogAnalyticsEvent: Level_Up,
// level: 3".
void LogParameter(const std::string& name, const std::string& parameterName, const sys::Any& value) {
    sys::Log::Info(Prefix + name + ", " + parameterName + ": " + sys::Format("{0}", value));
}

// Every entry ends with a separator, the last one too: a=1 and b=2 give "a: 1, b: 2, ", and an
// empty map gives an empty string.
std::string Entries(const AnalyticsParameters& attributes) {
    std::string text;
    for (const auto& [key, value] : attributes) {
        text += sys::Format("{0}: {1}, ", key, value);
    }
    return text;
}

// A null product yields an empty id, so the purchase line is still written.
std::string StoreId(const sys::Ref<services::Product>& product) {
    return product ? product->Definition().id : std::string();
}

} // namespace

void LogAnalyticsService::LogEvent(const std::string& name) {
    sys::Log::Info(Prefix + name);
}

void LogAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                   std::int32_t parameterValue) {
    LogParameter(name, parameterName, sys::Any(parameterValue));
}

void LogAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                   std::int64_t parameterValue) {
    LogParameter(name, parameterName, sys::Any(parameterValue));
}

void LogAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                   double parameterValue) {
    LogParameter(name, parameterName, sys::Any(parameterValue));
}

void LogAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                   const std::string& parameterValue) {
    LogParameter(name, parameterName, sys::Any(parameterValue));
}

void LogAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& attributes) {
    sys::Log::Info(Prefix + name + ", attributes:[" + Entries(attributes) + "]");
}

sys::Ref<rx::IDisposable>
LogAnalyticsService::LogChangeEvents(const std::string& name, const std::string& parameterName,
                                     const sys::Ref<rx::IObservable<std::int32_t>>& observable) {
    // Checked before the subscription, so a null observable fails at the caller with a named
    // parameter instead of being called through.
    if (!observable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'observable')");
    }
    // The names are captured by value because the callback outlives this call and its reference
    // parameters. The service itself is not captured, so the subscription does not depend on its
    // lifetime.
    return observable->Subscribe([name, parameterName](const std::int32_t& value) {
        LogParameter(name, parameterName, sys::Any(value));
    });
}

// There is nothing to switch here: lines are written whether or not this has been called.
void LogAnalyticsService::SetEnabled(const std::string&) {}

void LogAnalyticsService::LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                                  const AnalyticsParameters&, bool) {
    // Only the id reaches the line, so a restored purchase reads the same as a new one.
    sys::Log::Info(Prefix + "Purchase_Success, product: " + StoreId(product));
}

void LogAnalyticsService::LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                                 const AnalyticsParameters&, bool) {
    sys::Log::Info(Prefix + "Purchase_Error, product: " + StoreId(product));
}

void LogAnalyticsService::LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                                           const std::string& currency, double revenue,
                                           const std::optional<AnalyticsParameters>& additionalParameters) {
    // Placeholders are filled by index, so the arguments must stay in the order network, unit,
    // currency, revenue.
    std::string line =
        sys::Format(Prefix + "Ad_Revenue_Paid, adNetwork: {0}, adUnitId: {1}, currency: {2}, revenue: {3}",
                    adNetwork, adUnitId, currency, revenue);
    // An absent map leaves the section out, while a present but empty one prints
    // "additionalParameters:[]".
    if (additionalParameters) {
        line += ", additionalParameters:[" + Entries(*additionalParameters) + "]";
    }
    sys::Log::Info(line);
}

void LogAnalyticsService::LogRateAppEvent(bool isSucess) {
    sys::Log::Info(sys::Format(Prefix + "Rate_App, isSuccess: {0}", isSucess));
}

} // namespace Kavo::Analytics
