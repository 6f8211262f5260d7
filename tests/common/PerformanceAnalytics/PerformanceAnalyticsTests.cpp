/*
 * Checks the performance report that is built up from frame times, memory samples and scene names,
 * and sent through an analytics service that records its calls. Most tests push frame times
 * straight into the controller, so no real time passes; one lets the engine's own frames feed it.
 * A report goes out on the frame that fills the interval, and that frame counts in it. The last
 * two tests cover the start of the performance tuner and the system's memory reader.
 */
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "PerformanceAnalytics/BootstrapAndroidPerformanceTuner.h"
#include "PerformanceAnalytics/PerformanceAnalyticsController.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "services/performance/SystemMemory.h"
#include "support/RecordingAnalyticsService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Kavo::PerformanceAnalytics::PerformanceAnalyticsController;

// Holds an engine, a recording service and a memory figure the test can change. The reader
// captures this, so a Rig must stay where it was built, and the destructor removes the reader
// before the figure is gone.
struct Rig {
    engine::Engine engine;
    sys::Ref<testsupport::RecordingAnalyticsService> analytics =
        sys::MakeRef<testsupport::RecordingAnalyticsService>();
    // One megabyte in bytes, so the reported figures are whole numbers.
    std::int64_t memory = 1048576;

    Rig() {
        services::SystemMemory::SetReader([this] { return memory; });
    }
    ~Rig() { services::SystemMemory::SetReader(nullptr); }
    // A target of 60 frames a second, with the report interval in seconds.
    sys::Ref<PerformanceAnalyticsController> Controller(std::int32_t interval) {
        return sys::MakeRef<PerformanceAnalyticsController>(analytics, 60, interval);
    }
    std::size_t Reports() const { return analytics->calls.size(); }
    // Both lookups throw when the report or the parameter is missing, so a wrong name ends the
    // test instead of reading as zero.
    float Attribute(const char* name, std::size_t report = 0) const {
        return analytics->calls.at(report).parameters.at(name).Get<float>();
    }
    std::string Scenes(std::size_t report = 0) const {
        return analytics->calls.at(report).parameters.at("performanceCriticalScenes").Get<std::string>();
    }
};

TEST(PerformanceAnalyticsTest, AFrameIsSlowPastTheGraceOfTheTargetFrameTime) {
    struct Case {
        float frame;
        float slowShare;
    };
    // The two frame times lie on either side of the limit of about 0.0196 seconds.
    for (const Case c : {Case{0.019f, 0.0f}, Case{0.020f, 1.0f}}) {
        SCOPED_TRACE(c.frame);
        Rig rig;
        auto controller = rig.Controller(1);
        EXPECT_NEAR(controller->TargetFrameTimeSeconds(), 0.0196f, 0.0001f);
        controller->UpdateStep(c.frame);
        // This frame fills the one second interval and is slow itself, hence the added 1 below:
        // the share is 0.5 after the quick frame and 1 after the slow one.
        controller->UpdateStep(1.0f);
        ASSERT_EQ(rig.Reports(), 1u);
        EXPECT_FLOAT_EQ(rig.Attribute("framesOverTargetTimePercent"), (c.slowShare + 1.0f) / 2.0f);
    }
}

TEST(PerformanceAnalyticsTest, TheReportGoesOutOnTheFrameThatReachesTheIntervalAndCountsIt) {
    Rig rig;
    auto controller = rig.Controller(60);
    // 119 frames of 0.5 make 59.5 seconds, one frame short of the interval. Halves add up exactly
    // in floating point, so the report cannot slip by a frame.
    for (int i = 0; i < 119; ++i) {
        controller->UpdateStep(0.5f);
    }
    EXPECT_EQ(rig.Reports(), 0u);
    rig.memory = 121 * 1048576;
    controller->UpdateStep(0.5f);
    ASSERT_EQ(rig.Reports(), 1u);
    EXPECT_EQ(rig.analytics->calls[0].name, "performance_analytics_data");
    EXPECT_FLOAT_EQ(rig.Attribute("averageFrameTime"), 0.5f);
    EXPECT_FLOAT_EQ(rig.Attribute("maxUsedMemoryMB"), 121.0f) << "the reporting frame's sample is in";
    // 119 samples of 1 MB and one of 121 MB add up to 240, which over 120 frames gives 2.
    EXPECT_FLOAT_EQ(rig.Attribute("averageUsedMemoryMB"), 2.0f);
    EXPECT_FLOAT_EQ(rig.Attribute("framesOverTargetTimePercent"), 1.0f);
}

TEST(PerformanceAnalyticsTest, TheSlowShareDividesByTheFramesOfTheReport) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        float share;
    };
    // The 24 slow and 75 quick frames take about 1.34 seconds, less than the interval of 2. The
    // frame of 10 seconds then triggers the report and is the 25th slow one of 100.
    std::vector<float> quarter(24, 0.03125f);
    quarter.insert(quarter.end(), 75, 0.0078125f);
    quarter.push_back(10.0f);
    const Case cases[] = {
        {"25 slow of 100", quarter, 0.25f},
        {"the first frame reaches the interval", {2.0f}, 1.0f},
        {"one slow of four in the first interval", {0.01f, 0.01f, 0.01f, 2.0f}, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto controller = rig.Controller(2);
        for (float frame : c.frames) {
            controller->UpdateStep(frame);
        }
        ASSERT_EQ(rig.Reports(), 1u);
        EXPECT_FLOAT_EQ(rig.Attribute("framesOverTargetTimePercent"), c.share);
        // The next interval starts empty.
        for (float frame : c.frames) {
            // The same frames again must give the same share. Counts carried over from the first
            // report would change it.
            controller->UpdateStep(frame);
        }
        ASSERT_EQ(rig.Reports(), 2u);
        EXPECT_FLOAT_EQ(rig.Attribute("framesOverTargetTimePercent", 1), c.share);
        // The last frame is the longest in each case, so it is also the maximum.
        EXPECT_FLOAT_EQ(rig.Attribute("maxFrameTime", 1), c.frames.back());
    }
}

