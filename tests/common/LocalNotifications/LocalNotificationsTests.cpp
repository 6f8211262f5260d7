/*
 * Follows a session count until it becomes notifications on an in-memory device. The rig passes
 * the count and a fixed clock to the controller, which plans one notification per configured entry
 * and hands the plan to the Android service once the minimum session count is reached. The service
 * asks the device for the status of an id and picks the device calls from that. The later tests
 * drive the service directly, without a controller. In each test the engine is created before the
 * service, and the service is disposed while the engine still exists.
 */
#include "LocalNotifications/AndroidLocalNotificationService.h"
#include "LocalNotifications/LocalNotificationServiceStub.h"
#include "LocalNotifications/LocalNotificationsController.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::LocalNotifications;
using services::LocalDeviceNotifications;

class Sessions final : public Kavo::Sessions::ISessionProvider {
public:
    // Starts at 1, so a session is already under way when the controller is initialised. A test
    // begins a further session by calling SetValue on this property.
    sys::Ref<rx::ReactiveProperty<std::int32_t>> count = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return start_;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }

private:
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> start_ =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(sys::DateTimeOffset());
};

class ComeBackController final : public Canidate::LocalNotificationsController {
public:
    using LocalNotificationsController::LocalNotificationsController;
    std::vector<std::int32_t> sessions;

protected:
    // Keeps the counts in the order they arrive. The first test expects {1, 2} after a single
    // SetValue(2), so the count already present at Initialize is reported as well as the later
    // change.
    void OnNewSession(std::int32_t sessionCount) override { sessions.push_back(sessionCount); }
};

// Title and body carry the id, so a check on the text also tells which notification it belongs to.
// The seconds are a delay from the session, not a time of day: 3600 planned at 12:00 falls due at
// 13:00.
sys::Ref<ComeBackNotificationConfig> ComeBack(std::int32_t id, std::int32_t seconds) {
    auto c = sys::MakeRef<ComeBackNotificationConfig>();
    c->Id = id;
    c->Channel = "comeback";
    c->Title = "Title " + std::to_string(id);
    c->Body = "Body " + std::to_string(id);
    c->ScheduleTimeInSeconds = seconds;
    return c;
}

// Members are built from top to bottom and destroyed in reverse, so the log capture and the engine
// exist before the service does and outlive it. Keep that order when adding members.
struct Rig {
    testsupport::LogCapture log;
    engine::Engine engine;
    sys::Ref<LocalDeviceNotifications> device = sys::MakeRef<LocalDeviceNotifications>();
    sys::Ref<AndroidLocalNotificationService> service = sys::MakeRef<AndroidLocalNotificationService>(device);
    // Time stands at noon UTC until a test moves it, which lets planned times be compared for
    // equality instead of within a tolerance.
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(sys::DateTimeOffset(2024, 5, 10, 12, 0, 0, sys::TimeSpan::Zero()));
        return c;
    }();
    sys::Ref<Sessions> sessions = sys::MakeRef<Sessions>();
    sys::Ref<ComeBackController> controller;

    explicit Rig(std::int32_t minSessionCount) {
        auto config = sys::MakeRef<LocalNotificationsConfig>();
        config->MinSessionCount = minSessionCount;
        config->Channels.push_back({"comeback", "Come back", "Reminders to play"});
        config->ComeBackNotifications = {ComeBack(1, 3600), ComeBack(2, 86400)};
        controller = sys::MakeRef<ComeBackController>(config, service, clock, sessions);
        // The session count is 1 at this point and Initialize already plans for it: a test finds
        // two planned notifications without starting another session.
        controller->Initialize();
    }
    // The controller was given the service, so it is disposed first and cannot reach a service
    // that has already been disposed.
    ~Rig() {
        controller->Dispose();
        service->Dispose();
    }
};

TEST(LocalNotificationsTest, BelowTheMinimumNothingReachesTheDeviceAndReachingItSchedulesThePlan) {
    Rig rig(3);
    EXPECT_EQ(rig.device->Channels().size(), 1u);
    EXPECT_EQ(rig.device->Channels()[0].importance, 3);
    rig.sessions->count->SetValue(2);
    EXPECT_TRUE(rig.device->ScheduledNotifications().empty());
    // The channel exists by now but leaves no entry in the call log. An empty log also means that
    // a player below the minimum has not been asked for permission.
    EXPECT_EQ(rig.device->Calls().size(), 0u);
    EXPECT_EQ(rig.controller->PlannedNotifications().size(), 2u) << "the plan is kept";
    EXPECT_EQ(rig.controller->sessions, (std::vector<std::int32_t>{1, 2}));

    rig.clock->SetFakeNow(rig.clock->GetNowUTC() + sys::TimeSpan::FromMinutes(10));
    rig.sessions->count->SetValue(3);
    ASSERT_EQ(rig.device->ScheduledNotifications().size(), 2u);
    // The argument of at is the notification id, not a position: 1 is the id given to the one-hour
    // entry.
    const auto& first = rig.device->ScheduledNotifications().at(1);
    EXPECT_EQ(first.channelId, "comeback");
    EXPECT_EQ(first.notification.title, "Title 1");
    EXPECT_EQ(first.notification.text, "Body 1");
    EXPECT_EQ(first.notification.smallIcon, "small_icon");
    EXPECT_EQ(first.notification.largeIcon, "large_icon");
    // Permission has to be requested before the first notification is sent, so it must head the
    // log.
    EXPECT_EQ(rig.device->Calls().front(), "RequestPermission");
    rig.engine.Step(1.0 / 60.0);
    EXPECT_TRUE(
        rig.log->Contains(sys::LogLevel::Info, "Requesting permission for local notifications: True"));
}

