/*
 * Registers the game's scenes under their names, each with a function that builds the scene's
 * objects in code when the scene system calls it. A builder makes a canvas with a fixed sorting
 * order, lays out panels, labels and buttons with the scene kit, then adds presenters and hands
 * them service assets loaded by path. Those paths tie the scenes together: the shop and the top
 * bar load the same flying-icons controller and need no reference to each other's objects. Where a
 * builder switches an object off first, it wires the presenters below it and then switches it on,
 * so that they start with their references in place.
 */
#include "Bootstrapping/GameScenes.h"

#include "AcceptTermsOfService/AcceptTermsOfServiceUI.h"
#include "Ads/Presentation/NoAdsOfferPopUpPresenter.h"
#include "Ads/Presentation/NoAdsShopOfferPresenter.h"
#include "Audio/AudioReactiveAssets.h"
#include "Audio/Presentation/AudioMusicToggle.h"
#include "Audio/Presentation/AudioSFXToggle.h"
#include "Bootstrapping/BattleScenes.h"
#include "Bootstrapping/DebugScenes.h"
#include "Bootstrapping/LiveOpsScenes.h"
#include "Bootstrapping/SceneKit.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/IdleIncome/IdleIncomeController.h"
#include "Haptics/HapticsReactiveAssets.h"
#include "Haptics/Presentation/HapticsToggle.h"
#include "Inventory/Presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "Inventory/Presentation/InventoryItemPresenter.h"
#include "Inventory/Presentation/OwnedInventoryItemPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollectionReactiveAsset.h"
#include "Inventory/Runtime/Rewards/RewardsPopUpControllerReactiveAsset.h"
#include "Inventory/Runtime/Shop/ShopControllerReactiveAsset.h"
#include "Presentation/Meta/HardCurrencyShopOfferPresenter.h"
#include "Presentation/Meta/IdlePopUpPresenter.h"
#include "Presentation/Meta/RewardsPopUpPresenter.h"
#include "RateApp/RateAppPopUpPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"
#include "SceneManagement/SceneButtons.h"
#include "SceneManagement/SceneManagementReactiveAssets.h"
#include "ScreenEffects/ScreenEffectParticlesPlayer.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "SignIn/SignInPagePresenter.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "UI/FlyingIcons/FlyingIconsPresenter.h"
#include "engine/AssetDatabase.h"
#include "engine/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using namespace Kit;
using engine::GameObject;

// Sorting orders: the game below its HUD, pages above, pop-ups over their dimmed background, then
// the overlays (texts, effects, tooltips) and the purchase overlay on top.
enum Order {
    GameOrder = 0,
    HudOrder = 10,
    PageOrder = 20,
    TopBarOrder = 30,
    BackgroundOrder = 40,
    PopUpOrder = 50,
    OverlayOrder = 70,
    EffectsOrder = 80,
    TooltipOrder = 90,
    IapOrder = 100,
    // The terms are asked while the loading screen (200) is still up: they stand above it.
    TermsOrder = 250
};

// One component on the canvas gets the controller, both addresses and the three buttons; the
// layout offers no way to decline or close. The dimmed panel is its own, because the shared
// PopUpBackground scene has order 40 and would lie under the loading screen.
void BuildAcceptTerms(engine::AssetDatabase& assets) {
    auto canvas = Canvas("AcceptTerms", TermsOrder);
    Panel("Dim", canvas, Stretch, Colors::Dim);
    // Anchors are fractions of the parent, lower left corner first, with y growing upwards. This
    // panel spans 0.06 to 0.94 across and 0.25 to 0.75 up: 88% of the width and the middle half of
    // the height. The anchors of its children are fractions of the panel, not of the screen.
    auto panel = PopUpPanel(canvas, "Welcome to Ringfort", {{0.06f, 0.25f}, {0.94f, 0.75f}});
    Label("Body", panel, {{0.08f, 0.5f}, {0.92f, 0.76f}},
          "Before you play, please read and accept our Terms of Service and Privacy Policy.", 40.0f);
    auto ui = canvas->AddComponent<AcceptTermsOfService::AcceptTermsOfServiceUI>();
    ui->controller = assets.Load<AcceptTermsOfService::AcceptTermsOfServiceControllerReactiveAsset>(
        AcceptTermsControllerAssetPath);
    ui->termsOfServiceButton = Button("TermsOfServiceButton", panel, {{0.08f, 0.36f}, {0.48f, 0.46f}},
                                      "Terms", Colors::Neutral, 36.0f);
    ui->termsOfServiceURL = TermsOfServiceUrl;
    ui->privacyPolicyButton = Button("PrivacyPolicyButton", panel, {{0.52f, 0.36f}, {0.92f, 0.46f}},
                                     "Privacy", Colors::Neutral, 36.0f);
    ui->privacyPolicyURL = PrivacyPolicyUrl;
    ui->acceptButton =
        Button("AcceptButton", panel, {{0.2f, 0.08f}, {0.8f, 0.26f}}, "Accept", Colors::Accept, 52.0f);
}

