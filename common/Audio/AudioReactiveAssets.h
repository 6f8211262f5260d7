// The reactive assets of audio: the bound controller, and each sound effect with its
// configurations (the start-up binds the effect made from them into the asset).
//
//   { "class": "SoundFXReactiveAsset", "Id": "Coin",
//     "configs": [ { "Channel": { "mixer": "Audio/AudioMixer", "group": "SFX" },
//                    "Clips": ["Sounds/coin.wav"], "MinPitch": 0.9, "MaxPitch": 1.1,
//                    "MinTimeBetweenPlays": 0.05 } ] }
#pragma once

#include "Audio/IAudioController.h"
#include "Audio/SoundFXConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Audio {

class AudioControllerReactiveAsset : public ReactiveAssets::ReactiveAsset<IAudioController> {};

class SoundFXReactiveAsset : public ReactiveAssets::ReactiveAsset<ISoundFX> {
public:
    std::vector<SoundFXConfig> configs;

    // Plays the bound effect (nothing before the start-up bound one).
    void Play();
    void Play(engine::Vector3 position);
    // Ends what this asset played last, if it still plays.
    void Stop();

    sys::Ref<ISoundFX> ToSoundFX(const sys::Ref<IAudioController>& controller) const;

private:
    sys::Ref<rx::IDisposable> lastPlay_;
};

// Registers "AudioControllerReactiveAsset" and "SoundFXReactiveAsset".
void RegisterAudioControlAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Audio
