/*
 * Checks how a time span is shown as text, counted down, and rearmed at the end of a day.
 * SetTimespan puts the duration in argument 0 of the view's format and, when asked to count,
 * starts a routine that rewrites it as engine time passes. That routine lives only while the
 * object is active, so several cases switch the object off and on and check what enabling
 * restores. The last case puts a day view with a fake time provider in front of the same view and
 * completes its wait by hand to act out midnight.
 */
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "UI/Text/TimeSpanUntilNextDayView.h"
#include "UI/Text/TimeSpanView.h"
#include "common/UI/UiTest.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Kavo::UI;
using sys::TimeSpan;

namespace {

using TimeSpanViewTest = TextObjectTest<TimeSpanView>;

} // namespace

TEST_F(TimeSpanViewTest, ShowsTheDurationInArgumentZeroOfItsFormat) {
    // This overload keeps the format already set on the view and starts no countdown.
    view->SetFormatString("Ends in {0}", 1);
    view->SetTimespan(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4), {});
    EXPECT_EQ(Shown(), "Ends in 3h 4m");
    EXPECT_FALSE(view->IsCounting());
}

TEST_F(TimeSpanViewTest, ExtraArgumentsFollowTheDuration) {
    view->SetTimespan(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4), "{0} left {1}", false, {"x"});
    EXPECT_EQ(Shown(), "3h 4m left x");
    EXPECT_EQ(view->format, "{0} left {1}");
    // One slot for the duration plus one for the extra argument; the count is derived from the
    // arguments and the caller does not pass it.
    EXPECT_EQ(view->formatArgumentCount, 2);
}

// Real time advances with the frames; the countdown's waits resume at the first frame past them
// (frames of 1/16 s, so that the waits end exactly on frames).
TEST_F(TimeSpanViewTest, CountdownOfTenAndAHalfSeconds) {
    // The first wait takes up the half second, after which the text changes once a second, at 0.5,
    // 1.5 and so on up to 9.5. The last second is spent at "0s" with the countdown still running,
    // and it ends at 10.5.
    view->SetTimespan(TimeSpan::FromSeconds(10.5), "", true, {});
    EXPECT_EQ(Shown(), "10s");
    EXPECT_TRUE(view->IsCounting());
    const double step = 0.0625;
    double now = 0.0;
    // Steps of 0.0625 add up exactly in binary, so now does not drift; the small tolerance keeps
    // an extra frame from running. The times checked just before a change, such as 0.4375, are one
    // frame short of it.
    auto runTo = [&](double t) {
        while (now + 1e-9 < t) {
            Frames(1, step);
            now += step;
        }
    };
    runTo(0.4375);
    EXPECT_EQ(Shown(), "10s");
    runTo(0.5);
    EXPECT_EQ(Shown(), "9s");
    runTo(1.4375);
    EXPECT_EQ(Shown(), "9s");
    runTo(1.5);
    EXPECT_EQ(Shown(), "8s");
    runTo(9.4375);
    EXPECT_EQ(Shown(), "1s");
    runTo(9.5);
    EXPECT_EQ(Shown(), "0s");
    runTo(10.4375);
    EXPECT_TRUE(view->IsCounting());
    runTo(10.5);
    EXPECT_EQ(Shown(), "0s");
    EXPECT_FALSE(view->IsCounting());
}

TEST_F(TimeSpanViewTest, StopCounterKeepsTheLastText) {
    view->SetTimespan(TimeSpan::FromSeconds(5), "", true, {});
    // A whole span has no fraction to wait: the next frame already shows less than 5 s.
    Frames(8, 0.0625);
    EXPECT_EQ(Shown(), "4s");
    view->StopCounter();
    // Three more seconds would have lowered a running countdown, so an unchanged "4s" shows that
    // it has stopped.
    Frames(60, 0.05);
    EXPECT_EQ(Shown(), "4s");
}

TEST_F(TimeSpanViewTest, AnInactiveViewCountsOnlyOnceActive) {
    object->SetActive(false);
    // The span is accepted while inactive but its routine is put off until enabling, which starts
    // from the full 30 s as no frame has run in between.
    view->SetTimespan(TimeSpan::FromSeconds(30), "", true, {});
    EXPECT_FALSE(view->IsCounting());
    object->SetActive(true);
    EXPECT_TRUE(view->IsCounting());
    EXPECT_EQ(Shown(), "30s");
}

