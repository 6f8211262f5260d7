/*
 * Runs the rate-the-app pop-up through its whole life: whether it may show, loading and unloading
 * it, and the in-app review flow with its fallback to the store page. The controller keeps its
 * decisions in preferences, so closing with a reason determines what CanShowPopUp answers later.
 * Each test builds a rig with a settable clock, a fake scene loader and a local review service
 * whose errors can be chosen. The review flow moves on only when the rig steps the engine, so a
 * test triggers it, steps some frames and then looks at preferences, log and opened addresses.
 */
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "RateApp/AndroidNativeRateAppPopUpDialogProvider.h"
#include "RateApp/RateAppPopUpController.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "support/FakeSceneLoader.h"
#include "support/TestSupport.h"
#include "system/CultureInfo.h"

#include <gtest/gtest.h>

namespace {

using Kavo::RateApp::AndroidNativeRateAppPopUpDialogProvider;
using Kavo::RateApp::RateAppPopUpController;
using Reason = RateAppPopUpController::CloseReason;

// Declaration order is construction order here: the log capture starts before the rest, the
// controller is built from the members above it, and closes exists before the subscription that
// fills it.
struct Rig {
    testsupport::LogCapture log;
    engine::Engine engine;
    sys::Ref<Kavo::PlayerPrefs::PlayerPrefsController> prefs =
        sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(
            sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>());
    sys::Ref<services::LocalInAppReview> review = sys::MakeRef<services::LocalInAppReview>();
    sys::Ref<testsupport::FakeSceneLoader> loader = sys::MakeRef<testsupport::FakeSceneLoader>();
    // Starts the clock at a fixed noon on 10 May 2024 with an offset of two hours, so no result
    // depends on the real date. The stored texts in the skip-time test are chosen against this
    // moment.
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(sys::DateTimeOffset(2024, 5, 10, 12, 0, 0, sys::TimeSpan::FromHours(2)));
        return c;
    }();
    sys::TimeSpan cooldown = sys::TimeSpan::FromDays(3);
    sys::Ref<RateAppPopUpController> controller = sys::MakeRef<RateAppPopUpController>(
        prefs, sys::MakeRef<AndroidNativeRateAppPopUpDialogProvider>(review), loader, clock, cooldown);
    std::vector<bool> closes;
    sys::Ref<rx::IDisposable> subscription =
        controller->OnRatePopUpClosed()->Subscribe([this](const bool& rated) { closes.push_back(rated); });

    // Steps the engine by hand at 60 frames a second; without it a triggered review flow would not
    // progress.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    void Advance(sys::TimeSpan span) { clock->SetFakeNow(clock->GetNow() + span); }
};

TEST(RateAppPopUpControllerTest, AfterLaterItIsHiddenUntilExactlyTheSkipTimePlusTheCooldown) {
    Rig rig;
    EXPECT_TRUE(rig.controller->CanShowPopUp()) << "a player who never postponed";
    rig.controller->ShowPopUp();
    EXPECT_TRUE(rig.controller->IsPopUpLoaded());
    // Closing without a reason counts as Later: it records the skip time and unloads the pop-up,
    // but raises no closed event.
    rig.controller->ClosePopUp();
    EXPECT_FALSE(rig.controller->IsPopUpLoaded());
    EXPECT_EQ(rig.loader->unloads, 1);
    EXPECT_TRUE(rig.closes.empty()) << "Later raises no event";
    // One tick short of three days the pop-up is still hidden. The next tick reaches skip time
    // plus cooldown exactly, and that moment already counts as allowed.
    rig.Advance(rig.cooldown - sys::TimeSpan::FromTicks(1));
    EXPECT_FALSE(rig.controller->CanShowPopUp());
    rig.Advance(sys::TimeSpan::FromTicks(1));
    EXPECT_TRUE(rig.controller->CanShowPopUp());
}

TEST(RateAppPopUpControllerTest, AfterDontShowAgainOrRatedItNeverShowsAgain) {
    for (Reason reason : {Reason::DontShowAgain, Reason::Rated}) {
        SCOPED_TRACE(static_cast<int>(reason));
        // A new rig for each reason, because the choice is kept in the preferences and would carry
        // over.
        Rig rig;
        rig.controller->ShowPopUp();
        rig.controller->ClosePopUp(reason);
        // Exactly one event is raised, true for Rated and false for DontShowAgain.
        EXPECT_EQ(rig.closes, std::vector<bool>{reason == Reason::Rated});
        // Ten years is far beyond the three-day cooldown, so what hides the pop-up now is the
        // lasting choice and not a skip time.
        rig.Advance(sys::TimeSpan::FromDays(3650));
        EXPECT_FALSE(rig.controller->CanShowPopUp());
    }
}

