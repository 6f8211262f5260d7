// The cloud back-end's analytics, as the game calls it: the user id, the collection switch and
// events with typed parameters. LocalCloudAnalytics stands in for the service: it keeps every
// event for tests, can be told to fail, and writes events as JSON lines to a file once
// collection is enabled (events logged before are held on the device, as the service holds them).
#pragma once

#include "services/jsonlines/HeldJsonLines.h"
#include "system/Object.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace services {

// Integer, floating or text, as the service types its parameters.
using CloudAnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct CloudAnalyticsParameter {
    std::string name;
    CloudAnalyticsValue value;

    bool operator==(const CloudAnalyticsParameter&) const = default;
};

struct CloudAnalyticsEvent {
    std::string name;
    std::vector<CloudAnalyticsParameter> parameters;
    // The user id set when the event was logged.
    std::string userId;
    std::int64_t sequence = 0;
};

class ICloudAnalytics : public virtual sys::Object {
public:
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<CloudAnalyticsParameter>& parameters) = 0;
};

class LocalCloudAnalytics final : public ICloudAnalytics {
public:
    // `filePath` empty: events are only recorded. At most `maxHeld` events wait for collection to
    // be enabled; older ones are dropped first.
    explicit LocalCloudAnalytics(std::string filePath = "", std::size_t maxHeld = 1000);

    void SetUserId(const std::string& userId) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    // Throws InvalidOperationException with the scripted message while a failure is scripted.
    void LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>& parameters) override;

    // Every event logged call takes from now on fails (nullopt: none does).
    void SetFailure(std::optional<std::string> message) { failure_ = std::move(message); }

    const std::string& UserId() const { return userId_; }
    bool IsCollectionEnabled() const { return file_.IsCollectionEnabled(); }
    // Every event, in order.
    const std::vector<CloudAnalyticsEvent>& Events() const { return events_; }
    std::vector<std::string> EventNames() const;
    void Clear() { events_.clear(); }

    // One event as its JSON line (without the newline).
    static std::string ToJsonLine(const CloudAnalyticsEvent& event);

private:
    HeldJsonLines file_;
    std::string userId_;
    std::optional<std::string> failure_;
    std::int64_t nextSequence_ = 1;
    std::vector<CloudAnalyticsEvent> events_;
};

} // namespace services
