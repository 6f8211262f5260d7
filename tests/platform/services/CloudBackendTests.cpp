/*
 * Exercises local versions of two cloud services. The analytics one keeps events until collection
 * is enabled and then writes them as JSON lines, which the tests read back from a temporary file.
 * The app one answers a dependency check as its script says, and the tests run the frames of a
 * player loop by hand to see exactly when the answer comes.
 */
#include "JsonLines.h"
#include "services/cloud/CloudAnalytics.h"
#include "services/cloud/CloudApp.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using services::CloudAnalyticsParameter;
using services::DependencyStatus;
using services::LocalCloudAnalytics;
using services::LocalCloudApp;

using servicetests::ReadLines;

TEST(LocalCloudAnalytics, HoldsEventsUntilCollectionIsEnabledThenWritesThemInOrder) {
    testsupport::TempDir dir;
    const auto path = dir.File("analytics_events.jsonl");
    LocalCloudAnalytics analytics(path);
    analytics.LogEvent("open_Home", {{"page_name", std::string("Home")}, {"seconds", 1.5}});
    // Nothing may reach the file before collection is enabled, although the event is already held.
    EXPECT_TRUE(ReadLines(path).empty());
    analytics.SetUserId("user-1");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("Rate_App", {{"count", std::int64_t{3}}});
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "open_Home");
    EXPECT_EQ(lines[0]["parameters"]["page_name"], "Home");
    EXPECT_EQ(lines[0]["parameters"]["seconds"], 1.5);
    // The event carries the user id from when it was logged, not from when it was written.
    // SetUserId ran before the file was filled, yet the first event keeps an empty id.
    EXPECT_EQ(lines[0]["userId"], "");
    EXPECT_EQ(lines[1]["parameters"]["count"], 3);
    EXPECT_EQ(lines[1]["userId"], "user-1");
    EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"open_Home", "Rate_App"}));
}

TEST(LocalCloudAnalytics, AScriptedFailureThrowsAndRecordsNothing) {
    LocalCloudAnalytics analytics;
    analytics.SetFailure("offline");
    // Caught by hand so that the message can be checked. FAIL is reached only if LogEvent returns
    // normally.
    try {
        analytics.LogEvent("a", {});
        FAIL() << "no failure";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "offline");
    }
    analytics.SetFailure(std::nullopt);
    analytics.LogEvent("b", {});
    // No file is given and collection is never enabled, so EventNames also lists events that are
    // merely held.
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"b"});
}

TEST(LocalCloudApp, TheDependencyCheckAnswersAsScripted) {
    struct Case {
        const char* name;
        LocalCloudApp::Script script;
        // Frames after which the check is complete; -1: never within 100 frames.
        int completesAfter;
        bool fails;
        DependencyStatus status;
    };
    // The first script is left at its defaults, which fixes them as well: an Available answer
    // after one frame.
    const Case cases[] = {
        {"available on the next frame", {}, 1, false, DependencyStatus::Available},
        {"a missing dependency after 3 frames",
         {LocalCloudApp::Outcome::Answer, DependencyStatus::UnavailableMissing, 3, {}},
         3,
         false,
         DependencyStatus::UnavailableMissing},
        {"at once",
         {LocalCloudApp::Outcome::Answer, DependencyStatus::Available, 0, {}},
         0,
         false,
         DependencyStatus::Available},
        {"a failure",
         {LocalCloudApp::Outcome::Fail, DependencyStatus::Available, 2, "broken"},
         2,
         true,
         DependencyStatus::Available},
        {"never",
         {LocalCloudApp::Outcome::NeverAnswer, DependencyStatus::Available, 0, {}},
         -1,
         false,
         DependencyStatus::Available},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loop for each row keeps a check left unfinished by one row from running on in the
        // next.
        tasks::PlayerLoop loop;
        LocalCloudApp app;
        app.SetScript(c.script);
        auto check = app.CheckAndFixDependenciesAsync();
        const int frames = c.completesAfter < 0 ? 100 : c.completesAfter;
        for (int i = 0; i < frames; ++i) {
            // Asked before each frame, so an early answer fails too. With 3 frames the check must
            // be open before frames 0, 1 and 2 and complete after the last. With 0 the loop body
            // never runs, and the answer must be there at once.
            EXPECT_FALSE(check.IsCompleted()) << "frame " << i;
            loop.RunFrame(1.0 / 60.0);
        }
        if (c.completesAfter < 0) {
            EXPECT_FALSE(check.IsCompleted());
            continue;
        }
        ASSERT_TRUE(check.IsCompleted());
        if (c.fails) {
            // A failed check still counts as completed. The failure shows up only when the result
            // is asked for.
            EXPECT_THROW(check.Result(), sys::InvalidOperationException);
        } else {
            EXPECT_EQ(check.Result(), c.status);
        }
        EXPECT_EQ(app.CheckCount(), 1);
    }
}