TEST(LocalNotificationsTest, EachSessionPlansAFixedTimeAfterNow) {
    Rig rig(1);
    const auto planned = rig.controller->PlannedNotifications();
    ASSERT_EQ(planned.size(), 2u);
    // Planned times are absolute: 12:00 plus the configured 3600 seconds is 13:00.
    EXPECT_EQ(planned[0].second, rig.clock->GetNowUTC() + sys::TimeSpan::FromHours(1));
    rig.clock->SetFakeNow(rig.clock->GetNowUTC() + sys::TimeSpan::FromHours(5));
    rig.sessions->count->SetValue(2);
    // The new session replaces the plan instead of adding to it, so the size stays 2. With the
    // clock at 17:00 the first entry moves from 13:00 to 18:00.
    ASSERT_EQ(rig.controller->PlannedNotifications().size(), 2u);
    EXPECT_EQ(rig.controller->PlannedNotifications()[0].second,
              rig.clock->GetNowUTC() + sys::TimeSpan::FromHours(1));
    EXPECT_EQ(rig.device->ScheduledNotifications().size(), 2u);
}

// The calls are compared as a whole list, so an additional call or a different order fails too. A
// delivered notification is cancelled before it is sent anew, while an unavailable status leads to
// no call at all.
TEST(AndroidLocalNotificationServiceTest, SchedulingFollowsTheStatusOfTheId) {
    struct Case {
        services::NotificationStatus status;
        std::vector<std::string> calls;
        std::size_t scheduled;
    };
    const Case cases[] = {
        {services::NotificationStatus::Unknown, {"Send:7"}, 1},
        {services::NotificationStatus::Scheduled, {"Update:7"}, 1},
        {services::NotificationStatus::Delivered, {"Cancel:7", "Send:7"}, 1},
        {services::NotificationStatus::Unavailable, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        engine::Engine engine;
        auto device = sys::MakeRef<LocalDeviceNotifications>();
        AndroidLocalNotificationService service(device);
        // The status is set before scheduling because the service chooses its call from the status
        // it finds for id 7.
        device->SetStatus(7, c.status);
        service.ScheduleNotificationIn(7, "comeback", "Hi", "Come back", sys::TimeSpan::FromHours(2));
        EXPECT_EQ(device->Calls(), c.calls);
        EXPECT_EQ(device->ScheduledNotifications().size(), c.scheduled);
        service.Dispose();
    }
}

TEST(AndroidLocalNotificationServiceTest, AnIdAlreadyScheduledIsUpdatedNotDuplicated) {
    engine::Engine engine;
    auto device = sys::MakeRef<LocalDeviceNotifications>();
    AndroidLocalNotificationService service(device);
    service.ScheduleNotificationIn(4, "comeback", "First", "a", sys::TimeSpan::FromHours(1));
    service.ScheduleNotificationIn(4, "comeback", "Second", "b", sys::TimeSpan::FromHours(2));
    ASSERT_EQ(device->ScheduledNotifications().size(), 1u);
    EXPECT_EQ(device->ScheduledNotifications().at(4).notification.title, "Second");
    // Id 4 is unknown at the first call and scheduled at the second, hence Send followed by
    // Update.
    EXPECT_EQ(device->Calls(), (std::vector<std::string>{"Send:4", "Update:4"}));
    // A notification received while the app runs is cleared from the device.
    device->Deliver(4);
    // The status is Unknown and not Delivered, so by the table above the id could next be
    // scheduled with a plain Send.
    EXPECT_EQ(device->GetStatus(4), services::NotificationStatus::Unknown);
    service.Dispose();
}

TEST(AndroidLocalNotificationServiceTest, ARefusedPermissionIsLoggedAsFalse) {
    testsupport::LogCapture log;
    engine::Engine engine;
    auto device = sys::MakeRef<LocalDeviceNotifications>();
    // Set before the request, since this decides how the device answers it.
    device->SetGrantOnRequest(false);
    AndroidLocalNotificationService service(device);
    EXPECT_FALSE(service.HasPermision());
    service.RequestPermission();
    // The result is looked for in the log after one engine frame, which gives work queued by the
    // request a chance to run.
    engine.Step(1.0 / 60.0);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "Requesting permission for local notifications: False"));
    EXPECT_TRUE(LocalNotificationServiceStub().HasPermision());
    service.Dispose();
}

} // namespace
