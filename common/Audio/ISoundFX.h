// A sound effect that picks its clip, volume and pitch itself; playing it returns the handle
// that ends it early.
#pragma once

#include "Ticks/Runtime/CompositeTickable.h"
#include "engine/Asset.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Vector3.h"
#include "rx/Core.h"

namespace Kavo::Audio {

class ISoundFX : public virtual sys::Object {
public:
    // What one play asks of the audio controller.
    struct OnPlaySFXData {
        sys::Ref<engine::AudioClip> Clip;
        float Volume = 1.0f;
        float Pitch = 1.0f;
        sys::Ref<engine::AudioMixerGroup> Channel;
        engine::Vector3 Position;
        float FadeOutDuration = 0.0f;
        bool IsLoop = false;
        // Ticks the playback besides the game's tickables; may be null.
        sys::Ref<Ticks::CompositeTickable> TimeModifier;
    };

    virtual sys::Ref<rx::IDisposable> Play() = 0;
    virtual sys::Ref<rx::IDisposable> Play(engine::Vector3 position) = 0;
};

} // namespace Kavo::Audio