TEST(PerformanceAnalyticsTest, ScenesLoadedDuringSlowFramesAreNamedAndCutTo99Characters) {
    Rig rig;
    auto controller = rig.Controller(1);
    controller->UpdateStep(1.0f);
    EXPECT_EQ(rig.Scenes(0), "") << "no slow frame saw a scene";
    // The lengths 40, 39 and 39 with two commas make 120 characters. The cut at 99 falls inside
    // the third name, after 18 of its letters.
    const std::string a(40, 'a');
    const std::string b(39, 'b');
    const std::string c(39, 'c');
    rig.engine.Scenes().CreateScene(a);
    rig.engine.Scenes().CreateScene(b);
    rig.engine.Scenes().CreateScene(c);
    controller->UpdateStep(0.5f);
    // The second half second fills the interval. Both slow frames saw the same three scenes, yet
    // each name appears once.
    controller->UpdateStep(0.5f);
    const std::string joined = a + "," + b + "," + c;
    ASSERT_EQ(joined.size(), 120u);
    EXPECT_EQ(rig.Scenes(1), joined.substr(0, 99));

    controller->UpdateStep(0.01f);
    controller->UpdateStep(1.0f);
    EXPECT_EQ(rig.Scenes(2), joined.substr(0, 99)) << "only slow frames collect, each one anew";
}

TEST(PerformanceAnalyticsTest, ASceneLoadedAtAnUnloadedScenesIndexIsNamedRight) {
    Rig rig;
    auto controller = rig.Controller(1);
    rig.engine.Scenes().CreateScene("Menu");
    rig.engine.Scenes().CreateScene("Battle");
    controller->UpdateStep(1.0f);
    EXPECT_EQ(rig.Scenes(0), "Menu,Battle");
    auto unload = engine::SceneManager::UnloadSceneAsync("Battle");
    // The unloading completes during a frame, so one is run before the result is checked.
    rig.engine.Step(1.0 / 60.0);
    ASSERT_TRUE(unload.IsCompletedSuccessfully());
    // The new scene takes the place that "Battle" left. A name remembered by index would still
    // read "Battle" in the next report.
    rig.engine.Scenes().CreateScene("Shop");
    controller->UpdateStep(1.0f);
    EXPECT_EQ(rig.Scenes(1), "Menu,Shop");
}

TEST(PerformanceAnalyticsTest, ThePerFrameStreamFeedsTheUnscaledFrameTimeUntilDisposal) {
    Rig rig;
    auto controller = rig.Controller(1);
    controller->Initialize();
    // At time scale zero the scaled frame time is zero and would never fill the interval, so a
    // report proves that the unscaled time is used.
    rig.engine.GetTime().SetTimeScale(0.0f);
    // Seventy frames are about 1.17 seconds: one report, with the second not yet due.
    for (int i = 0; i < 70; ++i) {
        rig.engine.Step(1.0 / 60.0);
    }
    ASSERT_EQ(rig.Reports(), 1u);
    EXPECT_NEAR(rig.Attribute("averageFrameTime"), 1.0f / 60.0f, 1e-4f);
    controller->Dispose();
    // With the first seventy this makes 140 frames, past the 120 at which a second report would be
    // due if the stream were still connected.
    for (int i = 0; i < 70; ++i) {
        rig.engine.Step(1.0 / 60.0);
    }
    EXPECT_EQ(rig.Reports(), 1u);
}

TEST(PerformanceTunerStepTest, StartsAtTheFramesEndAndLogsItsCodeAndUploads) {
    testsupport::LogCapture log;
    engine::Engine engine;
    auto tuner = sys::MakeRef<services::LocalPerformanceTuner>();
    auto step = sys::MakeRef<Kavo::PerformanceAnalytics::BootstrapAndroidPerformanceTuner>(tuner);
    auto run = step->Run(sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>(), {});
    // The step is already complete while the tuner has not started; the start comes with the
    // engine frame below.
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << "the step does not wait for the tuner";
    EXPECT_EQ(tuner->StartCount(), 0);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(tuner->StartCount(), 1);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "Performance Tuner started with code: OK"));
    // An upload reported after the start must still reach the log, so the step's handler has to
    // outlast its run.
    tuner->RaiseUpload("upload-7");
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "Telemetry uploaded with request name: upload-7"));
}

TEST(SystemMemoryTest, TheSystemReaderGivesTheResidentSize) {
    // No Rig is alive here and its destructor clears the replaced reader, so this asks the system
    // itself. A running test process is expected to hold more than one megabyte.
    EXPECT_GT(services::SystemMemory::ResidentBytes(), 1024 * 1024);
}

} // namespace
