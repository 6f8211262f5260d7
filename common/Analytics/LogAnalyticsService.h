// An analytics back-end that writes each call as one information line of the log
// ("LogAnalyticsEvent: ..."), for development builds.
#pragma once

#include "Analytics/IAnalyticsService.h"

namespace Kavo::Analytics {

// Has no fields, so calls do not affect one another and one instance can serve many features. Each
// event goes straight to the log; LogChangeEvents writes when its observable delivers a value, and
// SetEnabled does nothing.
class LogAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int32_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    // The whole map goes on one line, in its iteration order.
    void LogEvent(const std::string& name, const AnalyticsParameters& attributes) override;
    // Every value, the first included.
    sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) override;
    // The user id is ignored and appears in no line.
    void SetEnabled(const std::string& userId) override;
    // Writes the product's id only; a null product is accepted and leaves the id blank. The
    // failure variant follows the same rule.
    void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                 const AnalyticsParameters& attributes, bool isRestored) override;
    void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                const AnalyticsParameters& attributes, bool isRestored) override;
    // The additional parameters are appended in brackets when present.
    void LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                          const std::string& currency, double revenue,
                          const std::optional<AnalyticsParameters>& additionalParameters) override;
    void LogRateAppEvent(bool isSucess) override;
};

} // namespace Kavo::Analytics
