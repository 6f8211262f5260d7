// The game HUD's wave counter: argument 0 of its text is the current wave, argument 1 the level's
// number of waves.
#pragma once

#include "Domain/Level/ILevelWaveController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"

namespace Kavo::Ringfort::Presentation {

class WaveProgressPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Level::ILevelWaveController> {
public:
    sys::Ref<UI::TextView> waveNumberTextView;

protected:
    void OnModelChanged(const sys::Ref<Level::ILevelWaveController>& model) override;
};

} // namespace Kavo::Ringfort::Presentation
