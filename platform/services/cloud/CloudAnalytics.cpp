/*
 * Numbers each analytics event, stamps it with the current user id, hands it to the held file as a
 * JSON line and keeps it in memory. The collection switch acts on the file alone; the in-memory
 * list grows either way.
 */
#include "services/cloud/CloudAnalytics.h"

#include "system/Exceptions.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace services {

LocalCloudAnalytics::LocalCloudAnalytics(std::string filePath, std::size_t maxHeld)
    : file_(std::move(filePath), false, maxHeld, "Analytics events") {}

void LocalCloudAnalytics::SetUserId(const std::string& userId) {
    userId_ = userId;
}

void LocalCloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    file_.SetCollectionEnabled(enabled);
}

void LocalCloudAnalytics::LogEvent(const std::string& name,
                                   const std::vector<CloudAnalyticsParameter>& parameters) {
    // Throws before a number is taken, so after event 1 and a failed call the next event is number
    // 2.
    if (failure_) {
        throw sys::InvalidOperationException(*failure_);
    }
    CloudAnalyticsEvent event{name, parameters, userId_, nextSequence_++};
    // The line must be made before the event is moved into the list.
    file_.Add(ToJsonLine(event));
    events_.push_back(std::move(event));
}

std::vector<std::string> LocalCloudAnalytics::EventNames() const {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const auto& e : events_) {
        out.push_back(e.name);
    }
    return out;
}

std::string LocalCloudAnalytics::ToJsonLine(const CloudAnalyticsEvent& event) {
    // Parameters keep their order, as the service reports them.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& p : event.parameters) {
        // Each value keeps its type: integer 3 is written as 3, double 3.0 as 3.0. A repeated name
        // keeps its first position and takes the last value.
        std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    }
    nlohmann::ordered_json line = {
        {"seq", event.sequence}, {"event", event.name}, {"parameters", parameters}, {"userId", event.userId}};
    return line.dump();
}

} // namespace services
