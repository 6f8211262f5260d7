#include "Audio/Presentation/AudioVolumeToggle.h"

namespace Kavo::Audio::Presentation {

void AudioVolumeToggle::OnModelChanged(const sys::Ref<IAudioController>& model) {
    if (!toggle) {
        return;
    }
    toggle->SetIsOn(Volume(*model)->Value() > 0.0f);
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<IAudioController> weakModel = model;
    ModelSubscriptions().Add(
        toggle->OnValueChangedAsObservable()->Subscribe([weak, weakModel](const bool& on) {
            auto self = std::static_pointer_cast<AudioVolumeToggle>(weak.lock());
            auto m = weakModel.lock();
            if (self && m) {
                self->SetVolume(*m, on ? 1.0f : 0.0f);
            }
        }));
}

} // namespace Kavo::Audio::Presentation
