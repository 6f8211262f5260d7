// The notification service over the device's local notifications: scheduling by id follows the
// id's status on the device, and notifications received while the app runs are cleared.
#pragma once

#include "LocalNotifications/ILocalNotificationService.h"
#include "rx/Core.h"
#include "services/notifications/DeviceNotifications.h"
#include "tasks/Task.h"

namespace Kavo::LocalNotifications {

class AndroidLocalNotificationService final : public ILocalNotificationService,
                                              public virtual rx::IDisposable {
public:
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* SmallIcon = "small_icon";
    static constexpr const char* LargeIcon = "large_icon";

    // A null device stands for the platform's own (a local stand-in here).
    explicit AndroidLocalNotificationService(sys::Ref<services::IDeviceNotifications> device = nullptr);

    bool HasPermision() const override;
    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    // Logs the state once the player has answered.
    void RequestPermission() override;
    void ScheduleNotificationIn(std::int32_t id, const std::string& channelId, const std::string& title,
                                const std::string& text, sys::TimeSpan timeUntilFire) override;
    void CancelScheduledNotification(std::int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void Dispose() override;

    const sys::Ref<services::IDeviceNotifications>& Device() const { return device_; }

private:
    static tasks::Task<> Request(sys::Ref<services::IDeviceNotifications> device);

    sys::Ref<services::IDeviceNotifications> device_;
    sys::Ref<rx::IDisposable> receivedSubscription_;
};

} // namespace Kavo::LocalNotifications