// Uses the sorting order of the terms, so this page too stands above the loading screen. The
// presenter gets its service and one button for each choice, with or without an account.
void BuildSignIn(engine::AssetDatabase& assets) {
    auto canvas = Canvas("SignIn", TermsOrder);
    Panel("Backdrop", canvas, Stretch, Colors::Backdrop);
    auto panel = PopUpPanel(canvas, "Save your progress", {{0.06f, 0.3f}, {0.94f, 0.7f}});
    Label("Body", panel, {{0.08f, 0.5f}, {0.92f, 0.76f}},
          "Sign in with your account to keep your progress, or play without one.", 40.0f);
    auto page = canvas->AddComponent<SignIn::SignInPagePresenter>();
    page->service = assets.Load<SignIn::SignInServiceReactiveAsset>(SignInServiceAssetPath);
    page->signInWithAccountButton = Button("SignInWithAccountButton", panel, {{0.12f, 0.26f}, {0.88f, 0.42f}},
                                           "Sign in", Colors::Accept, 48.0f);
    page->playWithoutAccountButton =
        Button("PlayWithoutAccountButton", panel, {{0.12f, 0.06f}, {0.88f, 0.2f}}, "Play without account",
               Colors::Neutral, 40.0f);
}

// Sits on the order of the other pop-ups but draws its own dimmed panel, unlike those made by
// BuildPopUp, which bring no dimming of their own.
void BuildRateAppPopUp(engine::AssetDatabase& assets) {
    auto canvas = Canvas("RateAppPopUp", PopUpOrder);
    Panel("Dim", canvas, Stretch, Colors::Dim);
    auto panel = PopUpPanel(canvas, "Enjoying Ringfort?", {{0.06f, 0.28f}, {0.94f, 0.72f}});
    Label("Body", panel, {{0.08f, 0.56f}, {0.92f, 0.78f}}, "Please take a moment to rate the game.", 40.0f);
    auto popUp = canvas->AddComponent<RateApp::RateAppPopUpPresenter>();
    popUp->controller = assets.Load<RateApp::RateAppPopUpControllerReactiveAsset>(RateAppControllerAssetPath);
    // The presenter keeps a list of buttons for each role, so another button with the same effect
    // is one more push_back here.
    popUp->rateButtons.push_back(
        Button("RateButton", panel, {{0.12f, 0.36f}, {0.88f, 0.5f}}, "Rate", Colors::Accept, 48.0f));
    popUp->closeButtons.push_back(
        Button("LaterButton", panel, {{0.12f, 0.2f}, {0.88f, 0.32f}}, "Later", Colors::Neutral, 40.0f));
    popUp->dontShowAgainButtons.push_back(Button("DontShowAgainButton", panel,
                                                 {{0.12f, 0.05f}, {0.88f, 0.16f}}, "Don't ask again",
                                                 Colors::Danger, 36.0f));
}

namespace P = Presentation;

// Shared by the no-adverts pop-up, whose presenter is given this effect, and by the effects
// overlay, whose particle player follows it. Both must load the same path, or the celebration has
// no player to show it.
constexpr const char* CelebrateScreenEffectPath = "Services/CelebrateScreenEffect";

