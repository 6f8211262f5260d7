// A sound effect over its configurations: each play picks a configuration, a clip, a volume and
// a pitch from the engine's random source and asks the controller to play them. Plays closer
// together than the picked configuration's least time between plays (in scaled game time) are
// dropped; the first play is never held back.
#pragma once

#include "Audio/IAudioController.h"
#include "Audio/SoundFXConfig.h"

#include <optional>
#include <vector>

namespace Kavo::Audio {

class SoundFX final : public ISoundFX {
public:
    // Throws ArgumentException without a configuration or with a configuration without clips.
    SoundFX(std::vector<SoundFXConfig> configs, sys::Ref<IAudioController> audioController);

    sys::Ref<rx::IDisposable> Play() override { return Play(engine::Vector3{}); }
    sys::Ref<rx::IDisposable> Play(engine::Vector3 position) override;

private:
    std::vector<SoundFXConfig> configs_;
    sys::Ref<IAudioController> audioController_;
    // Reused by every play.
    OnPlaySFXData data_;
    std::optional<float> lastPlayTime_;
};

} // namespace Kavo::Audio
