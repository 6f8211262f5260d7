// Shows a health model: a bar of the fraction current / max (empty at a maximum of 0), a text of
// current and maximum, and a short flash of an overlay when health drops (one flash per 0.5 s,
// however many hits). The same component is each enemy's bar and the player's health.
#pragma once

#include "Domain/Health/IHealthController.h"
#include "Domain/Level/ILevelController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"
#include "tween/Sequence.h"

#include <memory>
#include <vector>

namespace Kavo::Ringfort::Presentation {

using FloatPresenter = ReactiveAssets::ReactiveAssetReferenceComponent<float>;

// The designer-set fields of HealthPresenter, copied whole with its object.
struct HealthPresenterSettings {
    sys::Ref<FloatPresenter> healthSlider;
    sys::Ref<UI::TextView> healthText;
    std::vector<sys::Ref<engine::Graphic>> flashGraphics;
    std::vector<sys::Ref<engine::SpriteRenderer>> flashRenderers;
    bool operator==(const HealthPresenterSettings&) const = default;
};

class HealthPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Health::IHealthController>,
                        public HealthPresenterSettings {
public:
    static constexpr float FlashDuration = 0.5f;

    HealthPresenter() = default;
    HealthPresenter(const HealthPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), HealthPresenterSettings(other) {}
    ENGINE_CLONEABLE(HealthPresenter)
    const HealthPresenterSettings& Settings() const { return *this; }
    void SetSettings(const HealthPresenterSettings& settings) {
        static_cast<HealthPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(healthSlider, healthText);
        map.Remap(flashGraphics);
        map.Remap(flashRenderers);
    }

    bool IsFlashing() const { return flashing_; }
    // Flashes started since the component was made (for tests and diagnostics).
    int FlashCount() const { return flashCount_; }

protected:
    void OnDestroy() override;
    void OnModelChanged(const sys::Ref<Health::IHealthController>& model) override;
    void OnModelChangedToNull() override;

private:
    engine::Routine Flash();
    void StopFlash();

    std::shared_ptr<tween::Sequence> flashSequence_;
    engine::RoutineHandle flashRoutine_;
    bool flashing_ = false;
    int flashCount_ = 0;
};

// The designer-set fields of PlayerHealthPresenter, copied whole with its object.
struct PlayerHealthPresenterSettings {
    sys::Ref<HealthPresenter> healthPresenter;
    bool operator==(const PlayerHealthPresenterSettings&) const = default;
};

// The player's health in the HUD: the level's health given to a health presenter.
class PlayerHealthPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Level::ILevelController>,
                              public PlayerHealthPresenterSettings {
public:
    PlayerHealthPresenter() = default;
    PlayerHealthPresenter(const PlayerHealthPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), PlayerHealthPresenterSettings(other) {}
    ENGINE_CLONEABLE(PlayerHealthPresenter)
    const PlayerHealthPresenterSettings& Settings() const { return *this; }
    void SetSettings(const PlayerHealthPresenterSettings& settings) {
        static_cast<PlayerHealthPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(healthPresenter); }

protected:
    void OnModelChanged(const sys::Ref<Level::ILevelController>& model) override;
    void OnModelChangedToNull() override;
};

} // namespace Kavo::Ringfort::Presentation
