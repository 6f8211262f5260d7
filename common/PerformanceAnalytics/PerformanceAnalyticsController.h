// Measures every frame's real duration and the memory in use, and at a fixed interval reports
// their averages and maxima, the share of slow frames and the scenes loaded during slow frames as
// one analytics event. A frame that is not slow does a few additions and one memory read, and
// allocates nothing.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "Initalizables/IInitializable.h"
#include "rx/Core.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::PerformanceAnalytics {

class PerformanceAnalyticsController final : public virtual Initializables::IInitializable,
                                             public virtual rx::IDisposable {
public:
    static constexpr const char* EventName = "performance_analytics_data";
    static constexpr float TargetFrameTimeGracePercentage = 0.85f;

    PerformanceAnalyticsController(sys::Ref<Analytics::IAnalyticsService> analyticsService,
                                   std::int32_t targetFrameRate,
                                   std::int32_t performanceAnalyticsSendIntervalSeconds);

    void Initialize() override;
    void Dispose() override;

    // One frame of duration `deltaTime` seconds (the per-frame stream calls it with the unscaled delta).
    void UpdateStep(float deltaTime);

    float TargetFrameTimeSeconds() const { return targetFrameTimeSeconds_; }

private:
    void CollectLoadedScenes();
    void SendReport();

    sys::Ref<Analytics::IAnalyticsService> analyticsService_;
    float targetFrameTimeSeconds_;
    std::int32_t performanceAnalyticsSendIntervalSeconds_;
    // In the order first seen; only slow frames add to it.
    std::vector<std::string> performanceCriticalSceneNamesLoadedDuringInterval_;
    // Running sums stand for the per-frame sample lists: the report needs only their means.
    double frameTimeSum_ = 0.0;
    double usedMemoryBytesSum_ = 0.0;
    // Frames in the report being gathered, the frame that sends it included.
    std::int32_t frameCount_ = 0;
    std::int32_t framesOverTargetFrameTimeCount_ = 0;
    float maxFrameTime_ = 0.0f;
    float maxUsedMemoryBytes_ = 0.0f;
    float performanceAnalyticsSendTimer_ = 0.0f;
    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::PerformanceAnalytics
