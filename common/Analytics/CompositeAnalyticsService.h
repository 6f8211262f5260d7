// The bound analytics service: checks event and parameter names, then forwards each call, in
// order, to every back-end it was built with. A back-end that fails is logged and skipped; the
// ones after it still get the event.
#pragma once

#include "Analytics/IAnalyticsService.h"

#include <vector>

namespace Kavo::Analytics {

class CompositeAnalyticsService final : public IAnalyticsService {
public:
    explicit CompositeAnalyticsService(std::vector<sys::Ref<IAnalyticsService>> services);

    // ArgumentException when the name holds a space, "$", "/", "[", "]" or "-".
    static void CheckName(const std::string& name);

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int32_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& attributes) override;
    // One handle over every back-end's subscription. Each back-end sees the values through its own
    // guard, so one that fails on a value neither stops the others nor reaches the emitter.
    sys::Ref<rx::IDisposable>
    LogChangeEvents(const std::string& name, const std::string& parameterName,
                    const sys::Ref<rx::IObservable<std::int32_t>>& observable) override;
    void SetEnabled(const std::string& userId) override;
    void LogPurchaseSuccessEvent(const sys::Ref<services::Product>& product,
                                 const AnalyticsParameters& attributes, bool isRestored) override;
    void LogPurchaseFailedEvent(const sys::Ref<services::Product>& product,
                                const AnalyticsParameters& attributes, bool isRestored) override;
    void LogAdRevenuePaid(const std::string& adNetwork, const std::string& adUnitId,
                          const std::string& currency, double revenue,
                          const std::optional<AnalyticsParameters>& additionalParameters) override;
    void LogRateAppEvent(bool isSucess) override;

    const std::vector<sys::Ref<IAnalyticsService>>& Services() const { return services_; }

private:
    template <class F> void ForEach(F&& call);

    std::vector<sys::Ref<IAnalyticsService>> services_;
};

} // namespace Kavo::Analytics
