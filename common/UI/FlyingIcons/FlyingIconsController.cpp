/*
 * Tracks pending bursts and completes their tasks as the first consumer's total falls. BurstAsync
 * queues the count, raises the outstanding count and passes the burst to that consumer, whose
 * totals come back through Recount. The subscription has to move whenever the first consumer
 * changes, because new bursts go to the new one.
 */
#include "UI/FlyingIcons/FlyingIconsController.h"

#include "rx/Disposable.h"

#include <algorithm>
#include <cmath>

namespace Kavo::FlyingIcons {

FlyingIconsController::~FlyingIconsController() {
    // The subscription's callback holds a bare this, so it has to end before the controller does.
    DropConsumerSubscription();
}

void FlyingIconsController::AddConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) {
    if (!consumer) {
        throw sys::ArgumentNullException("consumer");
    }
    consumers_.push_back(consumer);
    if (consumers_.size() == 1) {
        SubscribeToFirstConsumer();
    }
}

void FlyingIconsController::RemoveConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) {
    auto it = std::find(consumers_.begin(), consumers_.end(), consumer);
    if (it == consumers_.end()) {
        return;
    }
    // Read before the erase, which invalidates the iterator.
    const bool wasFirst = it == consumers_.begin();
    consumers_.erase(it);
    if (!wasFirst) {
        return;
    }
    DropConsumerSubscription();
    if (consumers_.empty()) {
        // With nobody left to report arrivals, a total of 0 counts all that is outstanding as
        // arrived.
        Recount(0.0f);
    } else {
        SubscribeToFirstConsumer();
    }
}

void FlyingIconsController::Burst(engine::Vector3 source, std::int32_t count,
                                  std::int32_t overrideMaxParticleCount) {
    BurstAsync(source, count, overrideMaxParticleCount).Forget();
}

tasks::Task<> FlyingIconsController::BurstAsync(engine::Vector3 source, std::int32_t count,
                                                std::int32_t overrideMaxParticleCount) {
    if (consumers_.empty() || count <= 0) {
        return tasks::Task<>::CompletedTask();
    }
    sys::Ref<tasks::TaskCompletionSource<>> completion;
    if (burstCompletionSources_.size() >= MaxPendingBursts) {
        auto& newest = burstCompletionSources_.back();
        // The joining burst shares the newest one's task, which then waits for the icons of both.
        newest.outstanding += count;
        completion = newest.source;
    } else {
        completion = sys::MakeRef<tasks::TaskCompletionSource<>>();
        burstCompletionSources_.push_back({completion, count});
    }
    // Raised before the consumer is told, so when its total rises by the same count Recount sees
    // no difference. Otherwise the rise would look like a negative arrival and make the burst wait
    // for its icons twice.
    outstandingCount_->SetValue(outstandingCount_->Value() + count);
    auto first = consumers_.front();
    first->Burst(source, count, overrideMaxParticleCount);
    return completion->Task();
}

sys::Ref<rx::IDisposable> FlyingIconsController::IncreaseOutstandingCount(std::int32_t count) {
    auto all = sys::MakeRef<rx::CompositeDisposable>();
    // A snapshot: a consumer may come or go while it is told.
    const auto snapshot = consumers_;
    for (const auto& consumer : snapshot) {
        // Disposing the result undoes the increase for these consumers; one added later has no
        // part in it.
        all->Add(consumer->IncreaseOutstandingCount(count));
    }
    return all;
}

void FlyingIconsController::SubscribeToFirstConsumer() {
    // Needs at least one consumer, since front() on an empty vector is undefined.
    consumerSubscription_ = consumers_.front()->TotalOutstandingCount()->Subscribe(
        [this](const float& total) { Recount(total); });
}

void FlyingIconsController::DropConsumerSubscription() {
    if (consumerSubscription_) {
        consumerSubscription_->Dispose();
        consumerSubscription_ = nullptr;
    }
}

void FlyingIconsController::Recount(float total) {
    const std::int32_t old = outstandingCount_->Value();
    const auto now = static_cast<std::int32_t>(std::floor(total));
    outstandingCount_->SetValue(now);
    // A fall from 9 to 3 gives 6 arrivals: with bursts of 4 and 5 pending, the first completes and
    // passes 2 on, leaving the second waiting for 3. A rise gives a negative number, which makes
    // the oldest burst wait longer.
    std::int32_t arrived = old - now;
    while (!burstCompletionSources_.empty()) {
        auto& oldest = burstCompletionSources_.front();
        oldest.outstanding -= arrived;
        if (oldest.outstanding > 0) {
            return;
        }
        const std::int32_t leftover = -oldest.outstanding;
        auto source = oldest.source;
        // Off the queue before completing: an awaiter resumed inline may start the next burst.
        burstCompletionSources_.pop_front();
        source->TrySetResult();
        if (leftover < 1) {
            return;
        }
        arrived = leftover;
    }
}

} // namespace Kavo::FlyingIcons
