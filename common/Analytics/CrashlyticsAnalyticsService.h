// The crash reporter as an analytics back-end: each event's name becomes a line of the crash log,
// so a report shows what the player did last. Purchases, advert revenue and rate-app answers are
// not crash-log material and are ignored.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "services/crashreporting/CrashReporter.h"

namespace Kavo::Analytics {

class CrashlyticsAnalyticsService final : public IAnalyticsService {
public:
    // Over the crash reporter current when each call is made.
    CrashlyticsAnalyticsService() = default;
    explicit CrashlyticsAnalyticsService(sys::Ref<services::ICrashReporter> reporter);

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int32_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& attributes) override;
    // Every value, the first included, writes the name.
    sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) override;
    // The crash reporter's user id.
    void SetEnabled(const std::string& userId) override;
    void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                 const AnalyticsParameters& attributes, bool isRestored) override;
    void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                const AnalyticsParameters& attributes, bool isRestored) override;
    void LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                          const std::string& currency, double revenue,
                          const std::optional<AnalyticsParameters>& additionalParameters) override;
    void LogRateAppEvent(bool isSucess) override;

private:
    services::ICrashReporter& Reporter() const;

    // Null: the current reporter.
    sys::Ref<services::ICrashReporter> reporter_;
};

} // namespace Kavo::Analytics
