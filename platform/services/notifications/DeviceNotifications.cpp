/*
 * Keeps a device's notification state in memory: permissions, channels, scheduled entries and a
 * status per id. Sending, updating, cancelling and delivering work on two maps that share the id
 * as key, and the calls an app makes to change them are also logged in order. Delivery ends by
 * telling the subscribers.
 */
#include "services/notifications/DeviceNotifications.h"

#include "tasks/Awaitables.h"

#include <algorithm>

namespace services {

namespace {

tasks::Task<bool> Answer(bool granted) {
    co_await tasks::NextFrame();
    co_return granted;
}

} // namespace

bool LocalDeviceNotifications::HasPermission(const std::string& permission) const {
    return std::find(granted_.begin(), granted_.end(), permission) != granted_.end();
}

tasks::Task<bool> LocalDeviceNotifications::RequestPermission(const std::string& permission) {
    calls_.push_back("RequestPermission");
    // Turning the grant off does not take back a permission given earlier; it only stops new ones.
    if (grantOnRequest_ && !HasPermission(permission)) {
        granted_.push_back(permission);
    }
    // The answer is settled now; the coroutine only delays it by a frame.
    return Answer(HasPermission(permission));
}

void LocalDeviceNotifications::RegisterChannel(NotificationChannel channel) {
    // Registering an id again replaces the old channel, so ids stay unique.
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(std::move(channel));
}

NotificationStatus LocalDeviceNotifications::GetStatus(std::int32_t id) const {
    auto it = statuses_.find(id);
    return it == statuses_.end() ? NotificationStatus::Unknown : it->second;
}

void LocalDeviceNotifications::SendNotification(DeviceNotification notification, const std::string& channelId,
                                                std::int32_t id) {
    calls_.push_back("Send:" + std::to_string(id));
    scheduled_[id] = {channelId, std::move(notification)};
    statuses_[id] = NotificationStatus::Scheduled;
}

void LocalDeviceNotifications::UpdateScheduledNotification(std::int32_t id, DeviceNotification notification,
                                                           const std::string& channelId) {
    calls_.push_back("Update:" + std::to_string(id));
    // The status is left alone: updating an id never sent stores an entry, yet GetStatus still
    // answers Unknown.
    scheduled_[id] = {channelId, std::move(notification)};
}

void LocalDeviceNotifications::CancelNotification(std::int32_t id) {
    calls_.push_back("Cancel:" + std::to_string(id));
    scheduled_.erase(id);
    statuses_.erase(id);
}

void LocalDeviceNotifications::CancelAllScheduledNotifications() {
    calls_.push_back("CancelAll");
    // Only scheduled statuses go. With 1 scheduled and 2 delivered, 1 becomes Unknown and 2 stays
    // Delivered.
    std::erase_if(statuses_, [](const auto& entry) { return entry.second == NotificationStatus::Scheduled; });
    scheduled_.clear();
}

void LocalDeviceNotifications::Deliver(std::int32_t id) {
    scheduled_.erase(id);
    statuses_[id] = NotificationStatus::Delivered;
    // Raised last, so a subscriber that asks for the status sees Delivered, and one that sends the
    // same id again keeps its new entry.
    received_->OnNext(id);
}

} // namespace services