namespace IconColors {
// Colours both the flying coins and the celebration confetti, so a change here shows in two
// places.
const engine::Color Coin{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Color Gem{0.35f, 0.85f, 1.0f, 1.0f};
} // namespace IconColors

// The caller picks the type and the path separately, and nothing ties them together at compile
// time: the type named here has to fit the asset that is kept under that path.
template <class TAsset> sys::Ref<TAsset> Service(engine::AssetDatabase& db, const std::string& path) {
    return db.Load<TAsset>(path);
}
// The scene's name doubles as the last part of its loader's asset path. Renaming a scene therefore
// means that its loader must be found under the new name too, or the buttons and pop-ups that use
// it lose their target.
sys::Ref<SceneManagement::SceneLoaderReactiveAsset> Loader(engine::AssetDatabase& db, const char* scene) {
    return db.Load<SceneManagement::SceneLoaderReactiveAsset>(std::string("Scenes/") + scene);
}
// Points the presenter's model at an asset. Being a template it serves presenters with different
// model types, and a wrong pairing of presenter and asset fails to compile as long as SetAsset
// does not accept it.
template <class TPresenter, class TAsset> void Follow(TPresenter& presenter, const sys::Ref<TAsset>& asset) {
    presenter.Model()->SetAsset(asset);
}

// Also the target of the shop's Back button: leaving the shop is done by loading this page.
void BuildEmptyPage() {
    // The main page shows the game behind it: a root with nothing to draw.
    Canvas("EmptyPage", PageOrder);
}

// A label that follows the owned amount of one item of the inventory.
void OwnedAmount(engine::AssetDatabase& db, const sys::Ref<engine::Text>& label, const std::string& itemId,
                 const std::string& format) {
    // The presenter goes on the label's own object, so it shares the label's active state: under
    // the top bar's inactive bar it is fully wired before it can start.
    auto owned = label->GetGameObject()->AddComponent<Inventory::OwnedInventoryItemPresenter>();
    owned->inventory->SetAsset(
        Service<Inventory::InventoryItemCollectionReactiveAsset>(db, "Services/Inventory"));
    owned->presenter->presentationProvider->SetAsset(
        Service<Inventory::InventoryItemPresentationProviderReactiveAsset>(
            db, "Services/InventoryItemPresentationProvider"));
    // The format uses named placeholders, filled from the item: with "{amount} coins" and 120
    // owned the label reads "120 coins". The label must be given to the presenter as a view, not
    // as a bare text.
    owned->presenter->texts.push_back({format, View(label), {}});
    // The item id comes last, when the inventory, the presentation provider and the text to write
    // to are all set.
    owned->Model()->Set(itemId);
}

// Makes a press of the button load the scene, through that scene's loader asset. The component
// sits on the button's own object and lives and dies with it.
sys::Ref<SceneManagement::LoadSceneButton>
LoadButton(engine::AssetDatabase& db, const sys::Ref<engine::Button>& button, const char* scene) {
    auto load = button->GetGameObject()->AddComponent<SceneManagement::LoadSceneButton>();
    load->button = button;
    Follow(*load, Loader(db, scene));
    return load;
}

// The counterpart of LoadButton, for closing: it follows the same loader asset but carries the
// unloading component. The pop-up's own scene name is what belongs here, as in the settings.
void UnloadButton(engine::AssetDatabase& db, const sys::Ref<engine::Button>& button, const char* scene) {
    auto unload = button->GetGameObject()->AddComponent<SceneManagement::UnloadSceneButton>();
    unload->button = button;
    Follow(*unload, Loader(db, scene));
}

// Reward icons flying from where they were earned into their counter, drawn above the pop-ups.
void FlyingIconsInto(engine::AssetDatabase& db, const sys::Ref<GameObject>& layer,
                     const sys::Ref<engine::Text>& counter, const std::string& asset, engine::Color color) {
    // Named after its counter, as "SoftCurrencyIcons" for "SoftCurrency", and placed in the layer
    // rather than under the counter, so that the layer's sorting order applies to it.
    auto object = Rect(counter->GetGameObject()->Name() + "Icons", layer);
    auto particles = object->AddComponent<engine::ParticleSystem>();
    // Not playing on awake, not looping and with a rate of zero, the system emits nothing by
    // itself. The icons come when the presenter asks for them, at most 100 alive at a time.
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    particles->SetRateOverTime(0.0f);
    particles->SetDuration(0.6f);
    particles->SetMaxParticles(100);
    // In screen pixels: a spray upwards that turns towards the counter and dies on reaching it.
    particles->SetStartLifetime(2.5f);
    // The start speed and the wide angle spread the icons out first; the attraction below then
    // pulls them in. The three work together with the lifetime: too weak a pull or too short a
    // life and icons vanish before they reach the counter.
    particles->SetStartSpeed(900.0f);
    particles->SetStartSize(34.0f);
    particles->SetStartColor(color);
    particles->SetShapeRadius(40.0f);
    particles->SetShapeAngle(70.0f);
    particles->SetAttraction(4.0f);
    // The counter is the collision target, with a radius of 40 pixels around it. This is what ends
    // an icon's flight on arrival instead of letting it run out its lifetime.
    particles->AddCollisionTarget(counter->GetTransform(), 40.0f);
    auto presenter = object->AddComponent<FlyingIcons::FlyingIconsPresenter>();
    presenter->controller = Service<FlyingIcons::FlyingIconsControllerReactiveAsset>(db, asset);
    presenter->particles = particles;
}

void BuildTopBar(engine::AssetDatabase& db) {
    auto canvas = Canvas("TopBar", TopBarOrder);
    auto bar = Panel("Bar", canvas, {{0.0f, 0.92f}, {1.0f, 1.0f}}, Colors::Panel)->GetGameObject();
    // Off while the labels and buttons are wired, on again below. The canvas itself stays active,
    // so what is put directly on it, such as the icon layer, is not covered by this.
    bar->SetActive(false);
    // The "0" stands until the presenter writes the owned amount.
    auto soft = Label("SoftCurrency", bar, {{0.03f, 0.1f}, {0.35f, 0.9f}}, "0", 40.0f, Colors::Title,
                      engine::TextAlignment::Left);
    OwnedAmount(db, soft, "soft-currency", "{amount} coins");
    auto hard = Label("HardCurrency", bar, {{0.38f, 0.1f}, {0.68f, 0.9f}}, "0", 40.0f, Colors::Body,
                      engine::TextAlignment::Left);
    OwnedAmount(db, hard, "hard-currency", "{amount} gems");
    // The icons need a canvas of their own: the top bar has order 30 and would draw them under the
    // dimmed background (40) and the pop-ups (50). Overriding the sorting lifts this layer alone
    // to 80, while the bar stays below.
    auto icons = Rect("FlyingIcons", canvas);
    auto layer = icons->AddComponent<engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(EffectsOrder);
    FlyingIconsInto(db, icons, soft, "Services/SoftCurrencyFlyingIcons", IconColors::Coin);
    FlyingIconsInto(db, icons, hard, "Services/HardCurrencyFlyingIcons", IconColors::Gem);
    LoadButton(db, Button("ShopButton", bar, {{0.7f, 0.15f}, {0.84f, 0.85f}}, "Shop", Colors::Neutral, 32.0f),
               Scenes::ShopPage);
    LoadButton(db,
               Button("SettingsButton", bar, {{0.86f, 0.15f}, {0.98f, 0.85f}}, "...", Colors::Neutral, 32.0f),
               Scenes::SettingsPopUp);
    bar->SetActive(true);
    BuildOpenLuckyDrawButton(db, canvas);
    BuildOpenBattlePassButton(db, canvas);
}

// One hard-currency card: the gems it grants, and its buy button with the store's price.
void BuildGemOffer(engine::AssetDatabase& db, const sys::Ref<GameObject>& parent, int index,
                   Anchors anchors) {
    auto card =
        Panel("HardCurrencyOffer" + std::to_string(index), parent, anchors, Colors::Panel)->GetGameObject();
    // Inactive until the index, the views, the purchase option and the controller are all in
    // place.
    card->SetActive(false);
    auto presenter = card->AddComponent<P::HardCurrencyShopOfferPresenter>();
    // Tells the presenter which of the shop's hard-currency offers this card shows. The three
    // cards differ in this number and their place, so two cards with the same index would show the
    // same offer.
    presenter->index = index;
    // Views take numbered placeholders, and the last argument is how many there are: one here, two
    // for the idle pop-up's "Away {0} of {1}". Keep it in step with the format. An amount of 500
    // reads "500 gems".
    presenter->amountText = View(
        Label("Amount", card, {{0.05f, 0.55f}, {0.95f, 0.95f}}, "", 48.0f, Colors::Title), "{0} gems", 1);
    // The same controller asset that the hard-currency icons in the top bar use, so bought gems
    // can fly to that counter.
    presenter->flyingIconsController->SetAsset(
        Service<FlyingIcons::FlyingIconsControllerReactiveAsset>(db, "Services/HardCurrencyFlyingIcons"));
    auto buy = Button("BuyButton", card, {{0.15f, 0.08f}, {0.85f, 0.45f}}, "", Colors::Accept, 40.0f);
    auto option = buy->GetGameObject()
                      ->AddComponent<Shop::Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>();
    option->SetButton(buy);
    // The button is made with an empty caption, and the purchase option writes the price into it.
    // The lookup goes by the child's name, so it depends on the kit calling that child "Caption".
    auto caption = buy->GetGameObject()->GetTransform()->Find("Caption");
    option->costText = View(caption->GetGameObject()->GetComponent<engine::Text>());
    presenter->inAppPurchasePurchaseOptionPresenter = option;
    Follow(*presenter, Service<Shop::ShopControllerReactiveAsset>(db, "Services/ShopController"));
    card->SetActive(true);
}

void BuildShopPage(engine::AssetDatabase& db) {
    auto canvas = Canvas("ShopPage", PageOrder);
    Panel("Backdrop", canvas, Stretch, Colors::Backdrop);
    Label("Title", canvas, {{0.1f, 0.82f}, {0.9f, 0.9f}}, "Shop", 72.0f, Colors::Title);
    auto offers = Rect("HardCurrencyOffers", canvas, {{0.06f, 0.3f}, {0.94f, 0.8f}});
    // Two cards side by side and one centred below. Each is 0.48 wide and high, with a gap of 0.04
    // between: 0 to 0.48, 0.52 to 1, and 0.26 to 0.74 for the last.
    BuildGemOffer(db, offers, 0, {{0.0f, 0.52f}, {0.48f, 1.0f}});
    BuildGemOffer(db, offers, 1, {{0.52f, 0.52f}, {1.0f, 1.0f}});
    BuildGemOffer(db, offers, 2, {{0.26f, 0.0f}, {0.74f, 0.48f}});
    auto special = Rect("SpecialOffers", canvas, {{0.06f, 0.16f}, {0.94f, 0.28f}});
    special->SetActive(false);
    auto noAds = special->AddComponent<Ads::Presentation::NoAdsShopOfferPresenter>();
    auto card = Panel("NoAdsOffer", special, Stretch, Colors::Panel)->GetGameObject();
    // The presenter sits on the parent and is given the card as a separate object. Hiding the card
    // when there is nothing to offer leaves the presenter running, which it would not if both were
    // one object.
    noAds->offerObject = card;
    Label("Name", card, {{0.04f, 0.1f}, {0.6f, 0.9f}}, "No more adverts", 40.0f, Colors::Title);
    auto buy = Button("BuyButton", card, {{0.64f, 0.12f}, {0.96f, 0.88f}}, "", Colors::Accept, 36.0f);
    auto option = buy->GetGameObject()
                      ->AddComponent<Shop::Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>();
    option->SetButton(buy);
    option->costText = View(
        buy->GetGameObject()->GetTransform()->Find("Caption")->GetGameObject()->GetComponent<engine::Text>());
    noAds->inAppPurchasePurchaseOptionPresenter = option;
    Follow(*noAds, Service<Shop::ShopControllerReactiveAsset>(db, "Services/ShopController"));
    special->SetActive(true);
    LoadButton(db, Button("BackButton", canvas, {{0.3f, 0.04f}, {0.7f, 0.12f}}, "Back", Colors::Neutral),
               Scenes::EmptyPage);
}

// A pop-up with its title, a place for its content and its buttons.
std::vector<sys::Ref<engine::Button>> BuildPopUp(const std::string& name, const std::string& title,
                                                 const std::vector<std::string>& buttons,
                                                 sys::Ref<GameObject>* contentOut = nullptr,
                                                 sys::Ref<GameObject>* canvasOut = nullptr) {
    auto canvas = Canvas(name, PopUpOrder);
    auto panel = PopUpPanel(canvas, title);
    auto content = Rect("Content", panel, {{0.06f, 0.32f}, {0.94f, 0.76f}});
    if (contentOut) {
        *contentOut = content;
    }
    if (canvasOut) {
        *canvasOut = canvas;
    }
    std::vector<sys::Ref<engine::Button>> made;
    // With no buttons there is no width to share out, and the division below would be by zero. The
    // content and the canvas have already been handed out by now.
    if (buttons.empty()) {
        return made;
    }
    // The buttons share the width from 0.06 to 0.94 equally, less 0.02 on each side of every
    // button. Two buttons get 0.44 each, so they run from 0.08 to 0.48 and from 0.52 to 0.92; a
    // single one runs from 0.08 to 0.92.
    const float width = 0.88f / static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float left = 0.06f + width * static_cast<float>(i);
        // The caption also names the object, as "Claim" gives "ClaimButton". The order of the
        // captions matters twice: the first button gets the accept colour, and callers pick their
        // buttons by position.
        made.push_back(Button(buttons[i] + "Button", panel,
                              {{left + 0.02f, 0.08f}, {left + width - 0.02f, 0.26f}}, buttons[i],
                              i == 0 ? Colors::Accept : Colors::Neutral));
    }
    return made;
}

