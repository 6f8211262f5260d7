/*
 * RunInternal launches Install and returns without waiting for it. Install yields until late in
 * the frame, starts the tuner and only then subscribes to its uploads.
 */
#include "PerformanceAnalytics/BootstrapAndroidPerformanceTuner.h"

#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

namespace Kavo::PerformanceAnalytics {

// A null argument is replaced here, so Install can use tuner_ without testing it.
BootstrapAndroidPerformanceTuner::BootstrapAndroidPerformanceTuner(
    sys::Ref<services::IPerformanceTuner> tuner)
    : tuner_(tuner ? std::move(tuner) : sys::MakeRef<services::LocalPerformanceTuner>()) {}

tasks::Task<> BootstrapAndroidPerformanceTuner::RunInternal(tasks::CancellationToken) {
    Install(std::static_pointer_cast<BootstrapAndroidPerformanceTuner>(shared_from_this())).Forget();
    return {};
}

// Static, with its own reference taken by value: the coroutine keeps the object alive across the
// yield even if the caller has let go of it.
tasks::Task<> BootstrapAndroidPerformanceTuner::Install(sys::Ref<BootstrapAndroidPerformanceTuner> self) {
    co_await tasks::Yield(tasks::PlayerLoopTiming::LastPostLateUpdate);
    const std::string code = self->tuner_->Start();
    sys::Log::Info(sys::Format("Performance Tuner started with code: {0}", code));
    self->uploadSubscription_ = self->tuner_->OnUploadLog()->Subscribe([](const std::string& requestName) {
        sys::Log::Info(sys::Format("Telemetry uploaded with request name: {0}", requestName));
    });
}

} // namespace Kavo::PerformanceAnalytics
