/*
 * Applies and stores the two volumes and plays sound effects on pooled sources. PlaySoundFX pairs
 * a source from the factory with a free or new playback, and OnCreate enters that playback in the
 * tick sets. Ticks count its time down to Dispose, which a caller may also reach early through the
 * handle. Dispose leads to End, directly or after a fade, and End hands source and playback back
 * through Return.
 */
#include "Audio/AudioController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Audio {

namespace {

// Takes and returns the value so the constructor can check each argument inside its initializer
// list.
template <class T> sys::Ref<T> Required(sys::Ref<T> value, const char* name) {
    if (!value) {
        throw sys::ArgumentNullException(name);
    }
    return value;
}

} // namespace

// --- DisposablePlayback ---

AudioController::DisposablePlayback::DisposablePlayback(sys::Ref<engine::AudioMixer> audioMixer,
                                                        ReturnToPool returnToPool)
    : audioMixer_(std::move(audioMixer)), returnToPool_(std::move(returnToPool)) {}

void AudioController::DisposablePlayback::OnCreate(sys::Ref<engine::AudioSource> source,
                                                   const ISoundFX::OnPlaySFXData& data,
                                                   sys::Ref<Ticks::CompositeTickable> tickableSet) {
    // Needs a playback already owned by a Ref, as the ones from TakePlayback are.
    auto self = shared_from_this();
    tickables_ = tickableSet;
    tickableSet->Add(self);
    audioSource_ = std::move(source);
    audioSource_->GetTransform()->SetPosition(data.Position);
    audioSource_->SetClip(data.Clip);
    audioSource_->SetVolume(data.Volume);
    audioSource_->SetPitch(data.Pitch);
    audioSource_->SetLoop(data.IsLoop);
    audioSource_->SetOutputAudioMixerGroup(data.Channel);
    audioSource_->Play();
    fadeOutDuration_ = data.FadeOutDuration;
    timeModifier_ = data.TimeModifier;
    if (data.TimeModifier) {
        data.TimeModifier->Add(self);
    }
    // The clip lasts its length at the pitch it plays at; at pitch 0 it is held for one length.
    const float length = data.Clip ? data.Clip->Length() : 0.0f;
    // The sign of the pitch only sets the direction: a 3 second clip at pitch -1.5 is given 2
    // seconds.
    const float speed = std::fabs(audioSource_->Pitch());
    timeUntilDisposal_ = speed > 0.0f ? length / speed : length;
    // As if the last tick had moved game time: a sound started while game time stands still
    // pauses on its first tick, whatever this playback heard before it was reused.
    previousDeltaTime_ = 1.0f;
    playing_ = true;
}

void AudioController::DisposablePlayback::Tick(float deltaTimeInSeconds) {
    if (!playing_) {
        return;
    }
    if (engine::Alive(audioSource_)) {
        // Acts only on the change between moving and standing time: deltas 0.02, 0, 0, 0.02 pause
        // on the second tick and unpause on the fourth.
        if (deltaTimeInSeconds == 0.0f && previousDeltaTime_ > 0.0f) {
            audioSource_->Pause();
        } else if (deltaTimeInSeconds > 0.0f && previousDeltaTime_ == 0.0f) {
            audioSource_->UnPause();
        }
    }
    previousDeltaTime_ = deltaTimeInSeconds;
    timeUntilDisposal_ -= deltaTimeInSeconds;
    // A tick of 0 leaves the remaining time as it was, but a playback without a clip starts at 0
    // and so ends on its first tick, whatever the delta.
    if (timeUntilDisposal_ <= 0.0f) {
        Dispose();
    }
}

void AudioController::DisposablePlayback::Dispose() {
    if (!playing_) {
        return;
    }
    // Cleared before anything else, so a second Dispose during the fade returns early, and so does
    // a Tick from the time modifier, which holds the playback until End.
    playing_ = false;
    // Keeps the playback alive once the set has dropped its reference.
    auto self = shared_from_this();
    if (auto set = tickables_.lock()) {
        set->Remove(self);
    }
    if (fadeOutDuration_ > 0.0f && engine::Alive(audioSource_)) {
        FadeOutAndEnd(self, fadeOutDuration_).Forget();
    } else {
        End();
    }
}

// Lowers the volume linearly by frame time, not by ticks. From volume 0.8 over 2 seconds, a frame
// of 0.5 takes off 0.2, so four such frames reach silence. The self reference keeps the playback
// alive across the waits.
tasks::Task<> AudioController::DisposablePlayback::FadeOutAndEnd(sys::Ref<DisposablePlayback> self,
                                                                 float duration) {
    const float startVolume = self->audioSource_->Volume();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await tasks::NextFrame();
        // The source may be destroyed during the wait; End still runs, so the playback itself is
        // returned.
        if (!engine::Alive(self->audioSource_)) {
            break;
        }
        const float delta = engine::Time::DeltaTime();
        elapsed += delta;
        // Starts from the current volume, so a change made elsewhere during the fade is kept; the
        // clamp catches a last frame that overshoots.
        self->audioSource_->SetVolume(
            std::max(0.0f, self->audioSource_->Volume() - startVolume / duration * delta));
    }
    self->End();
}

