// The bursts of one kind of flying icon. Only the first consumer draws bursts and drives the
// count; every consumer takes part in holding counts back. Pending bursts complete in the order
// they started as their icons are counted, an overshoot carrying into the next burst; beyond
// MaxPendingBursts pending, later bursts join the newest one.
#pragma once

#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "rx/ReactiveProperty.h"
#include "tasks/TaskCompletionSource.h"

#include <deque>
#include <vector>

namespace Kavo::FlyingIcons {

class FlyingIconsController final : public IFlyingIconsController {
public:
    static constexpr std::size_t MaxPendingBursts = 11;

    FlyingIconsController() = default;
    FlyingIconsController(const FlyingIconsController&) = delete;
    FlyingIconsController& operator=(const FlyingIconsController&) = delete;
    ~FlyingIconsController() override;

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> OutstandingCount() const override {
        return outstandingCount_;
    }
    void AddConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) override;
    void RemoveConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) override;
    void Burst(engine::Vector3 source, std::int32_t count,
               std::int32_t overrideMaxParticleCount = 0) override;
    // With no consumer, or a count of 0 or less (nothing would ever land), the task is already
    // complete and nothing changes.
    tasks::Task<> BurstAsync(engine::Vector3 source, std::int32_t count,
                             std::int32_t overrideMaxParticleCount = 0) override;
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t count) override;

    std::size_t PendingBurstCount() const { return burstCompletionSources_.size(); }

private:
    struct PendingBurst {
        sys::Ref<tasks::TaskCompletionSource<>> source;
        // Icons this burst still waits for.
        std::int32_t outstanding = 0;
    };

    void SubscribeToFirstConsumer();
    void DropConsumerSubscription();
    void Recount(float total);

    sys::Ref<rx::ReactiveProperty<std::int32_t>> outstandingCount_ =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
    std::deque<PendingBurst> burstCompletionSources_;
    std::vector<sys::Ref<IFlyingIconsBurstConsumer>> consumers_;
    sys::Ref<rx::IDisposable> consumerSubscription_;
};

} // namespace Kavo::FlyingIcons
