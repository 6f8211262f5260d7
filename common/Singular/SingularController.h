// The thin front of the attribution SDK: logins, rate-app answers, purchases, purchase failures,
// advert revenue and generic events. On a test device it sends nothing at all.
#pragma once

#include "services/attribution/AttributionSdk.h"

#include <optional>
#include <string>

namespace Kavo::Singular {

class SingularController final : public virtual sys::Object {
public:
    explicit SingularController(sys::Ref<services::IAttributionSdk> sdk);

    // The Android advertising id when known; empty otherwise.
    const std::string& DeviceId() const { return deviceId_; }
    void SetDeviceId(std::string id) { deviceId_ = std::move(id); }
    bool IsTestDevice() const { return isTestDevice_; }
    void SetIsTestDevice(bool value) { isTestDevice_ = value; }

    void SetSingUserId(const std::string& uid);
    void SendLoginEvent(bool isSuccess);
    void SendRateAppEvent(bool isSuccess);
    void SendPurchaseEvent(const sys::Ref<services::Product>& product);
    void SendPurchaseEvent(const sys::Ref<services::Product>& product, bool isRestored);
    void SendPurchaseEvent(const sys::Ref<services::Product>& product,
                           const services::AttributionAttributes& attributes, bool isRestored);
    // "kavo_purchase_failed" with "product" (the product id) and "reason".
    void SendPurchaseFailedEvent(const sys::Ref<services::Product>& product, const std::string& reason);
    void SendAdRevenueEvent(const std::string& adNetwork, const std::string& currency, double revenue,
                            const std::string& adUnitId);
    void SendGenericEvent(const std::string& eventName,
                          const std::optional<services::AttributionAttributes>& attributes);

private:
    sys::Ref<services::IAttributionSdk> sdk_;
    std::string deviceId_;
    bool isTestDevice_ = false;
};

} // namespace Kavo::Singular
