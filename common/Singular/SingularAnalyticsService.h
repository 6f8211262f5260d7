// The attribution SDK as an analytics back-end (this game's start-up installs none).
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "Singular/SingularController.h"

#include <memory>
#include <set>

namespace Kavo::Singular {

// Holds no events of its own: each call goes straight to the controller. Its one piece of state is
// the set of keys that LogChangeEvents has already met.
class SingularAnalyticsService final : public Analytics::IAnalyticsService {
public:
    // Throws ArgumentNullException for a null controller, so the methods use it without checking.
    explicit SingularAnalyticsService(sys::Ref<SingularController> singularController);

    void LogEvent(const std::string& name) override;
    // The argument's type picks the overload: a bool is promoted to int32 and logged as a number,
    // and a float becomes a double. A uint32_t fits no overload best and does not compile without
    // a cast.
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int32_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const Analytics::AnalyticsParameters& attributes) override;
    // The first value under a name and parameter is only remembered; later ones are sent.
    sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) override;
    // Sets the user id and then sends a successful login event; no on/off state is kept here.
    void SetEnabled(const std::string& userId) override;
    void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                 const Analytics::AnalyticsParameters& attributes, bool isRestored) override;
    // The attributes must hold "reason" (KeyNotFoundException otherwise).
    void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                const Analytics::AnalyticsParameters& attributes, bool isRestored) override;
    // Additional parameters are refused with InvalidOperationException.
    void LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                          const std::string& currency, double revenue,
                          const std::optional<Analytics::AnalyticsParameters>& additionalParameters) override;
    void LogRateAppEvent(bool isSucess) override;

private:
    void LogOne(const std::string& name, const std::string& parameterName, sys::Any value);

    sys::Ref<SingularController> singularController_;
    // Shared with the LogChangeEvents callbacks, which may outlive the service. Entries are not
    // removed, so disposing a subscription and making a new one under the same key does not
    // swallow a first value again.
    std::shared_ptr<std::set<std::string>> changeListenerInitializations_ =
        std::make_shared<std::set<std::string>>();
};

} // namespace Kavo::Singular
