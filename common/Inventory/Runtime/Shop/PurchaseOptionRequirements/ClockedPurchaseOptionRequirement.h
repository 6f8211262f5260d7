// The shared part of the daily and timed requirements: unfulfilled while one wait on the wall
// clock is pending, fulfilled when it completes. Each re-evaluation first reports false and ends
// the previous wait, so at most one is pending.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IPurchaseOptionRequirement.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/ReactiveProperty.h"
#include "tasks/CancellationTokenSource.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Kavo::Shop {

class ClockedPurchaseOptionRequirement
    : public IPurchaseOptionRequirement,
      public Initializables::IInitializable,
      public rx::IDisposable,
      public std::enable_shared_from_this<ClockedPurchaseOptionRequirement> {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFulfilled() const override { return isFulfilled_; }
    void Initialize() override { Reevaluate(); }
    void Dispose() override;

protected:
    explicit ClockedPurchaseOptionRequirement(sys::Ref<TimeProviders::ITimeProvider> timeProvider);

    using Wait = std::function<tasks::Task<>(tasks::CancellationToken)>;
    // Reports false, ends a pending wait, then reports true at once (no wait) or when `wait` ends.
    void Restart(const Wait& wait);
    virtual void Reevaluate() = 0;

    TimeProviders::ITimeProvider& Clock() const { return *timeProvider_; }
    const sys::Ref<TimeProviders::ITimeProvider>& ClockRef() const { return timeProvider_; }

private:
    static tasks::Task<> FulfillAfter(std::weak_ptr<ClockedPurchaseOptionRequirement> weak,
                                      tasks::Task<> wait, std::int64_t generation);
    void CancelPendingWait();

    sys::Ref<rx::ReactiveProperty<bool>> isFulfilled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
    // A wait that completes after a newer re-evaluation (or after Dispose) changes nothing.
    std::int64_t generation_ = 0;
    bool disposed_ = false;
};

} // namespace Kavo::Shop