// Callers unpack this by position with a structured binding. The canvas and the content have the
// same type, so swapping the two fields would still compile and quietly exchange them in each
// pop-up.
struct PopUpParts {
    sys::Ref<GameObject> canvas;
    sys::Ref<GameObject> content;
    std::vector<sys::Ref<engine::Button>> buttons;
};

// A pop-up whose canvas stays inactive until its presenters are wired.
PopUpParts BuildInactivePopUp(const std::string& name, const std::string& title,
                              const std::vector<std::string>& buttons) {
    PopUpParts parts;
    parts.buttons = BuildPopUp(name, title, buttons, &parts.content, &parts.canvas);
    // The caller has to switch the canvas on again as its last step; a pop-up that is left like
    // this never shows.
    parts.canvas->SetActive(false);
    return parts;
}

// A switch: a dark track with a light knob that shows while it is on.
sys::Ref<engine::Toggle> Switch(const std::string& name, const sys::Ref<GameObject>& parent, Anchors anchors,
                                const std::string& caption) {
    auto row = Rect(name, parent, anchors);
    Label("Caption", row, {{0.0f, 0.0f}, {0.6f, 1.0f}}, caption, 44.0f, Colors::Body,
          engine::TextAlignment::Left);
    auto track = Panel("Toggle", row, {{0.68f, 0.15f}, {0.98f, 0.85f}}, Colors::BarBack);
    auto knob = Panel("On", track->GetGameObject(), {{0.5f, 0.08f}, {0.96f, 0.92f}}, Colors::Accept);
    // The knob lies over the right half of the track. It lets touches through, so that a tap on it
    // reaches the track, which carries the toggle.
    knob->SetRaycastTarget(false);
    // The toggle is on the track, not on the row, so components that callers add to the returned
    // toggle's object land beside it on the track.
    auto toggle = track->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(track);
    toggle->SetCheckGraphic(knob);
    return toggle;
}

