/*
 * Forwards membership changes to one composite and, on each player-loop update, ticks it with the
 * scaled delta. Nothing runs by itself until Initialize subscribes; Dispose stops the updates and
 * a later Initialize starts them again.
 */
#include "Ticks/Runtime/TickProvider.h"

#include "rx/ReactiveProperty.h"
#include "system/Exceptions.h"

namespace Kavo::Ticks {

TickProvider::TickProvider(const std::vector<sys::Ref<ITickable>>& tickables)
    : TickProvider(sys::MakeRef<rx::ReactiveProperty<float>>(1.0f), tickables) {}

TickProvider::TickProvider(sys::Ref<rx::IReadOnlyReactiveProperty<float>> timeMultiplier,
                           const std::vector<sys::Ref<ITickable>>& tickables)
    : onTick_(sys::MakeRef<rx::Subject<float>>()), compositeTickable_(sys::MakeRef<CompositeTickable>()),
      timeMultiplier_(std::move(timeMultiplier)) {
    // The member is tested, not the parameter, which the initialiser list has already moved from.
    if (!timeMultiplier_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'timeMultiplier')");
    }
    Add(tickables);
}

// The frame callback captures a bare this, so it must be gone before the object is.
TickProvider::~TickProvider() {
    updateSubscription_.Dispose();
}

void TickProvider::Initialize() {
    // Ends an earlier subscription first, so that a repeated Initialize does not tick twice per
    // frame.
    updateSubscription_.Dispose();
    loop_ = &tasks::PlayerLoop::RequireCurrent();
    updateSubscription_ =
        loop_->AddCallback(tasks::PlayerLoopTiming::Update, [this] { TickFrame(loop_->Time().DeltaTime()); });
}

void TickProvider::Dispose() {
    updateSubscription_.Dispose();
}

void TickProvider::Add(sys::Ref<ITickable> tickable) {
    compositeTickable_->Add(std::move(tickable));
}

void TickProvider::Add(const std::vector<sys::Ref<ITickable>>& tickables) {
    for (const auto& tickable : tickables) {
        compositeTickable_->Add(tickable);
    }
}

void TickProvider::Remove(const sys::Ref<ITickable>& tickable) {
    compositeTickable_->Remove(tickable);
}

void TickProvider::Remove(const std::vector<sys::Ref<ITickable>>& tickables) {
    for (const auto& tickable : tickables) {
        compositeTickable_->Remove(tickable);
    }
}

void TickProvider::TickFrame(float engineDeltaTime) {
    // Read afresh on each tick: a multiplier of 0.5 and a 0.02 s frame give 0.01.
    const float delta = timeMultiplier_->Value() * engineDeltaTime;
    compositeTickable_->Tick(delta);
    // Published after the members have run; an exception from one of them skips it for that frame.
    onTick_->OnNext(delta);
}

} // namespace Kavo::Ticks
