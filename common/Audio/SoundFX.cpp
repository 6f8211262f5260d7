/*
 * Turns a play request into concrete playback data and passes it to the audio controller. The
 * constructor rejects empty configuration and clip lists, which lets Play index both without
 * checks. The last play time is shared by all configurations.
 */
#include "Audio/SoundFX.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "rx/Disposable.h"
#include "system/Exceptions.h"

namespace Kavo::Audio {

SoundFX::SoundFX(std::vector<SoundFXConfig> configs, sys::Ref<IAudioController> audioController)
    : configs_(std::move(configs)), audioController_(std::move(audioController)) {
    if (!this->audioController_) {
        throw sys::ArgumentNullException("audioController");
    }
    if (this->configs_.empty()) {
        throw sys::ArgumentException("A sound effect needs at least one configuration");
    }
    for (const auto& config : this->configs_) {
        if (config.Clips.empty()) {
            throw sys::ArgumentException("Every configuration of a sound effect needs at least one clip");
        }
    }
}

sys::Ref<rx::IDisposable> SoundFX::Play(engine::Vector3 position) {
    const auto& config = configs_[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(configs_.size())))];
    const float now = engine::Time::ScaledTime();
    // With a least time of 0.05, a play at 10.00 drops one at 10.03, as 0.05 > 0.03. The dropped
    // play leaves lastPlayTime_ at 10.00, so one at 10.06 goes through.
    if (lastPlayTime_ && config.MinTimeBetweenPlays > now - *lastPlayTime_) {
        return rx::Disposable::Empty();
    }
    lastPlayTime_ = now;

    data_.Clip = config.Clips[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(config.Clips.size())))];
    data_.Volume = engine::Random::Range(config.MinVolume, config.MaxVolume);
    data_.Pitch = engine::Random::Range(config.MinPitch, config.MaxPitch);
    data_.Channel = config.Channel;
    data_.Position = position;
    data_.FadeOutDuration = config.FadeOutDuration;
    // Looked up at each play, so a changed value takes effect from the next one.
    data_.TimeModifier = config.TimeModifier ? config.TimeModifier->Value() : nullptr;
    data_.IsLoop = config.IsLoop;
    return audioController_->PlaySoundFX(data_);
}

} // namespace Kavo::Audio