void BuildSettingsPopUp(engine::AssetDatabase& db) {
    auto [canvas, content, buttons] = BuildInactivePopUp("SettingsPopUp", "Settings", {"Close"});
    // One asset for both switches, so sound and music are settings of the same controller. Haptics
    // has a controller of its own.
    auto audio = Service<Audio::AudioControllerReactiveAsset>(db, "Services/AudioController");
    // Three rows of 0.32 with gaps of 0.02 fill the content exactly: 0.68 to 1, 0.34 to 0.66 and 0
    // to 0.32. A fourth switch means dividing the height anew.
    auto sound = Switch("Sound", content, {{0.0f, 0.68f}, {1.0f, 1.0f}}, "Sound");
    auto sfx = sound->GetGameObject()->AddComponent<Audio::Presentation::AudioSFXToggle>();
    sfx->toggle = sound;
    Follow(*sfx, audio);
    auto music = Switch("Music", content, {{0.0f, 0.34f}, {1.0f, 0.66f}}, "Music");
    auto musicToggle = music->GetGameObject()->AddComponent<Audio::Presentation::AudioMusicToggle>();
    musicToggle->toggle = music;
    Follow(*musicToggle, audio);
    auto haptics = Switch("Haptics", content, {{0.0f, 0.0f}, {1.0f, 0.32f}}, "Haptics");
    auto hapticsToggle = haptics->GetGameObject()->AddComponent<Haptics::Presentation::HapticsToggle>();
    hapticsToggle->toggle = haptics;
    Follow(*hapticsToggle,
           Service<Haptics::HapticsEnabledControllerReactiveAsset>(db, "Services/HapticsEnabledController"));
    UnloadButton(db, buttons[0], Scenes::SettingsPopUp);
    canvas->SetActive(true);
}

