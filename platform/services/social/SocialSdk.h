// The social SDK as the game calls it: its start with a callback, app activation and purchase
// reports. LocalSocialSdk records every call; its start succeeds (on the call) unless a test
// says it fails or never answers.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace services {

class ISocialSdk : public virtual sys::Object {
public:
    virtual bool IsInitialized() const = 0;
    // Runs `callback` once the start has ended, whether or not the SDK is initialised then.
    virtual void Initialize(std::function<void()> callback) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(double price, const std::string& currency) = 0;
};

class LocalSocialSdk final : public ISocialSdk {
public:
    enum class StartOutcome { Start, Fail, NeverAnswer };

    struct Purchase {
        double price = 0.0;
        std::string currency;
        bool operator==(const Purchase&) const = default;
    };

    void SetStartOutcome(StartOutcome outcome) { outcome_ = outcome; }

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> callback) override;
    void ActivateApp() override { ++activations_; }
    void LogPurchase(double price, const std::string& currency) override {
        purchases_.push_back({price, currency});
    }

    std::int32_t InitializeCount() const { return initializeCount_; }
    std::int32_t Activations() const { return activations_; }
    const std::vector<Purchase>& Purchases() const { return purchases_; }

private:
    StartOutcome outcome_ = StartOutcome::Start;
    bool initialized_ = false;
    std::int32_t initializeCount_ = 0;
    std::int32_t activations_ = 0;
    std::vector<Purchase> purchases_;
};

} // namespace services
