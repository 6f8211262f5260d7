// The device's local notifications as the controller uses them.
#pragma once

#include "system/Object.h"
#include "system/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Kavo::LocalNotifications {

// Callers choose the ids, and the same id later replaces or cancels what was scheduled under it.
// LocalNotificationsController registers its channels before it schedules on them.
class ILocalNotificationService : public virtual sys::Object {
public:
    virtual bool HasPermision() const = 0;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    virtual void RequestPermission() = 0;
    // Takes a delay from now, not a clock time; the controller works it out from its planned UTC
    // time.
    virtual void ScheduleNotificationIn(std::int32_t id, const std::string& channelId,
                                        const std::string& title, const std::string& text,
                                        sys::TimeSpan timeUntilFire) = 0;
    virtual void CancelScheduledNotification(std::int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

} // namespace Kavo::LocalNotifications
