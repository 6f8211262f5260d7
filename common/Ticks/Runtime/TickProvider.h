// Drives one composite of tickables from the frame loop's update point at the game-time multiplier
// and publishes each tick's delta. Ticks from Initialize until Dispose.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "Ticks/Runtime/ITickProvider.h"
#include "rx/Subject.h"
#include "tasks/PlayerLoop.h"

#include <vector>

namespace Kavo::Ticks {

class TickProvider : public ITickProvider,
                     public virtual Initializables::IInitializable,
                     public rx::IDisposable {
public:
    // The multiplier is a fresh reactive float of 1.
    explicit TickProvider(const std::vector<sys::Ref<ITickable>>& tickables);
    TickProvider(sys::Ref<rx::IReadOnlyReactiveProperty<float>> timeMultiplier,
                 const std::vector<sys::Ref<ITickable>>& tickables);
    ~TickProvider() override;
    TickProvider(const TickProvider&) = delete;
    TickProvider& operator=(const TickProvider&) = delete;

    sys::Ref<rx::IObservable<float>> OnTick() override { return onTick_; }
    // Subscribes to the current player loop's update point.
    void Initialize() override;
    // Ends the per-frame subscription; neither completes OnTick nor empties the composite.
    void Dispose() override;

    void Add(sys::Ref<ITickable> tickable);
    void Add(const std::vector<sys::Ref<ITickable>>& tickables);
    void Remove(const sys::Ref<ITickable>& tickable);
    void Remove(const std::vector<sys::Ref<ITickable>>& tickables);

    // One tick with the given engine frame delta (what the per-frame callback runs).
    void TickFrame(float engineDeltaTime);

private:
    sys::Ref<rx::Subject<float>> onTick_;
    sys::Ref<CompositeTickable> compositeTickable_;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> timeMultiplier_;
    tasks::LoopCallbackToken updateSubscription_;
    tasks::PlayerLoop* loop_ = nullptr;
};

} // namespace Kavo::Ticks
