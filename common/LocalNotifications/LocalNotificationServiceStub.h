// The notification service of platforms without one: permission granted, nothing scheduled.
#pragma once

#include "LocalNotifications/ILocalNotificationService.h"

namespace Kavo::LocalNotifications {

// Lets LocalNotificationsController run unchanged: it still keeps its plan and its enabled state,
// and only the device side has no effect.
class LocalNotificationServiceStub final : public ILocalNotificationService {
public:
    // With true, the controller skips its permission request when notifications become enabled.
    bool HasPermision() const override { return true; }
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void RequestPermission() override {}
    void ScheduleNotificationIn(std::int32_t, const std::string&, const std::string&, const std::string&,
                                sys::TimeSpan) override {}
    void CancelScheduledNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override {}
};

} // namespace Kavo::LocalNotifications
