/*
 * Checks the AudioController from stored volumes through to single effects. A volume lives in
 * three places that have to agree: the preference store, the mixer parameter in decibels and the
 * reactive value that the toggles follow. An effect takes a source from the factory's pool and a
 * playback from the controller, counts down in game time through Tick, and gives both back when it
 * ends or is disposed. Fades instead run on engine frames through Step. The last tests count the
 * audio sources alive in the engine, to show that a pool takes its own along when it goes.
 */
#include "Audio/AudioReactiveAssets.h"
#include "Audio/Presentation/AudioMusicToggle.h"
#include "Audio/Presentation/AudioSFXToggle.h"
#include "AudioTestSupport.h"
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <gtest/gtest.h>

namespace audiotests {
namespace {

using Playback = AudioController::DisposablePlayback;

// Gives null when the handle is not a playback, which is how the tests recognise an effect that
// was dropped.
sys::Ref<Playback> AsPlayback(const sys::Ref<rx::IDisposable>& handle) {
    return std::dynamic_pointer_cast<Playback>(handle);
}

TEST(AudioDecibelsTest, LinearVolumesBecomeDecibels) {
    // The scale is 20 · log10(volume), so 0.5 gives about -6.02 dB and 0.1 gives -20 dB. Zero and
    // negative volumes have no logarithm and land on the floor of -144 dB.
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, -144.0f}, {1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.01f, -40.0f}, {-1.0f, -144.0f},
    };
    for (const auto& [volume, decibels] : cases) {
        EXPECT_NEAR(AudioController::ConvertZeroToOneValueToDecibels(volume), decibels, 1e-3f) << volume;
    }
}

TEST_F(AudioTest, VolumesStartAtZeroAndInitialisationAppliesTheStoredOnesOrFullVolume) {
    EXPECT_EQ(controller->GameSFXVolume()->Value(), 0.0f);
    controller->Initialize();
    EXPECT_EQ(controller->GameSFXVolume()->Value(), 1.0f);
    EXPECT_EQ(controller->MusicSFXVolume()->Value(), 1.0f);
    EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f);

    // Written straight to the store, so the value can reach the mixer only through the second
    // controller's Initialize.
    store->SetFloat("MusicVolume", 0.5f);
    auto next = sys::MakeRef<AudioController>(sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(store),
                                              mixer, factory, tickables);
    next->Initialize();
    EXPECT_EQ(next->MusicSFXVolume()->Value(), 0.5f);
    EXPECT_NEAR(Parameter("MusicVolume"), -6.0206f, 1e-3f);
}

TEST_F(AudioTest, AnOutputDeviceChangeAppliesTheStoredVolumesAgainUntilDisposed) {
    controller->Initialize();
    controller->SetGameSFXVolume(0.1f);
    mixer->SetFloat("SFXVolume", 0.0f); // a new device starts from the mixer's defaults
    engine::AudioSystem::Current().RaiseConfigurationChanged(true);
    EXPECT_NEAR(Parameter("SFXVolume"), -20.0f, 1e-3f);

    controller->Dispose();
    // Once disposed, the controller no longer reacts to the device change, so the 0 dB set here
    // stays instead of going back to -20 dB.
    mixer->SetFloat("SFXVolume", 0.0f);
    engine::AudioSystem::Current().RaiseConfigurationChanged(true);
    EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 0.0f);
}

