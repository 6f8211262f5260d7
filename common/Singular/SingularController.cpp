/*
 * Turns each kind of report into a call on the SDK, guarded by the test-device flag. Logins,
 * rate-app answers and purchase failures are built as named events and go through
 * SendGenericEvent, while purchases and advert revenue have SDK calls of their own. The flag is
 * read at every call, so changing it affects the next report.
 */
#include "Singular/SingularController.h"

#include "system/Exceptions.h"

namespace Kavo::Singular {

namespace {
// Attributes for events that carry only an outcome: Success(true) holds the single entry
// "sngAttrSuccess" = true.
services::AttributionAttributes Success(bool isSuccess) {
    services::AttributionAttributes attributes;
    attributes.insert("sngAttrSuccess", sys::Any(isSuccess));
    return attributes;
}
} // namespace

SingularController::SingularController(sys::Ref<services::IAttributionSdk> sdk) : sdk_(std::move(sdk)) {
    if (!sdk_) {
        throw sys::ArgumentNullException("sdk");
    }
}

void SingularController::SetSingUserId(const std::string& uid) {
    if (!isTestDevice_) {
        sdk_->SetCustomUserId(uid);
    }
}

void SingularController::SendLoginEvent(bool isSuccess) {
    // Needs no test-device check of its own, because SendGenericEvent makes it.
    SendGenericEvent("sngLogin", Success(isSuccess));
}

void SingularController::SendRateAppEvent(bool isSuccess) {
    SendGenericEvent("sngRate", Success(isSuccess));
}

void SingularController::SendPurchaseEvent(const sys::Ref<services::Product>& product) {
    SendPurchaseEvent(product, false);
}

void SingularController::SendPurchaseEvent(const sys::Ref<services::Product>& product, bool isRestored) {
    if (!isTestDevice_) {
        // nullopt tells the SDK call that there are no extra attributes; the overload below passes
        // the caller's map.
        sdk_->InAppPurchase(product, std::nullopt, isRestored);
    }
}

void SingularController::SendPurchaseEvent(const sys::Ref<services::Product>& product,
                                           const services::AttributionAttributes& attributes,
                                           bool isRestored) {
    if (!isTestDevice_) {
        sdk_->InAppPurchase(product, attributes, isRestored);
    }
}

void SingularController::SendPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                                 const std::string& reason) {
    services::AttributionAttributes attributes;
    // A failure may come without a product; the event is then still sent, with an empty id.
    attributes.insert("product", sys::Any(product ? product->Definition().id : std::string()));
    attributes.insert("reason", sys::Any(reason));
    SendGenericEvent("kavo_purchase_failed", attributes);
}

void SingularController::SendAdRevenueEvent(const std::string& adNetwork, const std::string& currency,
                                            double revenue, const std::string& adUnitId) {
    if (!isTestDevice_) {
        sdk_->AdRevenue(adNetwork, currency, revenue, adUnitId);
    }
}

void SingularController::SendGenericEvent(const std::string& eventName,
                                          const std::optional<services::AttributionAttributes>& attributes) {
    // The one gate for all named events. A new sender that calls sdk_ directly needs this check
    // itself.
    if (!isTestDevice_) {
        sdk_->Event(eventName, attributes);
    }
}

} // namespace Kavo::Singular
