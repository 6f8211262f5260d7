#include "Bootstrapping/BootstrapProjectInternal.h"

#include "Haptics/HapticsEnabledController.h"
#include "OverlayText/OverlayTextController.h"
#include "ScreenEffects/ScreenEffect.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "UI/FlyingIcons/FlyingIconsController.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Ringfort::Bootstrapping {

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
    Bind<Haptics::IHapticsEnabledController>(sys::MakeRef<Haptics::HapticsEnabledController>(prefs));
    BindAllReactiveAssets<ScreenEffects::ScreenEffectReactiveAsset, ScreenEffects::IScreenEffect>(
        [](const auto&) { return sys::MakeRef<ScreenEffects::ScreenEffect>(); });
    BindAllReactiveAssets<FlyingIcons::FlyingIconsControllerReactiveAsset,
                          FlyingIcons::IFlyingIconsController>(
        [](const auto&) { return sys::MakeRef<FlyingIcons::FlyingIconsController>(); });
    return tasks::Task<>::CompletedTask();
}

} // namespace Kavo::Ringfort::Bootstrapping