void BuildIdlePopUp(engine::AssetDatabase& db) {
    auto [canvas, content, buttons] =
        BuildInactivePopUp("IdlePopUp", "While you were away", {"Claim", "Double"});
    auto presenter = canvas->AddComponent<P::IdlePopUpPresenter>();
    auto reward = Label("Reward", content, {{0.0f, 0.55f}, {1.0f, 1.0f}}, "", 60.0f, Colors::Title);
    presenter->rewardPresenter.presentationProvider->SetAsset(
        Service<Inventory::InventoryItemPresentationProviderReactiveAsset>(
            db, "Services/InventoryItemPresentationProvider"));
    // The item's amount and name fill the text: 250 of an item called Coins reads "+250 Coins".
    presenter->rewardPresenter.texts.push_back({"+{amount} {name}", View(reward), {}});
    presenter->timerText =
        View(Label("Timer", content, {{0.0f, 0.3f}, {1.0f, 0.52f}}, "", 40.0f), "Away {0} of {1}", 2);
    auto bar = Panel("TimeBar", content, {{0.1f, 0.08f}, {0.9f, 0.22f}}, Colors::BarBack)->GetGameObject();
    auto fill = Panel("Fill", bar, Stretch, Colors::BarFill);
    fill->SetRaycastTarget(false);
    auto slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetGameObject()->GetComponent<engine::RectTransform>());
    // The bar displays the time and takes no input; the presenter moves it.
    slider->SetInteractable(false);
    presenter->idleTimeSlider = slider;
    // The positions follow the captions given above: 0 is "Claim", which closes the pop-up, and 1
    // is "Double", which goes through an advert.
    presenter->closeButtons = {buttons[0]};
    presenter->watchAdButton = buttons[1];
    // The coins start from the reward text and, through the soft-currency controller, which the
    // top bar's coin icons also use, end at the counter there.
    presenter->flyingIconsSource = reward->GetTransform();
    presenter->flyingIconsController->SetAsset(
        Service<FlyingIcons::FlyingIconsControllerReactiveAsset>(db, "Services/SoftCurrencyFlyingIcons"));
    Follow(*presenter,
           Service<IdleIncome::IdleIncomeControllerReactiveAsset>(db, "Services/IdleIncomeController"));
    canvas->SetActive(true);
}

