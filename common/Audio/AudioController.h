// The effects and music volumes, stored under "SFXVolume" and "MusicVolume" and applied to the
// mixer's parameters of the same names in decibels, and sound effects played on pooled sources.
// A playing effect follows the game's ticks: it pauses while game time stands still and ends after
// its clip's length at its pitch of ticked time. Sources and playbacks are reused, never destroyed;
// a playback is reused only once nobody else holds its handle, so a late Dispose of a handle never
// ends another effect.
#pragma once

#include "Audio/AudioSourceFactory.h"
#include "Audio/IAudioController.h"
#include "Initalizables/IInitializable.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "engine/audio/AudioMixer.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tasks/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavo::Audio {

class AudioController final : public IAudioController,
                              public Initializables::IInitializable,
                              public rx::IDisposable,
                              public std::enable_shared_from_this<AudioController> {
public:
    static constexpr const char* GameSFXVolumeKey = "SFXVolume";
    static constexpr const char* MusicSFXVolumeKey = "MusicVolume";
    // Beyond this many sources made, an effect with no free source is dropped.
    static constexpr std::int32_t MaxAudioSources = 500;
    static constexpr const char* TooManyAudioSourcesWarning =
        "Too many audio sources in pool. Stopped playing every sound as going above this size may severly "
        "affect "
        "performance. Consider spawning less SFX.";

    // One playing effect: ticked by the game's tickables (and its time modifier), disposed once.
    class DisposablePlayback final : public rx::IDisposable,
                                     public Ticks::ITickable,
                                     public std::enable_shared_from_this<DisposablePlayback> {
    public:
        using ReturnToPool =
            std::function<void(const sys::Ref<engine::AudioSource>&, const sys::Ref<DisposablePlayback>&)>;

        DisposablePlayback(sys::Ref<engine::AudioMixer> audioMixer, ReturnToPool returnToPool);

        void OnCreate(sys::Ref<engine::AudioSource> source, const ISoundFX::OnPlaySFXData& data,
                      sys::Ref<Ticks::CompositeTickable> tickables);
        void Tick(float deltaTimeInSeconds) override;
        // Ends the effect (after its fade-out, if it has one); later calls do nothing.
        void Dispose() override;

        bool IsPlaying() const { return playing_; }
        float TimeUntilDisposal() const { return timeUntilDisposal_; }
        const sys::Ref<engine::AudioSource>& Source() const { return audioSource_; }

    private:
        static tasks::Task<> FadeOutAndEnd(sys::Ref<DisposablePlayback> self, float duration);
        void End();

        sys::Ref<engine::AudioMixer> audioMixer_;
        float previousDeltaTime_ = 0.0f;
        sys::Ref<engine::AudioSource> audioSource_;
        ReturnToPool returnToPool_;
        float timeUntilDisposal_ = 0.0f;
        // Weak: the sets hold the playback while it plays.
        std::weak_ptr<Ticks::CompositeTickable> tickables_;
        // Kept from the request, which the next play of the same effect rewrites.
        float fadeOutDuration_ = 0.0f;
        std::weak_ptr<Ticks::CompositeTickable> timeModifier_;
        bool playing_ = false;
    };

    // Throws ArgumentNullException for a null stored-settings controller, factory or tickables; a
    // null mixer only leaves the volumes unapplied.
    AudioController(sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                    sys::Ref<engine::AudioMixer> audioMixer, sys::Ref<AudioSourceFactory> audioSourceFactory,
                    sys::Ref<Ticks::CompositeTickable> tickables);
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    sys::Ref<rx::IReadOnlyReactiveProperty<float>> GameSFXVolume() const override { return gameSfXvolume_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> MusicSFXVolume() const override { return musicSfXvolume_; }
    void SetGameSFXVolume(float volume) override;
    void SetMusicSFXVolume(float volume) override;
    sys::Ref<rx::IDisposable> PlaySoundFX(const ISoundFX::OnPlaySFXData& data) override;

    // Applies the stored volumes, and again after every change of the audio output device.
    void Initialize() override;
    void Dispose() override;

    // -144 for exactly 0, else 20 log10(volume).
    static float ConvertZeroToOneValueToDecibels(float volume);

    std::size_t FreePlaybackCount() const { return disposablePlaybacks_.size(); }

private:
    void ApplyStoredVolumes();
    void SetVolume(const char* key, float volume, rx::ReactiveProperty<float>& property);
    sys::Ref<DisposablePlayback> TakePlayback();
    void Return(const sys::Ref<engine::AudioSource>& source, const sys::Ref<DisposablePlayback>& playback);

    sys::Ref<rx::ReactiveProperty<float>> gameSfXvolume_ = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
    sys::Ref<rx::ReactiveProperty<float>> musicSfXvolume_ = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
    sys::Ref<engine::AudioMixer> audioMixer_;
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController_;
    sys::Ref<AudioSourceFactory> audioSourceFactory_;
    sys::Ref<Ticks::CompositeTickable> tickables_;
    std::vector<sys::Ref<DisposablePlayback>> disposablePlaybacks_;
    sys::Ref<rx::CompositeDisposable> disposables_ = sys::MakeRef<rx::CompositeDisposable>();
    bool hasShownTooManyAudioSourcesWarning_ = false;
};

} // namespace Kavo::Audio
