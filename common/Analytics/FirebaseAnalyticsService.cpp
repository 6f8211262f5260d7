/*
 * Translates analytics calls into typed events for a cloud analytics object. Single-parameter
 * events are built directly and sent through Log, while dictionaries are first converted value by
 * value with ToCloudValue. Change subscriptions call the cloud object themselves, because they
 * hold shared references to it and to the set of names already seen instead of to this service.
 */
#include "Analytics/FirebaseAnalyticsService.h"

#include "services/cloud/CloudBackend.h"
#include "system/Exceptions.h"

namespace Kavo::Analytics {

namespace {

// Integers go out as 64-bit and floating values as double, both without loss: an int32 7 becomes
// an int64 7, a float 0.5 a double 0.5.
services::CloudAnalyticsValue ToCloudValue(const sys::Any& value) {
    if (value.Is<std::string>()) {
        return value.Get<std::string>();
    }
    if (value.Is<std::int32_t>()) {
        return static_cast<std::int64_t>(value.Get<std::int32_t>());
    }
    if (value.Is<std::int64_t>()) {
        return value.Get<std::int64_t>();
    }
    if (value.Is<float>()) {
        return static_cast<double>(value.Get<float>());
    }
    if (value.Is<double>()) {
        return value.Get<double>();
    }
    // A type without a branch above goes out as text, so a further numeric type needs its own
    // branch to stay a number.
    return value.ToString();
}

// A null product gives an empty title, so the purchase event is still sent.
std::string ProductTitle(const sys::Ref<services::Product>& product) {
    return product ? product->Metadata().localizedTitle : std::string();
}

} // namespace

// The reference is taken once, here, and kept for the service's lifetime.
FirebaseAnalyticsService::FirebaseAnalyticsService()
    : FirebaseAnalyticsService(services::CloudBackend::AnalyticsRef()) {}

FirebaseAnalyticsService::FirebaseAnalyticsService(sys::Ref<services::ICloudAnalytics> analytics)
    : analytics_(std::move(analytics)),
      changeListenerInitializations_(std::make_shared<std::set<std::string>>()) {
    // Tests the member because the argument has already been moved from. The other methods rely on
    // this check and use analytics_ without one.
    if (!analytics_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'analytics')");
    }
}

void FirebaseAnalyticsService::Log(const std::string& name,
                                   std::vector<services::CloudAnalyticsParameter> parameters) {
    analytics_->LogEvent(name, parameters);
}

void FirebaseAnalyticsService::LogEvent(const std::string& name) {
    Log(name, {});
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        std::int32_t parameterValue) {
    // Widened so that 32-bit and 64-bit counts arrive as the same type.
    Log(name, {{parameterName, static_cast<std::int64_t>(parameterValue)}});
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        std::int64_t parameterValue) {
    Log(name, {{parameterName, parameterValue}});
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        double parameterValue) {
    Log(name, {{parameterName, parameterValue}});
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& parameterValue) {
    Log(name, {{parameterName, parameterValue}});
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& attributes) {
    std::vector<services::CloudAnalyticsParameter> parameters;
    parameters.reserve(attributes.size());
    for (const auto& [key, value] : attributes) {
        // Keys are passed on as they are; name checks belong to CompositeAnalyticsService.
        parameters.push_back({key, ToCloudValue(value)});
    }
    Log(name, std::move(parameters));
}

sys::Ref<rx::IDisposable>
FirebaseAnalyticsService::LogChangeEvents(const std::string& name, const std::string& parameterName,
                                          const sys::Ref<rx::IObservable<std::int32_t>>& observable) {
    if (!observable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'observable')");
    }
    // The set is shared by all subscriptions of this service, so it is the pair of names that is
    // remembered, not the subscription. Subscribing again under the same names therefore logs the
    // first value as well.
    return observable->Subscribe([analytics = analytics_, seen = changeListenerInitializations_, name,
                                  parameterName](const std::int32_t& value) {
        // insert reports true only for a key not yet in the set, and that value is skipped. With
        // values 3, 5, 5 under new names, 3 only marks the names as seen, then 5 is logged twice:
        // equal values are not filtered here.
        if (!seen->insert(name + parameterName).second) {
            analytics->LogEvent(name, {{parameterName, static_cast<std::int64_t>(value)}});
        }
    });
}

void FirebaseAnalyticsService::SetEnabled(const std::string& userId) {
    // The id is set first, so it is already in place when collection starts.
    analytics_->SetUserId(userId);
    analytics_->SetAnalyticsCollectionEnabled(true);
}

void FirebaseAnalyticsService::LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                                       const AnalyticsParameters&, bool) {
    // Only the title is sent; the attributes and the restored flag are ignored.
    Log("Purchase_Sucess", {{"product", ProductTitle(product)}});
}

void FirebaseAnalyticsService::LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                                      const AnalyticsParameters&, bool) {
    Log("Purchase_Error", {{"product", ProductTitle(product)}});
}

void FirebaseAnalyticsService::LogAdRevenuePaid(
    const std::string& adNetwork, const std::string& adUnitId, const std::string& currency, double revenue,
    const std::optional<AnalyticsParameters>& additionalParameters) {
    AnalyticsParameters attributes;
    attributes.insert("ad_source", sys::Any(adNetwork));
    attributes.insert("ad_unit_name", sys::Any(adUnitId));
    attributes.insert("currency", sys::Any(currency));
    attributes.insert("value", sys::Any(revenue));
    if (additionalParameters) {
        for (const auto& [key, value] : *additionalParameters) {
            // The four fixed entries are already in, so an additional "currency" makes insert
            // return false. The throw comes before LogEvent, and silently keeping either value
            // would hide the clash.
            if (!attributes.insert(key, value)) {
                throw sys::ArgumentException("An item with the same key has already been added. Key: " + key);
            }
        }
    }
    // Goes through the dictionary overload so that ToCloudValue types each entry: the revenue
    // stays a number and the other three fixed entries stay texts.
    LogEvent("ad_impression", attributes);
}

void FirebaseAnalyticsService::LogRateAppEvent(bool isSucess) {
    // The answer is sent as the text "True" or "False", not as a number.
    Log("Rate_App", {{"isSucess", std::string(isSucess ? "True" : "False")}});
}

} // namespace Kavo::Analytics
