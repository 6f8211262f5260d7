/*
 * Gives each scene its role by binding its name as a page, a pop-up, the pop-up background, a
 * scene tied to a condition or a scene loaded by hand. BindScenes also keeps the page that
 * GetInitialPage hands out, so that getter returns an empty reference until the binding has run.
 * SceneNames is a separate hand-written list that BindScenes does not read, so a scene added to
 * one must be added to the other at the same place.
 */
#include "Bootstrapping/BootstrapProjectScenes.h"

#include "Bootstrapping/SceneNames.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Ringfort::Bootstrapping {

using namespace SceneManagement;

const std::vector<std::string>& BootstrapProjectScenes::SceneNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {Scenes::EmptyPage,
                                                   Scenes::ShopPage,
                                                   Scenes::IdlePopUp,
                                                   Scenes::SettingsPopUp,
                                                   Scenes::RewardsPopUp,
                                                   Scenes::NoAdsOfferPopUp,
                                                   Scenes::SkillChoicePopUp,
                                                   Scenes::GameWonPopUp,
                                                   Scenes::GameLostPopUp,
                                                   Scenes::PopUpBackground,
                                                   Scenes::Game,
                                                   Scenes::GameHud,
                                                   Scenes::OverlayText,
                                                   Scenes::TopBar,
                                                   Scenes::ScreenEffectsOverlay,
                                                   Scenes::TooltipOverlay,
                                                   Scenes::IapRequestOverlay};
    return names;
}

void BootstrapProjectScenes::BindScenes(tasks::CancellationToken) {
    const PopUpSettings popUp(false, 0, 0);
    // Bound before the battle scenes, which take their load condition from this page.
    initialPage_ = BindPage(Scenes::EmptyPage, PageSettings(false));
    BindPage(Scenes::ShopPage, PageSettings(true));
    // The one pop-up bound as Delayed; the six below are Immediate, with the same settings.
    BindPopUp(Scenes::IdlePopUp, LoadPopUpMode::Delayed, popUp);
    for (const char* name : {Scenes::SettingsPopUp, Scenes::RewardsPopUp, Scenes::NoAdsOfferPopUp,
                             Scenes::SkillChoicePopUp, Scenes::GameWonPopUp, Scenes::GameLostPopUp}) {
        BindPopUp(name, LoadPopUpMode::Immediate, popUp);
    }
    BindPopUpBackground(Scenes::PopUpBackground);
    // The battle and its HUD exist exactly while the main page is the page shown.
    const auto mainPageShown = initialPage_->ShouldBeLoaded();
    BindScene(Scenes::Game, mainPageShown);
    BindScene(Scenes::GameHud, mainPageShown);
    for (const char* name :
         {Scenes::OverlayText, Scenes::TopBar, Scenes::ScreenEffectsOverlay, Scenes::TooltipOverlay}) {
        // Each overlay gets a flag of its own, true from the start; no handle to it is kept here.
        BindScene(name, sys::MakeRef<rx::ReactiveProperty<bool>>(true));
    }
    BindSceneWithManualLoader(Scenes::IapRequestOverlay);
}

} // namespace Kavo::Ringfort::Bootstrapping