TEST(RateAppPopUpControllerTest, ABadReasonFailsOnCloseReasonAndChangesNothing) {
    Rig rig;
    rig.controller->ShowPopUp();
    try {
        // 7 matches no reason. The value is refused before anything is touched, so the pop-up
        // stays loaded, nothing is unloaded and no skip time is written.
        rig.controller->ClosePopUp(static_cast<Reason>(7));
        FAIL();
    } catch (const sys::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "closeReason");
    }
    EXPECT_TRUE(rig.controller->IsPopUpLoaded());
    EXPECT_EQ(rig.loader->unloads, 0);
    EXPECT_FALSE(rig.prefs->HasKey(RateAppPopUpController::SkippedKey));
}

TEST(RateAppPopUpControllerTest, TheFlowMarksThePromptRatedWhateverItsOutcomeUnlessClosedByHand) {
    struct Case {
        const char* name;
        services::ReviewErrorCode requestError;
        services::ReviewErrorCode launchError;
        bool closeByHand;
        const char* error;
    };
    // A null error means the flow ends without the store page. With an error from either step, the
    // message is logged and the store page opened, yet the prompt still counts as rated.
    const Case cases[] = {
        {"the flow runs", services::ReviewErrorCode::NoError, services::ReviewErrorCode::NoError, false,
         nullptr},
        {"no flow", services::ReviewErrorCode::ErrorRequestingFlow, services::ReviewErrorCode::NoError, false,
         "Error while requesting review flow: ErrorRequestingFlow redirecting to store"},
        {"no launch", services::ReviewErrorCode::NoError, services::ReviewErrorCode::ErrorLaunchingFlow,
         false, "Error while requesting launching flow: ErrorLaunchingFlow redirecting to store"},
        {"closed by hand", services::ReviewErrorCode::NoError, services::ReviewErrorCode::NoError, true,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The identifier becomes the id in the store address expected below.
        rig.engine.App().SetIdentifier("com.hollowpine.ringfort");
        rig.review->SetRequestError(c.requestError);
        rig.review->SetLaunchError(c.launchError);
        rig.controller->ShowPopUp();
        rig.controller->TriggerRateApp();
        if (c.closeByHand) {
            // Comes after the trigger but before any frame, so the flow finishes on a pop-up that
            // is already closed. It still logs its end, but the prompt is not marked as rated.
            rig.controller->ClosePopUp();
        }
        rig.Frames(4);
        EXPECT_FALSE(rig.controller->IsPopUpLoaded());
        EXPECT_EQ(rig.prefs->GetBool(RateAppPopUpController::RatedKey, false)->Value(), !c.closeByHand);
        const auto& urls = rig.engine.App().OpenedUrls();
        if (c.error) {
            EXPECT_TRUE(rig.log->Contains(sys::LogLevel::Error, c.error));
            EXPECT_EQ(urls, std::vector<std::string>{
                                "https://play.google.com/store/apps/details?id=com.hollowpine.ringfort"});
        } else {
            EXPECT_TRUE(urls.empty());
            EXPECT_TRUE(rig.log->Contains(sys::LogLevel::Info, "Android rate process finished"));
        }
    }
}

TEST(RateAppPopUpControllerTest, TheSkipTimeIsWrittenInTheRoundTripFormAndOlderFormsNeverThrow) {
    struct Case {
        const char* name;
        std::string stored;
        bool canShow;
        bool warned;
    };
    // The default text form is read month first, so the first entry equals the rig's now and falls
    // within the cooldown, while the one from 2020 is long past it. Text that cannot be read logs
    // one warning and counts as no skip time, so the pop-up may show.
    const Case cases[] = {
        {"the default text form of now", "05/10/2024 12:00:00 +02:00", false, false},
        {"the default text form long ago", "05/10/2020 12:00:00 +02:00", true, false},
        {"another culture's text", "10.05.2024 12:00:00 +02:00", true, true},
        {"no date at all", "gestern", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.prefs->SetString(RateAppPopUpController::SkippedKey, c.stored);
        EXPECT_EQ(rig.controller->CanShowPopUp(), c.canShow);
        EXPECT_EQ(rig.log->Count(sys::LogLevel::Warning), c.warned ? 1u : 0u);
    }
    // The second half needs a rig without a stored text, so that the controller writes the skip
    // time itself.
    Rig rig;
    rig.controller->ShowPopUp();
    rig.controller->ClosePopUp();
    const std::string written = rig.prefs->GetString(RateAppPopUpController::SkippedKey, "")->Value();
    EXPECT_EQ(written, rig.clock->GetNow().ToString("o"));
    EXPECT_EQ(sys::DateTimeOffset::Parse(written), rig.clock->GetNow());
    // Read back under another current culture.
    const sys::CultureInfo previous = sys::CultureInfo::CurrentCulture();
    // German dates put the day first and use dots, so reading the stored text must not depend on
    // the current culture.
    sys::CultureInfo::SetCurrentCulture(sys::CultureInfo::Get("de-DE"));
    EXPECT_FALSE(rig.controller->CanShowPopUp());
    // The culture is set through a static call and would otherwise leak into later tests. The
    // check above is an EXPECT, which carries on after a failure, so this line is still reached.
    sys::CultureInfo::SetCurrentCulture(previous);
    EXPECT_EQ(rig.log->Count(sys::LogLevel::Warning), 0u);
}

} // namespace
