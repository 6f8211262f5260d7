#include "UI/FlyingIcons/FlyingIconsController.h"

#include "rx/Disposable.h"

#include <algorithm>
#include <cmath>

namespace Kavo::FlyingIcons {

FlyingIconsController::~FlyingIconsController() {
    DropConsumerSubscription();
}

void FlyingIconsController::AddConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) {
    if (!consumer) {
        throw sys::ArgumentNullException("consumer");
    }
    consumers.push_back(consumer);
    if (consumers.size() == 1) {
        SubscribeToFirstConsumer();
    }
}

void FlyingIconsController::RemoveConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) {
    auto it = std::find(consumers.begin(), consumers.end(), consumer);
    if (it == consumers.end()) {
        return;
    }
    const bool wasFirst = it == consumers.begin();
    consumers.erase(it);
    if (!wasFirst) {
        return;
    }
    DropConsumerSubscription();
    if (consumers.empty()) {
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
    if (consumers.empty() || count <= 0) {
        return tasks::Task<>::CompletedTask();
    }
    sys::Ref<tasks::TaskCompletionSource<>> completion;
    if (burstCompletionSources.size() >= MaxPendingBursts) {
        auto& newest = burstCompletionSources.back();
        newest.outstanding += count;
        completion = newest.source;
    } else {
        completion = sys::MakeRef<tasks::TaskCompletionSource<>>();
        burstCompletionSources.push_back({completion, count});
    }
    outstandingCount->SetValue(outstandingCount->Value() + count);
    auto first = consumers.front();
    first->Burst(source, count, overrideMaxParticleCount);
    return completion->Task();
}

sys::Ref<rx::IDisposable> FlyingIconsController::IncreaseOutstandingCount(std::int32_t count) {
    auto all = sys::MakeRef<rx::CompositeDisposable>();
    // A snapshot: a consumer may come or go while it is told.
    const auto snapshot = consumers;
    for (const auto& consumer : snapshot) {
        all->Add(consumer->IncreaseOutstandingCount(count));
    }
    return all;
}

void FlyingIconsController::SubscribeToFirstConsumer() {
    consumerSubscription =
        consumers.front()->TotalOutstandingCount()->Subscribe([this](const float& total) { Recount(total); });
}

void FlyingIconsController::DropConsumerSubscription() {
    if (consumerSubscription) {
        consumerSubscription->Dispose();
        consumerSubscription = nullptr;
    }
}

void FlyingIconsController::Recount(float total) {
    const std::int32_t old = outstandingCount->Value();
    const auto now = static_cast<std::int32_t>(std::floor(total));
    outstandingCount->SetValue(now);
    std::int32_t arrived = old - now;
    while (!burstCompletionSources.empty()) {
        auto& oldest = burstCompletionSources.front();
        oldest.outstanding -= arrived;
        if (oldest.outstanding > 0) {
            return;
        }
        const std::int32_t leftover = -oldest.outstanding;
        auto source = oldest.source;
        // Off the queue before completing: an awaiter resumed inline may start the next burst.
        burstCompletionSources.pop_front();
        source->TrySetResult();
        if (leftover < 1) {
            return;
        }
        arrived = leftover;
    }
}

} // namespace Kavo::FlyingIcons
