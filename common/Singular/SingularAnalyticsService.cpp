/*
 * Translates the general analytics calls into calls on one shared SingularController, which
 * decides whether anything reaches the SDK. Single-parameter events pass through LogOne, which
 * wraps the value in a one-entry attribute map. LogChangeEvents instead sends from a subscription
 * callback, using a set of already seen keys that all subscriptions of this service share.
 */
#include "Singular/SingularAnalyticsService.h"

#include "system/Exceptions.h"

namespace Kavo::Singular {

SingularAnalyticsService::SingularAnalyticsService(sys::Ref<SingularController> singularController)
    : singularController_(std::move(singularController)) {
    if (!singularController_) {
        throw sys::ArgumentNullException("singularController");
    }
}

void SingularAnalyticsService::LogOne(const std::string& name, const std::string& parameterName,
                                      sys::Any value) {
    // The value keeps the type of the overload that was called, so an int64 is not turned into a
    // double or a string on the way.
    services::AttributionAttributes attributes;
    attributes.insert(parameterName, std::move(value));
    singularController_->SendGenericEvent(name, attributes);
}

void SingularAnalyticsService::LogEvent(const std::string& name) {
    // No attributes at all, as distinct from an empty map, which the map overload can pass.
    singularController_->SendGenericEvent(name, std::nullopt);
}

void SingularAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        std::int32_t parameterValue) {
    LogOne(name, parameterName, sys::Any(parameterValue));
}

void SingularAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        std::int64_t parameterValue) {
    LogOne(name, parameterName, sys::Any(parameterValue));
}

void SingularAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        double parameterValue) {
    LogOne(name, parameterName, sys::Any(parameterValue));
}

void SingularAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& parameterValue) {
    LogOne(name, parameterName, sys::Any(parameterValue));
}

void SingularAnalyticsService::LogEvent(const std::string& name,
                                        const Analytics::AnalyticsParameters& attributes) {
    singularController_->SendGenericEvent(name, attributes);
}

sys::Ref<rx::IDisposable>
SingularAnalyticsService::LogChangeEvents(const std::string& name, const std::string& parameterName,
                                          const sys::Ref<rx::IObservable<std::int32_t>>& observable) {
    if (!observable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'observable')");
    }
    // The callback owns references to the controller and the set rather than `this`, so a
    // subscription still works after the service is gone.
    return observable->Subscribe([controller = singularController_, seen = changeListenerInitializations_,
                                  name, parameterName](const std::int32_t& value) {
        // insert reports false once the key is present. With name "level", parameter "value" and
        // the values 3, 4, 4, the 3 stores "levelvalue" and is not sent, then both 4s are sent, as
        // values are not compared. A second subscription under the same key sends from its first
        // value on.
        if (!seen->insert(name + parameterName).second) {
            services::AttributionAttributes attributes;
            attributes.insert(parameterName, sys::Any(value));
            controller->SendGenericEvent(name, attributes);
        }
    });
}

void SingularAnalyticsService::SetEnabled(const std::string& userId) {
    // The id is set first so that the controller has passed it on before the login event follows.
    singularController_->SetSingUserId(userId);
    singularController_->SendLoginEvent(true);
}

void SingularAnalyticsService::LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                                       const Analytics::AnalyticsParameters& attributes,
                                                       bool isRestored) {
    singularController_->SendPurchaseEvent(product, attributes, isRestored);
}

void SingularAnalyticsService::LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                                      const Analytics::AnalyticsParameters& attributes,
                                                      bool) {
    // Looked up before anything is sent, so a missing key throws without a partial event. Only the
    // reason travels on; the other attributes and the restored flag are not used.
    const sys::Any* reason = attributes.find("reason");
    if (!reason) {
        throw sys::KeyNotFoundException("The given key 'reason' was not present in the dictionary.");
    }
    singularController_->SendPurchaseFailedEvent(product, reason->ToString());
}

void SingularAnalyticsService::LogAdRevenuePaid(
    const std::string& adNetwork, const std::string& adUnitId, const std::string& currency, double revenue,
    const std::optional<Analytics::AnalyticsParameters>& additionalParameters) {
    // Tests presence, not content: an empty map is refused too, and only nullopt passes.
    if (additionalParameters) {
        throw sys::InvalidOperationException(
            "Singular does not support additional parameters for Ad Revenue Paid event.");
    }
    // The ad unit id moves from second place to last here. Both it and the currency are strings,
    // so the compiler would not notice a swap.
    singularController_->SendAdRevenueEvent(adNetwork, currency, revenue, adUnitId);
}

void SingularAnalyticsService::LogRateAppEvent(bool isSucess) {
    singularController_->SendRateAppEvent(isSucess);
}

} // namespace Kavo::Singular
