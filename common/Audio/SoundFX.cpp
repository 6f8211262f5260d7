#include "Audio/SoundFX.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "rx/Disposable.h"
#include "system/Exceptions.h"

namespace Kavo::Audio {

SoundFX::SoundFX(std::vector<SoundFXConfig> configs, sys::Ref<IAudioController> audioController)
    : configs(std::move(configs)), audioController(std::move(audioController)) {
    if (!this->audioController) {
        throw sys::ArgumentNullException("audioController");
    }
    if (this->configs.empty()) {
        throw sys::ArgumentException("A sound effect needs at least one configuration");
    }
    for (const auto& config : this->configs) {
        if (config.Clips.empty()) {
            throw sys::ArgumentException("Every configuration of a sound effect needs at least one clip");
        }
    }
}

sys::Ref<rx::IDisposable> SoundFX::Play(engine::Vector3 position) {
    const auto& config = configs[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(configs.size())))];
    const float now = engine::Time::ScaledTime();
    if (lastPlayTime && config.MinTimeBetweenPlays > now - *lastPlayTime) {
        return rx::Disposable::Empty();
    }
    lastPlayTime = now;

    data.Clip = config.Clips[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(config.Clips.size())))];
    data.Volume = engine::Random::Range(config.MinVolume, config.MaxVolume);
    data.Pitch = engine::Random::Range(config.MinPitch, config.MaxPitch);
    data.Channel = config.Channel;
    data.Position = position;
    data.FadeOutDuration = config.FadeOutDuration;
    data.TimeModifier = config.TimeModifier ? config.TimeModifier->Value() : nullptr;
    data.IsLoop = config.IsLoop;
    return audioController->PlaySoundFX(data);
}

} // namespace Kavo::Audio
