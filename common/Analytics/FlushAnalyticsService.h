// An analytics back-end that holds events until they can be replayed into another service (for
// events that happen before the real one exists). It keeps a copy of each event's parameters, as
// they were when logged, and at most MaxOutstandingEvents events: beyond that the oldest go, with
// one warning. Purchases, advert revenue, rate-app answers and the user id are not buffered.
#pragma once

#include "Analytics/IAnalyticsService.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Kavo::Analytics {

class FlushAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::size_t MaxOutstandingEvents = 1000;

    FlushAnalyticsService();

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int32_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& attributes) override;
    // Every value, the first included, as a one-parameter event.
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

    // Replays the held events into `target` in the order they were logged, each removed once
    // delivered. A failure of the target propagates; the event it failed on and the ones after it
    // stay for the next flush. Events logged during the replay wait for the next flush.
    void Flush(IAnalyticsService& target);

    std::size_t OutstandingCount() const;

private:
    struct Event {
        std::string name;
        AnalyticsParameters attributes;
        std::uint64_t sequence = 0;
    };
    // Shared with the change subscriptions, which may outlive the back-end.
    struct Buffer {
        std::deque<Event> outstandingEvents;
        std::uint64_t nextSequence = 0;
        bool overflowWarned = false;
        void Add(std::string name, AnalyticsParameters attributes);
    };

    std::shared_ptr<Buffer> buffer_;
};

} // namespace Kavo::Analytics
