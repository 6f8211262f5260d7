#include "Haptics/Presentation/HapticsToggle.h"

#include "engine/GameObject.h"

namespace Kavo::Haptics::Presentation {

void HapticsToggle::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    toggle = GetComponent<engine::Toggle>();
}

void HapticsToggle::OnModelChanged(const sys::Ref<IHapticsEnabledController>& model) {
    if (!toggle) {
        return;
    }
    // Set before the subscription exists, so showing the setting is not taken for a change.
    toggle->SetIsOn(model->HapticsEnabled()->Value());
    std::weak_ptr<IHapticsEnabledController> weakModel = model;
    ModelSubscriptions().Add(toggle->OnValueChangedAsObservable()->Subscribe([weakModel](const bool& value) {
        if (auto m = weakModel.lock()) {
            m->SetEnabled(value);
        }
    }));
}

} // namespace Kavo::Haptics::Presentation
