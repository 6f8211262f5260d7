/*
 * The per-frame stream feeds UpdateStep, which adds the frame's duration and the used memory to
 * running totals and notes the loaded scenes when the frame was slow. Once the timer reaches the
 * interval, SendReport turns the totals into one event and clears them, so a report covers only
 * its own frames. Initialize starts the stream and Dispose ends it.
 */
#include "PerformanceAnalytics/PerformanceAnalyticsController.h"

#include "engine/SceneManager.h"
#include "rx/FrameStreams.h"
#include "services/performance/SystemMemory.h"
#include "system/Exceptions.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>

namespace Kavo::PerformanceAnalytics {

namespace {

constexpr float BytesPerMegabyte = 1048576.0f;
constexpr std::size_t MaxScenesTextLength = 99;

} // namespace

// The grace factor loosens the limit: a target rate of 60 gives 1 / (60 * 0.85), about 19.6 ms
// instead of 16.7, so a frame counts as slow only when it runs below 51 frames per second.
PerformanceAnalyticsController::PerformanceAnalyticsController(
    sys::Ref<Analytics::IAnalyticsService> analyticsService, std::int32_t targetFrameRate,
    std::int32_t performanceAnalyticsSendIntervalSeconds)
    : analyticsService_(std::move(analyticsService)),
      targetFrameTimeSeconds_(1.0f / (static_cast<float>(targetFrameRate) * TargetFrameTimeGracePercentage)),
      performanceAnalyticsSendIntervalSeconds_(performanceAnalyticsSendIntervalSeconds) {
    if (!analyticsService_) {
        throw sys::ArgumentNullException("analyticsService");
    }
}

void PerformanceAnalyticsController::Initialize() {
    // The callback holds a bare this, so Dispose has to run before the object is destroyed.
    subscription_ = rx::EveryUpdate()->Subscribe([this](const std::int64_t&) {
        UpdateStep(tasks::PlayerLoop::RequireCurrent().Time().UnscaledDeltaTime());
    });
}

// Stops the measuring without sending the totals gathered so far. A second call finds no
// subscription and does nothing.
void PerformanceAnalyticsController::Dispose() {
    if (subscription_) {
        subscription_->Dispose();
        subscription_ = nullptr;
    }
}

void PerformanceAnalyticsController::UpdateStep(float deltaTime) {
    if (deltaTime > targetFrameTimeSeconds_) {
        ++framesOverTargetFrameTimeCount_;
        CollectLoadedScenes();
    }
    maxFrameTime_ = std::max(maxFrameTime_, deltaTime);
    frameTimeSum_ += deltaTime;
    const auto usedMemory = static_cast<float>(services::SystemMemory::UsedBytes());
    usedMemoryBytesSum_ += usedMemory;
    maxUsedMemoryBytes_ = std::max(maxUsedMemoryBytes_, usedMemory);
    // Counted before the report, so the report divides by the frames it covers.
    ++frameCount_;
    performanceAnalyticsSendTimer_ += deltaTime;
    if (performanceAnalyticsSendTimer_ >= static_cast<float>(performanceAnalyticsSendIntervalSeconds_)) {
        SendReport();
        // The overshoot is dropped, not carried over: with an interval of 10 seconds reached at
        // 10.02, the next report is due a full 10 seconds later.
        performanceAnalyticsSendTimer_ = 0.0f;
    }
}

// Adds each loaded scene's name once per report, so a scene present during 50 slow frames is
// listed a single time.
void PerformanceAnalyticsController::CollectLoadedScenes() {
    // Asked anew each slow frame: an index names another scene after loads and unloads.
    const std::size_t count = engine::SceneManager::SceneCount();
    for (std::size_t i = 0; i < count; ++i) {
        auto scene = engine::SceneManager::GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) {
            continue;
        }
        auto& names = performanceCriticalSceneNamesLoadedDuringInterval_;
        if (std::find(names.begin(), names.end(), scene->Name()) == names.end()) {
            names.push_back(scene->Name());
        }
    }
}

void PerformanceAnalyticsController::SendReport() {
    std::string scenes;
    for (const auto& name : performanceCriticalSceneNamesLoadedDuringInterval_) {
        if (!scenes.empty()) {
            scenes += ",";
        }
        scenes += name;
    }
    // Cuts by length alone, so the last name in the list may be partial.
    if (scenes.size() > MaxScenesTextLength) {
        scenes.resize(MaxScenesTextLength);
    }
    const float frames = static_cast<float>(frameCount_);
    Analytics::AnalyticsParameters attributes;
    // The divisor is at least 1, because UpdateStep counts the current frame before it asks for a
    // report.
    attributes.insert("averageFrameTime", sys::Any(static_cast<float>(frameTimeSum_ / frameCount_)));
    // Sent as a fraction from 0 to 1: 3 slow frames out of 60 give 0.05.
    attributes.insert("framesOverTargetTimePercent",
                      sys::Any(static_cast<float>(framesOverTargetFrameTimeCount_) / frames));
    attributes.insert("maxFrameTime", sys::Any(maxFrameTime_));
    attributes.insert("averageUsedMemoryMB",
                      sys::Any(static_cast<float>(usedMemoryBytesSum_ / frameCount_) / BytesPerMegabyte));
    attributes.insert("maxUsedMemoryMB", sys::Any(maxUsedMemoryBytes_ / BytesPerMegabyte));
    attributes.insert("performanceCriticalScenes", sys::Any(scenes));
    analyticsService_->LogEvent(EventName, attributes);

    // Clears everything the next report gathers anew; the send timer is reset by UpdateStep.
    maxFrameTime_ = 0.0f;
    maxUsedMemoryBytes_ = 0.0f;
    frameCount_ = 0;
    framesOverTargetFrameTimeCount_ = 0;
    performanceCriticalSceneNamesLoadedDuringInterval_.clear();
    frameTimeSum_ = 0.0;
    usedMemoryBytesSum_ = 0.0;
}

} // namespace Kavo::PerformanceAnalytics