TEST_F(AudioTest, TheTogglesFollowTheirVolumeAndSwitchItBetweenZeroAndOne) {
    controller->Initialize();
    controller->SetGameSFXVolume(0.0f);
    auto asset = sys::MakeRef<AudioControllerReactiveAsset>();
    asset->ResetValue();
    asset->SetValue(controller);
    // The argument matters only for its type, which picks the view component to add.
    auto make = [&](auto tag) {
        using T = decltype(tag);
        auto go = engine::GameObject::Create("Toggle");
        // The object stays inactive until the toggle and the asset are assigned, so the view first
        // becomes active with both in place.
        go->SetActive(false);
        auto toggle = go->AddComponent<engine::Toggle>();
        auto view = go->AddComponent<T>();
        view->toggle = toggle;
        view->Model()->SetAsset(asset);
        go->SetActive(true);
        return toggle;
    };
    auto music = make(Presentation::AudioMusicToggle{});
    auto sfx = make(Presentation::AudioSFXToggle{});
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(sfx->IsOn());

    // One click has to reach the store, the mixer and the reactive value. Switching off stores 0,
    // which the mixer gets as -144 dB.
    music->SetIsOn(false);
    EXPECT_EQ(store->GetFloat("MusicVolume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -144.0f);
    EXPECT_EQ(controller->MusicSFXVolume()->Value(), 0.0f);
    sfx->SetIsOn(true);
    EXPECT_EQ(store->GetFloat("SFXVolume", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 0.0f);
}

TEST_F(AudioTest, AnEffectSoundsOnAPooledSourceForItsClipLengthAtItsPitch) {
    struct Case {
        const char* name;
        float pitch;
        int ticks;
    };
    // A 1 s clip: 60 ticks of 1/60 s at pitch 1; half at pitch 2 or -2; at pitch 0 one length.
    const std::vector<Case> cases = {{"pitch 1", 1.0f, 60},
                                     {"pitch 2", 2.0f, 30},
                                     {"pitch -2", -2.0f, 30},
                                     {"pitch 0.5", 0.5f, 120},
                                     {"pitch 0", 0.0f, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto handle = controller->PlaySoundFX(Request(1.0f, c.pitch));
        auto playback = AsPlayback(handle);
        ASSERT_TRUE(playback);
        auto source = playback->Source();
        EXPECT_TRUE(source->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(TicksUntilEnded(handle), c.ticks, 1);
        EXPECT_FALSE(source->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(source->IsPlaying());
    }
    // The five effects ran one after the other, so the source given back by each served the next.
    EXPECT_EQ(factory->Amount(), 1);
}

TEST_F(AudioTest, AnEffectPausesWhileGameTimeStandsStillAndDoesNotCountDown) {
    auto handle = controller->PlaySoundFX(Request(2.0f));
    auto playback = AsPlayback(handle);
    Tick(0.5f);
    // Thirty ticks without game time take nothing off the countdown: of 2 s, 1.5 s are left after
    // the first half second. The next 0.5 s and 1 s use up the rest.
    Tick(0.0f, 30);
    EXPECT_TRUE(playback->Source()->IsPaused());
    EXPECT_FLOAT_EQ(playback->TimeUntilDisposal(), 1.5f);
    Tick(0.5f);
    EXPECT_TRUE(playback->Source()->IsPlaying());
    Tick(1.0f);
    EXPECT_FALSE(playback->IsPlaying());
}

TEST_F(AudioTest, AnEffectStartedWhileGameTimeStandsStillIsPausedWhateverItsPlaybackHeardBefore) {
    // A fresh playback has heard no delta; this one ends after a tick of 0, so its last delta is
    // 0 too...
    auto fresh = AsPlayback(controller->PlaySoundFX(Request(2.0f)));
    Tick(0.0f);
    EXPECT_TRUE(fresh->Source()->IsPaused());
    Tick(0.25f);
    Tick(0.0f);
    fresh->Dispose();
    // A playback is reused only once nobody holds its handle, so the reference has to go as well.
    fresh = nullptr;
    // ...and the next effect reuses it while game time stands still.
    for (int i = 0; i < 2; ++i) {
        auto handle = AsPlayback(controller->PlaySoundFX(Request(2.0f)));
        Tick(0.0f);
        EXPECT_TRUE(handle->Source()->IsPaused()) << i;
        EXPECT_FLOAT_EQ(handle->TimeUntilDisposal(), 2.0f);
        handle->Dispose();
    }
}

TEST_F(AudioTest, EndingEarlyHappensOnceAndALateDisposeNeverEndsTheNextEffect) {
    auto first = controller->PlaySoundFX(Request(0.1f));
    TicksUntilEnded(first);
    // The first's handle is still held: the next effect gets another playback.
    auto second = controller->PlaySoundFX(Request(5.0f));
    EXPECT_NE(first, second);
    // The first effect has already ended, so this dispose must do nothing, least of all stop the
    // second.
    first->Dispose();
    EXPECT_TRUE(AsPlayback(second)->IsPlaying());
    second->Dispose();
    second->Dispose();
    EXPECT_FALSE(AsPlayback(second)->IsPlaying());

    // Handles dropped: the playbacks are reused, not made again.
    first = nullptr;
    second = nullptr;
    // Counted after both handles are dropped; the third effect then takes one of the free
    // playbacks, which lowers the count by one.
    const auto free = controller->FreePlaybackCount();
    auto third = controller->PlaySoundFX(Request(1.0f));
    EXPECT_EQ(controller->FreePlaybackCount(), free - 1);
}

TEST_F(AudioTest, AFadeOutLowersTheVolumeOverItsDurationInFrameTimeThenEnds) {
    auto data = Request(1.0f);
    data.Volume = 0.8f;
    data.FadeOutDuration = 0.5f;
    auto handle = controller->PlaySoundFX(data);
    auto playback = AsPlayback(handle);
    auto source = playback->Source();
    Tick(0.0f); // game time stands still: the fade runs on frame time all the same
    // With a fade-out set, disposing only starts the fade, and the source stays active until the
    // fade is over.
    handle->Dispose();
    EXPECT_TRUE(source->GetGameObject()->ActiveSelf());
    // Fifteen steps are half of the fade, so the volume falls from 0.8 to about 0.4. Sixteen more
    // carry it just past the end.
    Step(15);
    EXPECT_NEAR(source->Volume(), 0.4f, 0.02f);
    Step(16);
    EXPECT_FALSE(source->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheFiveHundredAndFirstSourceIsMadeAndBeyondItEffectsAreDroppedWithOneWarning) {
    // Holding the handles keeps the playbacks from being reused while the pool is filled to its
    // limit.
    std::vector<sys::Ref<rx::IDisposable>> playing;
    for (int i = 0; i < 501; ++i) {
        playing.push_back(controller->PlaySoundFX(Request(10.0f)));
    }
    EXPECT_EQ(factory->Amount(), 501);
    EXPECT_TRUE(AsPlayback(playing.back()));
    EXPECT_TRUE(log->Messages(sys::LogLevel::Warning).empty());

    for (int i = 0; i < 3; ++i) {
        auto dropped = controller->PlaySoundFX(Request(10.0f));
        EXPECT_FALSE(AsPlayback(dropped));
    }
    EXPECT_EQ(factory->Amount(), 501);
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              std::vector<std::string>{AudioController::TooManyAudioSourcesWarning});

    // Ending one effect frees its source, so a new one can play again although no further source
    // may be made.
    playing.front()->Dispose();
    EXPECT_TRUE(AsPlayback(controller->PlaySoundFX(Request(10.0f))));
    EXPECT_EQ(factory->Amount(), 501);
}

// Walks every root and includes inactive objects, since the free sources of a pool are inactive
// and would otherwise be missed.
int LiveAudioSources(engine::Engine& engine) {
    int count = 0;
    for (const auto& root : engine.AllRoots()) {
        count += static_cast<int>(root->GetComponentsInChildren<engine::AudioSource>(true).size());
    }
    return count;
}

TEST_F(AudioTest, ThePoolFillsOverFiveFramesAndGoesWithItsContainerSoRebuildsDoNotPileUpSources) {
    // The fixture's own pool goes first, and a frame passes so that its sources are gone before
    // the baseline is counted.
    factory->Dispose();
    Step();
    const int templates = LiveAudioSources(engine);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        auto container = sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>();
        auto pool = container->Bind<AudioSourceFactory>(sys::MakeRef<AudioSourceFactory>(templ, 20));
        container->InitializeBoundObjects();
        // Initialising makes the first 4 of 20 at once; the rest follow over the next frames.
        EXPECT_EQ(pool->Pool().FreeCount(), 4);
        Step(5);
        EXPECT_EQ(pool->Pool().FreeCount(), 20);
        EXPECT_EQ(LiveAudioSources(engine) - templates, 20);
        container->DisposeBoundObjects();
        // The disposed sources leave the count only after a frame; without this step they would be
        // counted in the next run.
        Step();
    }
    EXPECT_EQ(LiveAudioSources(engine) - templates, 0);
}

TEST_F(AudioTest, APoolDroppedWithoutDisposalTakesItsSourcesAlong) {
    factory->Dispose();
    auto other = sys::MakeRef<AudioSourceFactory>(templ, 20);
    other->Initialize();
    // Lets the pool fill up first, so that there are sources to take along when the last reference
    // is dropped.
    Step(5);
    other = nullptr;
    Step();
    EXPECT_EQ(LiveAudioSources(engine), 1);
}

} // namespace
} // namespace audiotests
