#include "Bootstrapping/BootstrapScenes.h"

#include "Animations/ActiveHandler.h"
#include "Bootstrap/Runtime/BootstrapInitializer.h"
#include "Bootstrap/Runtime/BootstrapLoadingBarPresenter.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A rectangle stretched between two anchor points of its parent.
sys::Ref<GameObject> Rect(const std::string& name, const sys::Ref<GameObject>& parent, Vector2 anchorMin,
                          Vector2 anchorMax) {
    auto go = parent ? GameObject::Create(name, parent->GetTransform()) : GameObject::Create(name);
    auto rect = go->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return go;
}

sys::Ref<engine::Image> Fill(const sys::Ref<GameObject>& go, Color color) {
    auto image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

void BuildStart(engine::Scene&) {
    GameObject::Create("Start")->AddComponent<Bootstrap::LoadBootstrapScene>();
}

void BuildBootstrap(const sys::Ref<ProjectBootstrapRunner>& runner) {
    auto root = GameObject::Create("Bootstrap");
    // Shown while the start-up runs, hidden once it is done.
    auto backdrop = Rect("LoadingBackdrop", nullptr, {0, 0}, {1, 1});
    backdrop->AddComponent<engine::Canvas>()->SetSortingOrder(-1);
    Fill(backdrop, Color(0.05f, 0.06f, 0.08f, 1.0f));
    backdrop->SetActive(false);
    auto initializer = root->AddComponent<Bootstrap::BootstrapInitializer>();
    initializer->bootstrapper = runner;
    initializer->loadingSceneName = LoadingSceneName;
    // Long enough for the player to see the loading screen, however fast the start-up is.
    initializer->unloadLoadingSceneDelayInSeconds = 2.5f;
    initializer->deactivateOnLoaded = {backdrop};
}

void BuildLoading(const sys::Ref<ProjectBootstrapRunner>& runner) {
    auto screen = Rect("LoadingScreen", nullptr, {0, 0}, {1, 1});
    screen->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    auto group = screen->AddComponent<engine::CanvasGroup>();
    Fill(screen, Color(0.11f, 0.16f, 0.22f, 1.0f));

    auto title = Rect("Title", screen, {0.1f, 0.55f}, {0.9f, 0.65f});
    auto text = title->AddComponent<engine::Text>();
    text->SetText("Ringfort");
    text->SetFontSize(96);
    text->SetColor(Color(0.95f, 0.86f, 0.55f, 1.0f));
    text->SetAlignment(engine::TextAlignment::Center);

    auto barBack = Rect("LoadingBar", screen, {0.15f, 0.30f}, {0.85f, 0.33f});
    Fill(barBack, Color(0.04f, 0.05f, 0.07f, 1.0f));
    auto barFill = Rect("Fill", barBack, {0, 0}, {1, 1});
    auto fillImage = Fill(barFill, Color(0.36f, 0.74f, 0.42f, 1.0f));
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    auto fill = barFill->AddComponent<FillAmountPresenter>();
    fill->image = fillImage;

    auto bar = barBack->AddComponent<Bootstrap::BootstrapLoadingBarPresenter>();
    bar->bootstrapper = runner;
    bar->fillBar = fill;

    auto fadeOut = sys::MakeRef<Animations::FadeOutUIAnimation>();
    fadeOut->fadeTarget = group;
    auto handler = screen->AddComponent<Animations::ActiveHandler>();
    handler->hideAnimation = fadeOut;
}

} // namespace

void RegisterBootstrapScenes(engine::SceneSystem& scenes, const sys::Ref<ProjectBootstrapRunner>& runner) {
    scenes.Register(StartSceneName, BuildStart);
    scenes.Register(BootstrapSceneName, [runner](engine::Scene&) { BuildBootstrap(runner); });
    scenes.Register(LoadingSceneName, [runner](engine::Scene&) { BuildLoading(runner); });
}

} // namespace Kavo::Ringfort::Bootstrapping
