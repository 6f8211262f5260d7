// The attribution SDK as the game calls it, and the device's advertising id. The local stand-ins
// record every call in order; the advertising id is empty on this platform unless a test sets
// one, and its lookup can be made to fail.
#pragma once

#include "services/store/Product.h"
#include "system/Any.h"
#include "system/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

using AttributionAttributes = sys::OrderedMap<std::string, sys::Any>;

class IAttributionSdk : public virtual sys::Object {
public:
    virtual void SetLimitDataSharing(bool limit) = 0;
    // Makes the SDK's object from its template (the settings it starts with).
    virtual void InstantiateTemplate(const std::string& templateName) = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;
    // A bare event when `attributes` is absent.
    virtual void Event(const std::string& name, const std::optional<AttributionAttributes>& attributes) = 0;
    virtual void InAppPurchase(const sys::Ref<Product>& product,
                               const std::optional<AttributionAttributes>& attributes, bool isRestored) = 0;
    virtual void AdRevenue(const std::string& adNetwork, const std::string& currency, double revenue,
                           const std::string& adUnitId) = 0;
};

struct AttributionCall {
    // "SetLimitDataSharing", "InstantiateTemplate", "SetCustomUserId", "InitializeSdk", "Event",
    // "InAppPurchase" or "AdRevenue".
    std::string operation = {};
    // The event name, user id, template, product id or ad network; "true"/"false" for flags.
    std::string name = {};
    std::optional<AttributionAttributes> attributes = {};
    bool isRestored = false;
    std::string currency = {};
    double revenue = 0.0;
    std::string adUnitId = {};
};

class LocalAttributionSdk final : public IAttributionSdk {
public:
    void SetLimitDataSharing(bool limit) override {
        Record({"SetLimitDataSharing", limit ? "true" : "false"});
    }
    void InstantiateTemplate(const std::string& templateName) override {
        Record({"InstantiateTemplate", templateName});
    }
    void SetCustomUserId(const std::string& userId) override { Record({"SetCustomUserId", userId}); }
    void InitializeSdk() override { Record({"InitializeSdk", ""}); }
    void Event(const std::string& name, const std::optional<AttributionAttributes>& attributes) override {
        Record({"Event", name, attributes});
    }
    void InAppPurchase(const sys::Ref<Product>& product,
                       const std::optional<AttributionAttributes>& attributes, bool isRestored) override {
        Record({"InAppPurchase", product ? product->Definition().id : "", attributes, isRestored});
    }
    void AdRevenue(const std::string& adNetwork, const std::string& currency, double revenue,
                   const std::string& adUnitId) override {
        Record({"AdRevenue", adNetwork, std::nullopt, false, currency, revenue, adUnitId});
    }

    const std::vector<AttributionCall>& Calls() const { return calls_; }
    std::vector<std::string> Operations() const;
    // Set: every call throws InvalidOperationException with it, once recorded.
    std::optional<std::string> failure;

private:
    void Record(AttributionCall call);

    std::vector<AttributionCall> calls_;
};

class IAdvertisingIdProvider : public virtual sys::Object {
public:
    virtual std::string GetAdvertisingId() = 0;
};

class LocalAdvertisingIdProvider final : public IAdvertisingIdProvider {
public:
    explicit LocalAdvertisingIdProvider(std::string id = "") : id_(std::move(id)) {}
    // Set: the lookup throws InvalidOperationException with it.
    std::optional<std::string> failure;
    std::string GetAdvertisingId() override;

private:
    std::string id_;
};

} // namespace services
