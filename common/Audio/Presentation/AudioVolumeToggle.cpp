/*
 * Ties a UI toggle to one volume of the bound audio controller, reading the volume once per model
 * change and writing 1 or 0 on each switch.
 */
#include "Audio/Presentation/AudioVolumeToggle.h"

#include "system/Weakly.h"

namespace Kavo::Audio::Presentation {

void AudioVolumeToggle::OnModelChanged(const sys::Ref<IAudioController>& model) {
    if (!toggle) {
        return;
    }
    toggle->SetIsOn(Volume(*model)->Value() > 0.0f);
    // Held weakly so the subscription does not keep the controller alive.
    std::weak_ptr<IAudioController> weakModel = model;
    ModelSubscriptions().Add(toggle->OnValueChangedAsObservable()->Subscribe(
        sys::Weakly(*this, [weakModel](AudioVolumeToggle& self, bool on) {
            if (auto m = weakModel.lock()) {
                self.SetVolume(*m, on ? 1.0f : 0.0f);
            }
        })));
}

} // namespace Kavo::Audio::Presentation
