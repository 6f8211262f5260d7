/*
 * Passes notification requests on to the device and chooses between sending, updating and
 * replacing by the status the device reports for the id. From construction until Dispose it also
 * listens for received notifications and cancels each one by its id.
 */
#include "LocalNotifications/AndroidLocalNotificationService.h"

#include "system/DateTimeOffset.h"
#include "system/Log.h"

namespace Kavo::LocalNotifications {

AndroidLocalNotificationService::AndroidLocalNotificationService(
    sys::Ref<services::IDeviceNotifications> device)
    : device_(device ? std::move(device) : sys::MakeRef<services::LocalDeviceNotifications>()) {
    // The handler captures a plain pointer and so does not own the device; the device has to
    // outlive the subscription.
    services::IDeviceNotifications* notifications = device_.get();
    receivedSubscription_ = device_->OnNotificationReceived()->Subscribe(
        [notifications](const std::int32_t& id) { notifications->CancelNotification(id); });
}

void AndroidLocalNotificationService::Dispose() {
    if (receivedSubscription_) {
        receivedSubscription_->Dispose();
        // Clearing the reference makes a second Dispose do nothing.
        receivedSubscription_ = nullptr;
    }
}

bool AndroidLocalNotificationService::HasPermision() const {
    return device_->HasPermission(Permission);
}

void AndroidLocalNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                                      const std::string& description) {
    device_->RegisterChannel({id, name, description, 3});
}

void AndroidLocalNotificationService::RequestPermission() {
    // The request runs detached: the caller neither waits for the answer nor receives it.
    Request(device_).Forget();
}

// Takes the device by value, so the reference in the coroutine keeps it alive until the player
// answers, even if the service is gone by then.
tasks::Task<> AndroidLocalNotificationService::Request(sys::Ref<services::IDeviceNotifications> device) {
    const bool granted = co_await device->RequestPermission(Permission);
    sys::Log::Info(std::string("Requesting permission for local notifications: ") +
                   (granted ? "True" : "False"));
}

void AndroidLocalNotificationService::ScheduleNotificationIn(std::int32_t id, const std::string& channelId,
                                                             const std::string& title,
                                                             const std::string& text,
                                                             sys::TimeSpan timeUntilFire) {
    // The delay becomes a point on the device clock: at 10:00 a delay of two hours gives 12:00.
    services::DeviceNotification notification{
        title, text, sys::DateTimeOffset::Now().ClockDateTime() + timeUntilFire, SmallIcon, LargeIcon};
    switch (device_->GetStatus(id)) {
    case services::NotificationStatus::Unknown:
        device_->SendNotification(std::move(notification), channelId, id);
        break;
    case services::NotificationStatus::Scheduled:
        device_->UpdateScheduledNotification(id, std::move(notification), channelId);
        break;
    // A delivered notification has no pending schedule to update, so the old one is removed and
    // the new one is sent under the same id.
    case services::NotificationStatus::Delivered:
        device_->CancelNotification(id);
        device_->SendNotification(std::move(notification), channelId, id);
        break;
    // The request is dropped without an error or a log entry.
    case services::NotificationStatus::Unavailable:
        break;
    }
}

void AndroidLocalNotificationService::CancelScheduledNotification(std::int32_t id) {
    device_->CancelNotification(id);
}

void AndroidLocalNotificationService::CancelAllScheduledNotifications() {
    device_->CancelAllScheduledNotifications();
}

} // namespace Kavo::LocalNotifications
