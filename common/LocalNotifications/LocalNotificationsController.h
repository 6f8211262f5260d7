// The base of a game's notification controller: each session re-plans the come-back notifications
// a fixed time after now, and the plan reaches the device only from the configured session count
// on. A game derives it and supplies what else a new session schedules.
#pragma once

#include "Initalizables/IInitializable.h"
#include "LocalNotifications/ILocalNotificationService.h"
#include "LocalNotifications/LocalNotificationsConfig.h"
#include "Sessions/ISessionProvider.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/ReactiveProperty.h"

#include <utility>
#include <vector>

namespace Kavo::LocalNotifications::Canidate {

class LocalNotificationsController : public virtual Initializables::IInitializable,
                                     public virtual rx::IDisposable {
public:
    LocalNotificationsController(sys::Ref<LocalNotificationsConfig> config,
                                 sys::Ref<ILocalNotificationService> localNotificationsService,
                                 sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                                 sys::Ref<Sessions::ISessionProvider> sessionProvider);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> NotificationsEnabled() const {
        return notificationsEnabled_;
    }
    // Planned notifications and their UTC fire times, in planning order.
    const std::vector<std::pair<sys::Ref<NotificationConfig>, sys::DateTimeOffset>>&
    PlannedNotifications() const {
        return plan_;
    }

    void Initialize() override;
    void Dispose() override;

protected:
    virtual void OnNewSession(std::int32_t sessionCount) = 0;

    // Adds the notification to the plan at `utcTime`, and to the device when enabled.
    void Plan(const sys::Ref<NotificationConfig>& notification, const sys::DateTimeOffset& utcTime);
    // Takes the notification out of the plan, and off the device when enabled.
    void Cancel(const sys::Ref<NotificationConfig>& notification);
    bool IsPlanned(const sys::Ref<NotificationConfig>& notification) const;

    const sys::Ref<LocalNotificationsConfig>& Config() const { return config_; }
    TimeProviders::ITimeProvider& Clock() const { return *timeProvider_; }

private:
    void ReplanComeBackNotifications();
    void OnEnabled();
    void Schedule(const NotificationConfig& notification, const sys::DateTimeOffset& utcTime);

    sys::Ref<LocalNotificationsConfig> config_;
    sys::Ref<ILocalNotificationService> localNotificationsService_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::Ref<Sessions::ISessionProvider> sessionProvider_;
    sys::Ref<rx::ReactiveProperty<bool>> notificationsEnabled_ =
        sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    std::vector<std::pair<sys::Ref<NotificationConfig>, sys::DateTimeOffset>> plan_;
    sys::Ref<rx::CompositeDisposable> subscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
};

} // namespace Kavo::LocalNotifications::Canidate
