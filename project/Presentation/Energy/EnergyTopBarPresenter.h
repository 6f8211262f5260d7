// The energy bar of the top bar: infinite, below the cap (with the time to the next point) or full.
// A change is shown one frame after it happened; the timer is set then and counts down by itself.
#pragma once

#include "Energy/Runtime/IEnergySystem.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Kavo::Template::Energy::Presentation {

struct EnergyTopBarPresenterSettings {
    sys::Ref<engine::GameObject> fullIndicator;
    sys::Ref<engine::GameObject> infiniteIndicator;
    sys::Ref<engine::GameObject> finiteIndicator;
    sys::Ref<UI::TimeSpanView> timer;
};

class EnergyTopBarPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::Energy::IEnergySystem> {
public:
    ENGINE_CLONEABLE(EnergyTopBarPresenter)
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(settings.fullIndicator);
        map.Remap(settings.infiniteIndicator);
        map.Remap(settings.finiteIndicator);
        map.Remap(settings.timer);
    }

    EnergyTopBarPresenterSettings settings;

protected:
    void OnModelChanged(const sys::Ref<Kavo::Energy::IEnergySystem>& model) override;

private:
    engine::Routine ShowNextFrame(sys::Ref<Kavo::Energy::IEnergySystem> model);
    void Show(const Kavo::Energy::IEnergySystem& model);
};

} // namespace Kavo::Template::Energy::Presentation
