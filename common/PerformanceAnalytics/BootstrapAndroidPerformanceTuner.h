// The start-up step of the performance tuner: it starts the tuner at the end of the frame without
// holding up the start-up, and logs the start's code and every telemetry upload.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "services/performance/PerformanceTuner.h"

namespace Kavo::PerformanceAnalytics {

class BootstrapAndroidPerformanceTuner final : public Bootstrap::Bootstrapper {
public:
    // A null tuner stands for the platform's own (a local stand-in here).
    explicit BootstrapAndroidPerformanceTuner(sys::Ref<services::IPerformanceTuner> tuner = nullptr);

    const sys::Ref<services::IPerformanceTuner>& Tuner() const { return tuner_; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    static tasks::Task<> Install(sys::Ref<BootstrapAndroidPerformanceTuner> self);

    sys::Ref<services::IPerformanceTuner> tuner_;
    // Kept for the life of the application, as the tuner is.
    sys::Ref<rx::IDisposable> uploadSubscription_;
};

} // namespace Kavo::PerformanceAnalytics