void BuildRewardsPopUp(engine::AssetDatabase& db) {
    auto [canvas, content, buttons] = BuildInactivePopUp("RewardsPopUp", "Rewards", {"Collect"});
    auto presenter = canvas->AddComponent<P::RewardsPopUpPresenter>();
    presenter->closeButtons = buttons;
    // Finds the title that the pop-up was built with by the names "Panel" and "Title", which must
    // match what the kit gives them. Wrapped in a view, it can be rewritten by the presenter.
    presenter->titleView = View(
        canvas->GetTransform()->Find("Panel")->Find("Title")->GetGameObject()->GetComponent<engine::Text>(),
        "{0}", 1);
    // Fills placeholder 0, so the title reads "Rewards" until the presenter sets another.
    presenter->titleView->Set("Rewards", 0);
    auto manager = Service<ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>(
        db, "Services/PooledReferenceManager");
    auto provider = Service<Inventory::InventoryItemPresentationProviderReactiveAsset>(
        db, "Services/InventoryItemPresentationProvider");
    // Named again for the lambda: clang before 16 (clang-tidy's) cannot capture a structured binding.
    auto list = [&, panel = content](const std::string& name, float rows, auto& pool) {
        auto view = Rect(name, panel);
        // One row at the top of the view, as high as its share: with 8 rows it spans 0.875 to 1,
        // with 12 about 0.917 to 1. The longer list thus gets lower rows.
        auto item = Label("Item", view, {{0.0f, 1.0f - 1.0f / rows}, {1.0f, 1.0f}}, "", 40.0f);
        // This item is a template for the pool, not a reward to show, so it stays inactive.
        item->GetGameObject()->SetActive(false);
        auto presenterOfItem =
            item->GetGameObject()->AddComponent<Inventory::Presentation::InventoryItemPresenter>();
        presenterOfItem->presenter.presentationProvider->SetAsset(provider);
        presenterOfItem->presenter.texts.push_back({"{amount} {name}", View(item), {}});
        // The pool is taken by reference because it is a member of the presenter; a copy would be
        // configured and lost. The name differs for the two lists, "s_RewardsPopUpItems" and
        // "s_RewardsPopUpScrollingItems", which keeps their pools apart.
        pool.Configure(manager, presenterOfItem, view->GetTransform(), false, 0,
                       std::string("s_RewardsPopUp") + name);
        return view;
    };
    presenter->defaultItemView = list("Items", 8.0f, presenter->defaultItemPresenters);
    presenter->scrollableDefaultItemView =
        list("ScrollingItems", 12.0f, presenter->scrollableDefaultItemPresenters);
    Follow(*presenter,
           Service<Inventory::RewardsPopUpControllerReactiveAsset>(db, "Services/RewardsPopUpController"));
    canvas->SetActive(true);
}

void BuildNoAdsOfferPopUp(engine::AssetDatabase& db) {
    auto [canvas, content, buttons] =
        BuildInactivePopUp("NoAdsOfferPopUp", "No more adverts", {"Buy", "Later"});
    Label("Body", content, Stretch, "Every reward, no advert to watch.", 44.0f);
    auto presenter = canvas->AddComponent<Ads::Presentation::NoAdsOfferPopUpPresenter>();
    auto option = buttons[0]
                      ->GetGameObject()
                      ->AddComponent<Shop::Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>();
    // "Buy" doubles as the purchase button: its caption is handed over as the cost text, so the
    // price takes the place of the word.
    option->SetButton(buttons[0]);
    option->costText = View(buttons[0]
                                ->GetGameObject()
                                ->GetTransform()
                                ->Find("Caption")
                                ->GetGameObject()
                                ->GetComponent<engine::Text>());
    presenter->inAppPurchasePurchaseOptionPresenter = option;
    presenter->closeButtons = {buttons[1]};
    // The loader of the pop-up's own scene, which gives the presenter a handle on the scene it
    // lives in.
    presenter->sceneLoader->SetAsset(Loader(db, Scenes::NoAdsOfferPopUp));
    presenter->celebrateScreenEffect->SetAsset(
        Service<ScreenEffects::ScreenEffectReactiveAsset>(db, CelebrateScreenEffectPath));
    Follow(*presenter, Service<Shop::ShopControllerReactiveAsset>(db, "Services/ShopController"));
    canvas->SetActive(true);
}

// A scene of its own, at order 40: it dims the pages and the top bar alike, and the pop-ups at 50
// stay bright above it.
void BuildPopUpBackground() {
    auto canvas = Canvas("PopUpBackground", BackgroundOrder);
    Panel("Dim", canvas, Stretch, Colors::Dim);
}

