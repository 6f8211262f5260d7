/*
 * Queues analytics events in memory and later replays them into another service. Each logging
 * overload reduces its event to a name and a parameter dictionary and hands it to the shared
 * Buffer, which numbers it and enforces the limit. Flush sends events from the front through the
 * target's dictionary overload, whichever overload logged them, and uses the numbers to cope with
 * a target that logs back into this queue.
 */
#include "Analytics/FlushAnalyticsService.h"

#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Analytics {

namespace {

// Keeps the value's own type inside the Any, so a number is replayed as a number and not as text.
AnalyticsParameters One(const std::string& parameterName, sys::Any value) {
    AnalyticsParameters attributes;
    attributes.insert(parameterName, std::move(value));
    return attributes;
}

} // namespace

void FlushAnalyticsService::Buffer::Add(std::string name, AnalyticsParameters attributes) {
    // The new event goes in before the limit is tested, so the queue briefly holds 1001 events;
    // removing the front brings it back to 1000. Sequence numbers start at 0 and are not reused,
    // so they identify an event even after others have been dropped.
    outstandingEvents.push_back(Event{std::move(name), std::move(attributes), nextSequence++});
    if (outstandingEvents.size() <= MaxOutstandingEvents) {
        return;
    }
    outstandingEvents.pop_front();
    // Without the flag, a full queue would write a warning for each further event.
    if (!overflowWarned) {
        overflowWarned = true;
        sys::Log::Warning("FlushAnalyticsService holds " + std::to_string(MaxOutstandingEvents) +
                          " events: the oldest are dropped until it is flushed");
    }
}

FlushAnalyticsService::FlushAnalyticsService() : buffer_(std::make_shared<Buffer>()) {}

void FlushAnalyticsService::LogEvent(const std::string& name) {
    buffer_->Add(name, {});
}

void FlushAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                     std::int32_t parameterValue) {
    buffer_->Add(name, One(parameterName, sys::Any(parameterValue)));
}

void FlushAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                     std::int64_t parameterValue) {
    buffer_->Add(name, One(parameterName, sys::Any(parameterValue)));
}

void FlushAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                     double parameterValue) {
    buffer_->Add(name, One(parameterName, sys::Any(parameterValue)));
}

void FlushAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                     const std::string& parameterValue) {
    buffer_->Add(name, One(parameterName, sys::Any(parameterValue)));
}

void FlushAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& attributes) {
    // A copy: a caller that reuses its dictionary must not change what was logged.
    buffer_->Add(name, attributes);
}

sys::Ref<rx::IDisposable>
FlushAnalyticsService::LogChangeEvents(const std::string& name, const std::string& parameterName,
                                       const sys::Ref<rx::IObservable<std::int32_t>>& observable) {
    if (!observable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'observable')");
    }
    // Holds the buffer and not `this`, so values that arrive after the service is gone still have
    // somewhere to go.
    return observable->Subscribe([buffer = buffer_, name, parameterName](const std::int32_t& value) {
        buffer->Add(name, One(parameterName, sys::Any(value)));
    });
}

void FlushAnalyticsService::SetEnabled(const std::string&) {}

void FlushAnalyticsService::LogPurchaseSuccessEvent(const sys::Ref<services::Product>&,
                                                    const AnalyticsParameters&, bool) {}

void FlushAnalyticsService::LogPurchaseFailedEvent(const sys::Ref<services::Product>&,
                                                   const AnalyticsParameters&, bool) {}

void FlushAnalyticsService::LogAdRevenuePaid(const std::string&, const std::string&, const std::string&,
                                             double, const std::optional<AnalyticsParameters>&) {}

void FlushAnalyticsService::LogRateAppEvent(bool) {}

void FlushAnalyticsService::Flush(IAnalyticsService& target) {
    // Keep the buffer alive and bounded: the target may log back into this service.
    auto buffer = buffer_;
    // The count is fixed before the replay. With 3 events held and a target that logs one back for
    // each, the loop stops after 3 and leaves the 3 new ones; looping until empty would never end.
    // The empty test covers a target that flushes this service itself.
    std::size_t remaining = buffer->outstandingEvents.size();
    while (remaining > 0 && !buffer->outstandingEvents.empty()) {
        // Taken out only once delivered, so a failing target loses nothing.
        Event event = buffer->outstandingEvents.front();
        // If this throws, the event is still at the front, and the warning flag below is left as
        // it was.
        target.LogEvent(event.name, event.attributes);
        // Unless the target's own events pushed it out already.
        if (!buffer->outstandingEvents.empty() &&
            buffer->outstandingEvents.front().sequence == event.sequence) {
            // Example: the queue is full and event 0 is being delivered when the target logs one
            // back. Add drops event 0, so event 1 is now in front; the numbers differ and event 1
            // is not removed undelivered.
            buffer->outstandingEvents.pop_front();
        }
        --remaining;
    }
    // The warning is armed again only once there is room. If the target's own events have filled
    // the queue to the limit, the flag stays as it is.
    if (buffer->outstandingEvents.size() < MaxOutstandingEvents) {
        buffer->overflowWarned = false;
    }
}

// Counts what is held now; dropped events are not included.
std::size_t FlushAnalyticsService::OutstandingCount() const {
    return buffer_->outstandingEvents.size();
}

} // namespace Kavo::Analytics