// Drops the modifier's hold and the source before the callback, so a playback on the free list
// keeps neither. A reference left in a set would hold its use count above 1 and stop TakePlayback
// from reusing it.
void AudioController::DisposablePlayback::End() {
    auto self = shared_from_this();
    if (auto modifier = timeModifier_.lock()) {
        modifier->Remove(self);
    }
    timeModifier_.reset();
    auto source = std::move(audioSource_);
    audioSource_ = nullptr;
    tickables_.reset();
    if (engine::Alive(source)) {
        source->Stop();
    }
    if (returnToPool_) {
        returnToPool_(source, self);
    }
}

// --- AudioController ---

AudioController::AudioController(sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                                 sys::Ref<engine::AudioMixer> audioMixer,
                                 sys::Ref<AudioSourceFactory> audioSourceFactory,
                                 sys::Ref<Ticks::CompositeTickable> tickables)
    : audioMixer_(std::move(audioMixer)),
      playerPrefsController_(Required(std::move(playerPrefsController), "playerPrefsController")),
      audioSourceFactory_(Required(std::move(audioSourceFactory), "audioSourceFactory")),
      tickables_(Required(std::move(tickables), "tickables")) {}

// Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
float AudioController::ConvertZeroToOneValueToDecibels(float volume) {
    // Below 0 (bad input) is as silent as 0, rather than a NaN in the mixer.
    return volume <= 0.0f ? -144.0f : 20.0f * std::log10(volume);
}

// Stores and publishes the linear volume; only the mixer gets decibels. The property changes last,
// so its subscribers run after the mixer and the stored value are set.
void AudioController::SetVolume(const char* key, float volume, rx::ReactiveProperty<float>& property) {
    if (audioMixer_) {
        audioMixer_->SetFloat(key, ConvertZeroToOneValueToDecibels(volume));
    }
    playerPrefsController_->SetFloat(key, volume);
    property.SetValue(volume);
}

void AudioController::SetGameSFXVolume(float volume) {
    SetVolume(GameSFXVolumeKey, volume, *gameSfXvolume_);
}

void AudioController::SetMusicSFXVolume(float volume) {
    SetVolume(MusicSFXVolumeKey, volume, *musicSfXvolume_);
}

// With nothing stored, the default of 1 applies, which is 0 dB. Going through the setters also
// writes the value back and moves the properties off their initial 0.
void AudioController::ApplyStoredVolumes() {
    SetGameSFXVolume(playerPrefsController_->GetFloat(GameSFXVolumeKey, 1.0f)->Value());
    SetMusicSFXVolume(playerPrefsController_->GetFloat(MusicSFXVolumeKey, 1.0f)->Value());
}

void AudioController::Initialize() {
    ApplyStoredVolumes();
    disposables_->Add(engine::AudioSettings::OnAudioConfigurationChanged()->Subscribe(
        sys::Weakly(*this, [](AudioController& self, const bool&) { self.ApplyStoredVolumes(); })));
}

void AudioController::Dispose() {
    // Ends the subscription to audio configuration changes; effects already playing run on.
    disposables_->Clear();
}

sys::Ref<rx::IDisposable> AudioController::PlaySoundFX(const ISoundFX::OnPlaySFXData& data) {
    // A dropped effect still yields a disposable, so callers need no null check.
    if (audioSourceFactory_->IsDisposed()) {
        return rx::Disposable::Empty();
    }
    // An Amount of 500 still lets one more source be made; at 501 an effect plays only if a pooled
    // source is free.
    if (audioSourceFactory_->Amount() > MaxAudioSources && !audioSourceFactory_->HasPooledInstances()) {
        if (!hasShownTooManyAudioSourcesWarning_) {
            sys::Log::Warning(TooManyAudioSourcesWarning);
            // Never reset, so each controller warns once at most.
            hasShownTooManyAudioSourcesWarning_ = true;
        }
        return rx::Disposable::Empty();
    }
    auto source = audioSourceFactory_->Create();
    auto playback = TakePlayback();
    playback->OnCreate(std::move(source), data, tickables_);
    return playback;
}

sys::Ref<AudioController::DisposablePlayback> AudioController::TakePlayback() {
    // Only a playback that nobody else holds is reused: a caller keeping the handle of an ended
    // effect could otherwise end the next effect that plays on it.
    for (auto it = disposablePlaybacks_.rbegin(); it != disposablePlaybacks_.rend(); ++it) {
        // A count of 1 means the free list holds the only reference.
        if (it->use_count() == 1) {
            auto playback = std::move(*it);
            // A reverse iterator's base points one element past it, hence the step first: for the
            // last of three, this erases index 2. The erase invalidates the loop's iterators, so
            // the return must follow.
            disposablePlaybacks_.erase(std::next(it).base());
            return playback;
        }
    }
    return sys::MakeRef<DisposablePlayback>(audioMixer_, sys::Weakly(*this, &AudioController::Return));
}

void AudioController::Return(const sys::Ref<engine::AudioSource>& source,
                             const sys::Ref<DisposablePlayback>& playback) {
    // Listed even when its source was destroyed; only a live source goes back to the factory. End
    // still holds a reference here, so the playback cannot be reused until End has finished.
    disposablePlaybacks_.push_back(playback);
    if (engine::Alive(source)) {
        audioSourceFactory_->ReturnAudioSourceToPool(source);
    }
}

} // namespace Kavo::Audio