// Re-enabling resumes from the time left; restarting from the first span would show 1m 0s again.
TEST_F(TimeSpanViewTest, ReEnabledCountdownResumesFromTheTimeLeft) {
    view->SetTimespan(TimeSpan::FromSeconds(60), "", true, {});
    Frames(80, 0.0625); // 5 s
    object->SetActive(false);
    EXPECT_FALSE(view->IsCounting());
    Frames(80, 0.0625); // 5 s more while hidden
    object->SetActive(true);
    // 60 s less 5 s visible and 5 s hidden leaves 50 s: time goes on counting while the object is
    // off, though no routine runs. The span is whole again, so one frame is enough to reach "49s".
    EXPECT_EQ(Shown(), "50s");
    EXPECT_TRUE(view->IsCounting());
    Frames(1, 0.0625);
    EXPECT_EQ(Shown(), "49s");
}

TEST_F(TimeSpanViewTest, ReEnabledFixedSpanShowsItAgain) {
    view->SetTimespan(TimeSpan::FromSeconds(60), "", false, {});
    object->SetActive(false);
    Frames(40, 0.05);
    // Writes to the text component behind the view's back, so that enabling must render the span
    // again to pass. The 2 s spent hidden take nothing off a span that does not count.
    text->SetText("changed");
    object->SetActive(true);
    EXPECT_EQ(Shown(), "1m 0s");
}

TEST_F(TimeSpanViewTest, ReEnabledAfterTheEndShowsZero) {
    view->SetTimespan(TimeSpan::FromSeconds(2), "", true, {});
    object->SetActive(false);
    // 5 s pass against a span of 2 s. The time left is held at zero and not shown as negative, and
    // the routine ends within two frames.
    Frames(100, 0.05);
    object->SetActive(true);
    EXPECT_EQ(Shown(), "0s");
    Frames(2);
    EXPECT_FALSE(view->IsCounting());
}

namespace {

// Gives the day view a midnight under the test's control: untilMidnight is the time it reports,
// completing nextDay is the moment the day changes, and waits counts how often the view has armed
// itself. The remaining answers are constants.
class FakeTimeProvider : public Kavo::TimeProviders::ITimeProvider {
public:
    TimeSpan untilMidnight = TimeSpan::FromHours(2);
    sys::Ref<tasks::TaskCompletionSource<>> nextDay = sys::MakeRef<tasks::TaskCompletionSource<>>();
    int waits = 0;

    sys::DateTimeOffset GetNow() override { return {}; }
    sys::DateTimeOffset GetNowUTC() override { return {}; }
    TimeSpan GetTimeUntilMidnight() override { return untilMidnight; }
    TimeSpan GetTimeUntilMidnightUTC() override { return untilMidnight; }
    // Ends the wait when cancelled, as the real provider does; a wait left pending would keep its routine.
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken token) override {
        ++waits;
        // The source is captured by value, so a late cancellation ends the wait handed out by this
        // call and not the one a test has since put in nextDay.
        registrations.push_back(token.Register([wait = nextDay] { wait->TrySetCanceled(); }));
        return nextDay->Task();
    }
    std::vector<tasks::CancellationTokenRegistration> registrations;
    bool IsToday(const sys::DateTimeOffset&) override { return true; }
    bool IsOtherDayInFuture(const sys::DateTimeOffset&) override { return false; }
    bool IsOtherDayInPast(const sys::DateTimeOffset&) override { return false; }
};

class TimeProviderAsset : public Kavo::ReactiveAssets::ReactiveAsset<Kavo::TimeProviders::ITimeProvider> {};

} // namespace

// After midnight the view shows the new day's time; the one-shot form would stay at "0s".
TEST_F(TimeSpanViewTest, UntilNextDayViewReArmsAfterMidnight) {
    auto provider = sys::MakeRef<FakeTimeProvider>();
    auto asset = sys::MakeRef<TimeProviderAsset>();
    // The asset is marked as loaded by hand and given its value before the view that reads it
    // exists.
    asset->OnLoaded();
    asset->SetValue(provider);
    auto untilNextDay = object->AddComponent<TimeSpanUntilNextDayView>();
    untilNextDay->timeProvider = asset;
    untilNextDay->timeSpanView = view;
    Frames(1);
    EXPECT_EQ(Shown(), "2h 0m");
    EXPECT_EQ(provider->waits, 1);

    // The new time and a fresh source must be in place before the old one completes, because the
    // view resumes inside TrySetResult and the text is checked with no frame between. Had nextDay
    // been kept, the second wait would have received a task already finished. Two waits in total
    // mean it armed itself exactly once more.
    provider->untilMidnight = TimeSpan::FromHours(24);
    auto midnight = provider->nextDay;
    provider->nextDay = sys::MakeRef<tasks::TaskCompletionSource<>>();
    midnight->TrySetResult();
    EXPECT_EQ(Shown(), "1d 0h");
    Frames(2);
    EXPECT_EQ(provider->waits, 2);
}
