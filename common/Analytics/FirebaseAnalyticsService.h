// The cloud back-end's analytics as an analytics back-end: typed parameters, change events from
// their second value on, and the purchase, rate-app and advert-revenue events by their names.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "services/cloud/CloudAnalytics.h"

#include <memory>
#include <set>

namespace Kavo::Analytics {

class FirebaseAnalyticsService final : public IAnalyticsService {
public:
    // Over the cloud back-end's current analytics.
    FirebaseAnalyticsService();
    explicit FirebaseAnalyticsService(sys::Ref<services::ICloudAnalytics> analytics);

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int32_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    // One parameter per entry, typed by its value: texts, integers and floating values as such,
    // anything else as its text.
    void LogEvent(const std::string& name, const AnalyticsParameters& attributes) override;
    // The first value under a name and parameter name (a property's current value on
    // subscription) is not logged; every later one is, for this back-end's lifetime.
    sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) override;
    // The user id, then collection on.
    void SetEnabled(const std::string& userId) override;
    void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                 const AnalyticsParameters& attributes, bool isRestored) override;
    void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                const AnalyticsParameters& attributes, bool isRestored) override;
    // "ad_impression"; an additional parameter that repeats one of the four fixed names fails
    // with ArgumentException and nothing is logged.
    void LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                          const std::string& currency, double revenue,
                          const std::optional<AnalyticsParameters>& additionalParameters) override;
    void LogRateAppEvent(bool isSucess) override;

private:
    void Log(const std::string& name, std::vector<services::CloudAnalyticsParameter> parameters);

    sys::Ref<services::ICloudAnalytics> analytics_;
    // Shared with the change subscriptions, which may outlive the back-end.
    std::shared_ptr<std::set<std::string>> changeListenerInitializations_;
};

} // namespace Kavo::Analytics
