#include "Bootstrapping/GameScenes.h"

#include "AcceptTermsOfService/AcceptTermsOfServiceUI.h"
#include "Bootstrapping/BattleScenes.h"
#include "Bootstrapping/SceneKit.h"
#include "Bootstrapping/SceneNames.h"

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

void BuildAcceptTerms(engine::AssetDatabase& assets) {
    auto canvas = Canvas("AcceptTerms", TermsOrder);
    Panel("Dim", canvas, Stretch, Colors::Dim);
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

void BuildEmptyPage() {
    // The main page shows the game behind it: a root with nothing to draw.
    Canvas("EmptyPage", PageOrder);
}

void BuildTopBar() {
    auto canvas = Canvas("TopBar", TopBarOrder);
    auto bar = Panel("Bar", canvas, {{0.0f, 0.92f}, {1.0f, 1.0f}}, Colors::Panel)->GetGameObject();
    Label("SoftCurrency", bar, {{0.03f, 0.1f}, {0.35f, 0.9f}}, "0", 40.0f, Colors::Title,
          engine::TextAlignment::Left);
    Label("HardCurrency", bar, {{0.38f, 0.1f}, {0.68f, 0.9f}}, "0", 40.0f, Colors::Body,
          engine::TextAlignment::Left);
    Button("ShopButton", bar, {{0.7f, 0.15f}, {0.84f, 0.85f}}, "Shop", Colors::Neutral, 32.0f);
    Button("SettingsButton", bar, {{0.86f, 0.15f}, {0.98f, 0.85f}}, "...", Colors::Neutral, 32.0f);
}

void BuildShopPage() {
    auto canvas = Canvas("ShopPage", PageOrder);
    Panel("Backdrop", canvas, Stretch, Colors::Backdrop);
    Label("Title", canvas, {{0.1f, 0.82f}, {0.9f, 0.9f}}, "Shop", 72.0f, Colors::Title);
    Rect("HardCurrencyOffers", canvas, {{0.06f, 0.3f}, {0.94f, 0.8f}});
    Rect("SpecialOffers", canvas, {{0.06f, 0.16f}, {0.94f, 0.28f}});
    Button("BackButton", canvas, {{0.3f, 0.04f}, {0.7f, 0.12f}}, "Back", Colors::Neutral);
}

// A pop-up with its title, a place for its content and its buttons.
void BuildPopUp(const std::string& name, const std::string& title, const std::vector<std::string>& buttons) {
    auto canvas = Canvas(name, PopUpOrder);
    auto panel = PopUpPanel(canvas, title);
    Rect("Content", panel, {{0.06f, 0.32f}, {0.94f, 0.76f}});
    if (buttons.empty()) {
        return;
    }
    const float width = 0.88f / static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float left = 0.06f + width * static_cast<float>(i);
        Button(buttons[i] + "Button", panel, {{left + 0.02f, 0.08f}, {left + width - 0.02f, 0.26f}},
               buttons[i], i == 0 ? Colors::Accept : Colors::Neutral);
    }
}

void BuildPopUpBackground() {
    auto canvas = Canvas("PopUpBackground", BackgroundOrder);
    Panel("Dim", canvas, Stretch, Colors::Dim);
}

void BuildOverlay(const std::string& name, int order) {
    auto canvas = Canvas(name, order);
    Rect("Content", canvas);
}

} // namespace

void RegisterGameScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets) {
    engine::AssetDatabase* db = &assets;
    scenes.Register(Scenes::AcceptTerms, [db](engine::Scene&) { BuildAcceptTerms(*db); });
    scenes.Register(Scenes::EmptyPage, [](engine::Scene&) { BuildEmptyPage(); });
    RegisterBattleScenes(scenes, assets);
    PrepareProjectileTemplates(assets);
    scenes.Register(Scenes::TopBar, [](engine::Scene&) { BuildTopBar(); });
    scenes.Register(Scenes::ShopPage, [](engine::Scene&) { BuildShopPage(); });
    scenes.Register(Scenes::IdlePopUp, [](engine::Scene&) {
        BuildPopUp("IdlePopUp", "While you were away", {"Claim", "Double"});
    });
    scenes.Register(Scenes::SettingsPopUp,
                    [](engine::Scene&) { BuildPopUp("SettingsPopUp", "Settings", {"Close"}); });
    scenes.Register(Scenes::RewardsPopUp,
                    [](engine::Scene&) { BuildPopUp("RewardsPopUp", "Rewards", {"Collect"}); });
    scenes.Register(Scenes::NoAdsOfferPopUp, [](engine::Scene&) {
        BuildPopUp("NoAdsOfferPopUp", "No more adverts", {"Buy", "Later"});
    });
    scenes.Register(Scenes::PopUpBackground, [](engine::Scene&) { BuildPopUpBackground(); });
    scenes.Register(Scenes::OverlayText, [](engine::Scene&) { BuildOverlay("OverlayText", OverlayOrder); });
    scenes.Register(Scenes::ScreenEffectsOverlay,
                    [](engine::Scene&) { BuildOverlay("ScreenEffectsOverlay", EffectsOrder); });
    scenes.Register(Scenes::TooltipOverlay,
                    [](engine::Scene&) { BuildOverlay("TooltipOverlay", TooltipOrder); });
    scenes.Register(Scenes::IapRequestOverlay,
                    [](engine::Scene&) { BuildOverlay("IapRequestOverlay", IapOrder); });
}

} // namespace Kavo::Ringfort::Bootstrapping
