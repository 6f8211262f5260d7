#include "Bootstrapping/BootstrapProjectInternal.h"

#include "Audio/AudioController.h"
#include "Audio/AudioReactiveAssets.h"
#include "Haptics/HapticsEnabledController.h"
#include "OverlayText/OverlayTextController.h"
#include "ScreenEffects/ScreenEffect.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "Tooltips/TooltipController.h"
#include "UI/FlyingIcons/FlyingIconsController.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Ringfort::Bootstrapping {

namespace {

constexpr std::int32_t AudioSourcePoolSize = 20;

sys::Ref<engine::AudioSource> MakeAudioSourceTemplate() {
    auto object = engine::GameObject::Create("SFX Audio Source");
    object->SetActive(false);
    engine::DontDestroyOnLoad(object);
    auto source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

} // namespace

tasks::Task<> BootstrapProjectInternal::RunInternal(tasks::CancellationToken cancellationToken) {
    (void)cancellationToken;
    Bind<rx::IReactiveProperty<float>>(sys::MakeRef<rx::ReactiveProperty<float>>(1.0f),
                                       sys::Any(Bootstrap::BootstrappingContainer::GameTimeMultiplierKey));
    if (random) {
        Bind<RunRandom>(random, sys::Any(RunRandomKey));
    }
    auto prefs =
        playerPrefsController ? playerPrefsController : sys::MakeRef<PlayerPrefs::PlayerPrefsController>();
    Bind<PlayerPrefs::PlayerPrefsController>(prefs);
    Bind<OverlayText::IOverlayTextController>(sys::MakeRef<OverlayText::OverlayTextController>());
    Bind<Tooltips::ITooltipController>(sys::MakeRef<Tooltips::TooltipController>());
    Bind<Haptics::IHapticsEnabledController>(sys::MakeRef<Haptics::HapticsEnabledController>(prefs));
    if (!engine::Alive(audioSourceTemplate)) {
        audioSourceTemplate = MakeAudioSourceTemplate();
    }
    auto audioSourceFactory = Bind<Audio::AudioSourceFactory>(
        sys::MakeRef<Audio::AudioSourceFactory>(audioSourceTemplate, AudioSourcePoolSize));
    auto audioController = Bind<Audio::IAudioController>(sys::MakeRef<Audio::AudioController>(
        prefs, audioMixer, audioSourceFactory, Container()->Get<Ticks::CompositeTickable>()));
    BindAllReactiveAssets<Audio::SoundFXReactiveAsset, Audio::ISoundFX>(
        [audioController](const sys::Ref<Audio::SoundFXReactiveAsset>& asset) {
            return asset->ToSoundFX(audioController);
        });
    BindAllReactiveAssets<ScreenEffects::ScreenEffectReactiveAsset, ScreenEffects::IScreenEffect>(
        [](const auto&) { return sys::MakeRef<ScreenEffects::ScreenEffect>(); });
    BindAllReactiveAssets<FlyingIcons::FlyingIconsControllerReactiveAsset,
                          FlyingIcons::IFlyingIconsController>(
        [](const auto&) { return sys::MakeRef<FlyingIcons::FlyingIconsController>(); });
    return tasks::Task<>::CompletedTask();
}

} // namespace Kavo::Ringfort::Bootstrapping