// An empty holder on a canvas of the given order. The overlays built with it differ in name and
// order alone.
void BuildOverlay(const std::string& name, int order) {
    auto canvas = Canvas(name, order);
    Rect("Content", canvas);
}

// The overlay that shows screen effects: the celebration is a burst of confetti from the middle of
// the screen, falling as it fades.
void BuildScreenEffectsOverlay(engine::AssetDatabase& db) {
    auto canvas = Canvas("ScreenEffectsOverlay", EffectsOrder);
    Rect("Content", canvas);
    auto celebrate = Rect("Celebrate", canvas);
    celebrate->SetActive(false);
    auto confetti = celebrate->AddComponent<engine::ParticleSystem>();
    // Matters for the last line of this builder: switching the object on must not set off the
    // confetti. It waits for the player component.
    confetti->SetPlayOnAwake(false);
    confetti->SetLoop(false);
    confetti->SetRateOverTime(0.0f);
    // With a rate of zero, all 80 pieces come from this one burst at the start of a play.
    confetti->AddBurst(0.0f, 80);
    confetti->SetDuration(1.2f);
    confetti->SetStartLifetime(1.2f);
    confetti->SetStartSpeed(1300.0f);
    confetti->SetStartSize(26.0f);
    confetti->SetStartColor(IconColors::Coin);
    confetti->SetShapeRadius(60.0f);
    confetti->SetShapeAngle(180.0f);
    // The downward force turns the spray into a fall, and the drag below takes the edge off the
    // starting speed. Collisions are off, as the confetti has no counter to hit.
    confetti->SetForce({0.0f, -1600.0f, 0.0f});
    confetti->SetDrag(1.5f);
    confetti->SetCollisionEnabled(false);
    auto player = celebrate->AddComponent<ScreenEffects::ScreenEffectParticlesPlayer>();
    player->particleSystems = {confetti};
    Follow(*player, Service<ScreenEffects::ScreenEffectReactiveAsset>(db, CelebrateScreenEffectPath));
    celebrate->SetActive(true);
}

} // namespace

// Hands over the builders without running them; each one loads its assets when its scene is built.
void RegisterGameScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets) {
    // The builders keep a copy of this pointer, so the database has to outlive the scene system's
    // use of them.
    engine::AssetDatabase* db = &assets;
    scenes.Register(Scenes::AcceptTerms, [db](engine::Scene&) { BuildAcceptTerms(*db); });
    scenes.Register(Scenes::EmptyPage, [](engine::Scene&) { BuildEmptyPage(); });
    scenes.Register(Scenes::SignIn, [db](engine::Scene&) { BuildSignIn(*db); });
    scenes.Register(Scenes::RateAppPopUp, [db](engine::Scene&) { BuildRateAppPopUp(*db); });
    RegisterBattleScenes(scenes, assets);
    // Called right here, not from a scene's builder, so its work is done at registration.
    PrepareProjectileTemplates(assets);
    scenes.Register(Scenes::TopBar, [db](engine::Scene&) { BuildTopBar(*db); });
    scenes.Register(Scenes::ShopPage, [db](engine::Scene&) { BuildShopPage(*db); });
    scenes.Register(Scenes::IdlePopUp, [db](engine::Scene&) { BuildIdlePopUp(*db); });
    scenes.Register(Scenes::SettingsPopUp, [db](engine::Scene&) { BuildSettingsPopUp(*db); });
    scenes.Register(Scenes::RewardsPopUp, [db](engine::Scene&) { BuildRewardsPopUp(*db); });
    scenes.Register(Scenes::NoAdsOfferPopUp, [db](engine::Scene&) { BuildNoAdsOfferPopUp(*db); });
    scenes.Register(Scenes::PopUpBackground, [](engine::Scene&) { BuildPopUpBackground(); });
    scenes.Register(Scenes::OverlayText, [](engine::Scene&) { BuildOverlay("OverlayText", OverlayOrder); });
    scenes.Register(Scenes::ScreenEffectsOverlay, [db](engine::Scene&) { BuildScreenEffectsOverlay(*db); });
    scenes.Register(Scenes::TooltipOverlay,
                    [](engine::Scene&) { BuildOverlay("TooltipOverlay", TooltipOrder); });
    scenes.Register(Scenes::IapRequestOverlay,
                    [](engine::Scene&) { BuildOverlay("IapRequestOverlay", IapOrder); });
    RegisterLiveOpsScenes(scenes, assets);
    RegisterDebugScenes(scenes, assets);
}

} // namespace Kavo::Ringfort::Bootstrapping
