// The device's local notifications: the permission, channels, notifications scheduled by id with
// a status each, and the notifications received while the app runs. LocalDeviceNotifications
// stands in for it: it keeps what the device would show, answers a permission request on the next
// frame (granted unless a test says otherwise), and lets tests set an id's status and deliver one.
#pragma once

#include "rx/Subject.h"
#include "system/DateTime.h"
#include "tasks/Task.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace services {

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };

struct DeviceNotification {
    std::string title;
    std::string text;
    // Local time.
    sys::DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
    bool operator==(const DeviceNotification&) const = default;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // The platform's default importance is 3.
    std::int32_t importance = 3;
};

class IDeviceNotifications : public virtual sys::Object {
public:
    virtual bool HasPermission(const std::string& permission) const = 0;
    // Completes with whether the permission is granted once the player has answered.
    virtual tasks::Task<bool> RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual NotificationStatus GetStatus(std::int32_t id) const = 0;
    virtual void SendNotification(DeviceNotification notification, const std::string& channelId,
                                  std::int32_t id) = 0;
    virtual void UpdateScheduledNotification(std::int32_t id, DeviceNotification notification,
                                             const std::string& channelId) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    // The id of each notification received while the app runs.
    virtual sys::Ref<rx::IObservable<std::int32_t>> OnNotificationReceived() = 0;
};

class LocalDeviceNotifications final : public IDeviceNotifications {
public:
    struct Scheduled {
        std::string channelId;
        DeviceNotification notification;
    };

    bool HasPermission(const std::string& permission) const override;
    tasks::Task<bool> RequestPermission(const std::string& permission) override;
    void RegisterChannel(NotificationChannel channel) override;
    NotificationStatus GetStatus(std::int32_t id) const override;
    void SendNotification(DeviceNotification notification, const std::string& channelId,
                          std::int32_t id) override;
    void UpdateScheduledNotification(std::int32_t id, DeviceNotification notification,
                                     const std::string& channelId) override;
    void CancelNotification(std::int32_t id) override;
    void CancelAllScheduledNotifications() override;
    sys::Ref<rx::IObservable<std::int32_t>> OnNotificationReceived() override { return received_; }

    // --- for tests ---
    void SetGrantOnRequest(bool grant) { grantOnRequest_ = grant; }
    void SetStatus(std::int32_t id, NotificationStatus status) { statuses_[id] = status; }
    // Marks the id delivered and tells the app, as the device does when it fires.
    void Deliver(std::int32_t id);
    const std::map<std::int32_t, Scheduled>& ScheduledNotifications() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // "Send:<id>", "Update:<id>", "Cancel:<id>", "CancelAll", "RequestPermission", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::vector<std::string> granted_;
    bool grantOnRequest_ = true;
    std::vector<NotificationChannel> channels_;
    std::map<std::int32_t, NotificationStatus> statuses_;
    std::map<std::int32_t, Scheduled> scheduled_;
    std::vector<std::string> calls_;
    sys::Ref<rx::Subject<std::int32_t>> received_ = sys::MakeRef<rx::Subject<std::int32_t>>();
};

} // namespace services
