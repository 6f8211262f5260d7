// Draws a flying-icons controller's bursts as particles of one particle system and counts each
// icon that reaches the counter's target. A burst emits at most its limit of icons, spread over
// the particle system's duration; each icon stands for a whole number of counted units (the
// remainder spread over the first icons), so every burst is counted out exactly.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "rx/ReactiveProperty.h"

#include <deque>
#include <vector>

namespace Kavo::FlyingIcons {

class FlyingIconsPresenter : public engine::Behaviour, public virtual IFlyingIconsBurstConsumer {
public:
    FlyingIconsPresenter() = default;
    FlyingIconsPresenter(const FlyingIconsPresenter& other);
    ENGINE_CLONEABLE(FlyingIconsPresenter)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(particles); }

    // --- stored fields ---
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<IFlyingIconsController>> controller;
    // Its shape, lifetime, forces and collision target are set up on it.
    sys::Ref<engine::ParticleSystem> particles;
    std::int32_t maxParticleCountPerBurst = 20;

    // --- IFlyingIconsBurstConsumer ---
    void Burst(engine::Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> TotalOutstandingCount() const override {
        return totalOutstandingCount_;
    }
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t count) override;

    // The particles show this sprite's region of its texture.
    void SetSprite(const sys::Ref<engine::Sprite>& sprite);

    // Units one icon of the latest burst stands for (on average).
    float CountPerParticle() const { return countPerParticle_; }
    // Worths of icons emitted or still to emit and not yet counted.
    std::size_t QueuedWorthCount() const { return particleWorth_.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Emit(std::int32_t frames, std::int32_t count);
    void OnParticleCollision(const sys::Ref<engine::GameObject>& other);
    void CountArrival(float worth);
    engine::Vector3 EmissionPoint(engine::Vector3 source) const;
    sys::Ref<IFlyingIconsBurstConsumer> Self();

    float countPerParticle_ = 1.0f;
    sys::Ref<engine::Canvas> canvas_;
    sys::Ref<rx::ReactiveProperty<float>> totalOutstandingCount_ =
        sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
    std::vector<engine::ParticleCollisionEvent> collisionEvents_;
    std::deque<float> particleWorth_;
    // Emission routines that have icons left to emit: the particle system only counts as done
    // once none has.
    std::int32_t emittingRoutines_ = 0;
};

} // namespace Kavo::FlyingIcons
