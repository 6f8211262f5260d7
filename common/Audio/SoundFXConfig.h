// One way a sound effect can sound: its clips, volume and pitch ranges, mixer group, fade-out,
// loop, the ticks it follows besides the game's, and the least time between two of its plays.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "engine/Asset.h"
#include "engine/audio/AudioMixer.h"

#include <vector>

namespace Kavo::Audio {

struct SoundFXConfig {
    sys::Ref<engine::AudioMixerGroup> Channel;
    float MaxPitch = 1.0f;
    float MinPitch = 1.0f;
    float MaxVolume = 1.0f;
    float MinVolume = 1.0f;
    float FadeOutDuration = 0.0f;
    bool IsLoop = false;
    std::vector<sys::Ref<engine::AudioClip>> Clips;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<Ticks::CompositeTickable>> TimeModifier;
    float MinTimeBetweenPlays = 0.0f;
};

} // namespace Kavo::Audio
