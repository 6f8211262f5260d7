/*
 * Keeps a plan of notifications with UTC fire times and mirrors it to the device while
 * notifications are enabled. The session count drives both: it switches the enabled state, and it
 * re-plans the come-back notifications before the derived class adds its own. Changes made while
 * disabled stay in the plan and reach the device when the state turns true. Initialize starts the
 * planning, and Dispose ends the subscriptions.
 */
#include "LocalNotifications/LocalNotificationsController.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace Kavo::LocalNotifications::Canidate {

LocalNotificationsController::LocalNotificationsController(
    sys::Ref<LocalNotificationsConfig> config, sys::Ref<ILocalNotificationService> localNotificationsService,
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::Ref<Sessions::ISessionProvider> sessionProvider)
    : config_(std::move(config)), localNotificationsService_(std::move(localNotificationsService)),
      timeProvider_(std::move(timeProvider)), sessionProvider_(std::move(sessionProvider)) {
    if (!config_ || !localNotificationsService_ || !timeProvider_ || !sessionProvider_) {
        throw sys::ArgumentNullException();
    }
    // Taken first, so a new count has enabled the device before the re-plan of that count runs.
    const std::int32_t minimum = config_->MinSessionCount;
    rx::ReactiveProperty<bool>* enabled = notificationsEnabled_.get();
    // With a minimum of 3, counts 1 and 2 leave notifications disabled and count 3 enables them.
    subscriptions_->Add(sessionProvider_->SessionCount()->Subscribe(
        [enabled, minimum](const std::int32_t& count) { enabled->SetValue(count >= minimum); }));
}

void LocalNotificationsController::Initialize() {
    // Channels come first because the subscriptions below can lead to notifications being
    // scheduled on them.
    for (const auto& channel : config_->Channels) {
        localNotificationsService_->RegisterChannel(channel.Id, channel.Name, channel.Description);
    }
    subscriptions_->Add(sessionProvider_->SessionCount()->Subscribe([this](const std::int32_t& count) {
        // Runs before OnNewSession, so the derived class finds the come-back notifications already
        // planned from this session's time.
        ReplanComeBackNotifications();
        OnNewSession(count);
    }));
    subscriptions_->Add(notificationsEnabled_->Subscribe([this](const bool& enabled) {
        // Turning disabled takes nothing off the device; only the change to enabled is acted on.
        if (enabled) {
            OnEnabled();
        }
    }));
}

void LocalNotificationsController::Dispose() {
    subscriptions_->Dispose();
}

void LocalNotificationsController::OnEnabled() {
    if (!localNotificationsService_->HasPermision()) {
        localNotificationsService_->RequestPermission();
    }
    // The device is emptied and refilled from the plan, so notifications the plan does not hold
    // are gone afterwards. Scheduling does not wait for the answer to the permission request.
    localNotificationsService_->CancelAllScheduledNotifications();
    for (const auto& [notification, utcTime] : plan_) {
        Schedule(*notification, utcTime);
    }
}

void LocalNotificationsController::ReplanComeBackNotifications() {
    for (const auto& notification : config_->ComeBackNotifications) {
        // Plan does not look for an existing entry, so without this cancel each session would add
        // another one. With a delay of 86400 seconds, a session at 10:00 plans 10:00 the next day,
        // and one at 18:00 moves that to 18:00.
        if (IsPlanned(notification)) {
            Cancel(notification);
        }
        Plan(notification,
             timeProvider_->GetNowUTC() + sys::TimeSpan::FromSeconds(notification->ScheduleTimeInSeconds));
    }
}

bool LocalNotificationsController::IsPlanned(const sys::Ref<NotificationConfig>& notification) const {
    // Compares references, not Id values: two config objects with the same Id count as different
    // notifications.
    return std::any_of(plan_.begin(), plan_.end(),
                       [&](const auto& entry) { return entry.first == notification; });
}

void LocalNotificationsController::Plan(const sys::Ref<NotificationConfig>& notification,
                                        const sys::DateTimeOffset& utcTime) {
    plan_.emplace_back(notification, utcTime);
    if (notificationsEnabled_->Value()) {
        Schedule(*notification, utcTime);
    }
}

void LocalNotificationsController::Cancel(const sys::Ref<NotificationConfig>& notification) {
    std::erase_if(plan_, [&](const auto& entry) { return entry.first == notification; });
    // While disabled only the plan changes; OnEnabled clears the device anyway before it schedules
    // what is left.
    if (notificationsEnabled_->Value()) {
        localNotificationsService_->CancelScheduledNotification(notification->Id);
    }
}

void LocalNotificationsController::Schedule(const NotificationConfig& notification,
                                            const sys::DateTimeOffset& utcTime) {
    // The delay is worked out at the moment of scheduling: an entry planned for 12:00 and sent at
    // 11:30 gets 30 minutes, however long ago it was planned.
    localNotificationsService_->ScheduleNotificationIn(notification.Id, notification.Channel,
                                                       notification.Title, notification.Body,
                                                       utcTime - timeProvider_->GetNowUTC());
}

} // namespace Kavo::LocalNotifications::Canidate
