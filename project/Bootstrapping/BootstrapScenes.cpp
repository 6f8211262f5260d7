/*
 * Builds the start-up scenes in code when the scene system asks for them. The start scene carries
 * only the component that leads to the bootstrap scene, where an initializer gets the runner and
 * the name of the loading scene. The presenter of the loading scene gets the same runner, so both
 * scenes work with one start-up run. Nothing is built at registration: the stored builders hold
 * the runner until their scene is loaded.
 */
#include "Bootstrapping/BootstrapScenes.h"

#include "Animations/ActiveHandler.h"
#include "Bootstrap/Runtime/BootstrapInitializer.h"
#include "Bootstrapping/SceneKit.h"
#include "UI/Bootstrapping/BootstrapPresenter.h"
#include "engine/AssetDatabase.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using engine::GameObject;

void BuildStart(engine::Scene&) {
    GameObject::Create("Start")->AddComponent<Bootstrap::LoadBootstrapScene>();
}

void BuildBootstrap(const sys::Ref<ProjectBootstrapRunner>& runner) {
    auto root = GameObject::Create("Bootstrap");
    // Shown while the start-up runs, hidden once it is done.
    auto backdrop =
        Kit::Panel("LoadingBackdrop", nullptr, Kit::Stretch, engine::Color(0.05f, 0.06f, 0.08f, 1.0f))
            ->GetGameObject();
    // Order -1 puts the backdrop behind the loading screen, whose canvas has order 200.
    backdrop->AddComponent<engine::Canvas>()->SetSortingOrder(-1);
    backdrop->SetActive(false);
    auto initializer = root->AddComponent<Bootstrap::BootstrapInitializer>();
    initializer->bootstrapper = runner;
    // Has to be the name the loading scene is registered under below, hence the shared constant.
    initializer->loadingSceneName = LoadingSceneName;
    // Long enough for the player to see the loading screen, however fast the start-up is.
    initializer->unloadLoadingSceneDelayInSeconds = 2.5f;
    initializer->deactivateOnLoaded = {backdrop};
}

void BuildLoading(const sys::Ref<ProjectBootstrapRunner>& runner) {
    auto screen = Kit::Canvas("LoadingScreen", 200);
    auto group = screen->AddComponent<engine::CanvasGroup>();
    Kit::Panel("Backdrop", screen, Kit::Stretch, Kit::Colors::Backdrop);
    Kit::Label("Title", screen, {{0.1f, 0.55f}, {0.9f, 0.65f}}, "Ringfort", 96.0f, Kit::Colors::Title);
    // The loading text and both error messages fill the same strip, 0.34 to 0.39 of the height and
    // just above the bar, so they would overlap if shown together. The presenter gets all three
    // objects.
    auto loadingText = Kit::Label("LoadingText", screen, {{0.1f, 0.34f}, {0.9f, 0.39f}}, "Loading...", 40.0f);
    auto genericError = Kit::Label("GenericError", screen, {{0.1f, 0.34f}, {0.9f, 0.39f}},
                                   "Something went wrong. Trying again...", 36.0f, Kit::Colors::Danger);
    auto networkError =
        Kit::Label("NetworkError", screen, {{0.1f, 0.34f}, {0.9f, 0.39f}},
                   "Please check your connection. Trying again...", 36.0f, Kit::Colors::Danger);
    auto presenter = screen->AddComponent<UI::Bootstrapping::BootstrapPresenter>();
    presenter->fillBar = Kit::FillBar("LoadingBar", screen, {{0.15f, 0.30f}, {0.85f, 0.33f}});
    presenter->genericErrorContainer = genericError->GetGameObject();
    presenter->networkErrorContainer = networkError->GetGameObject();
    presenter->initalLoadingTextContainer = loadingText->GetGameObject();
    presenter->bootstrapper = runner;

    auto fadeOut = sys::MakeRef<Animations::FadeOutUIAnimation>();
    // The group sits on the root of the screen, so the title, the bar and the messages fade as
    // one.
    fadeOut->fadeTarget = group;
    auto handler = screen->AddComponent<Animations::ActiveHandler>();
    handler->hideAnimation = fadeOut;
}

} // namespace

void RegisterBootstrapScenes(engine::SceneSystem& scenes, const sys::Ref<ProjectBootstrapRunner>& runner) {
    scenes.Register(StartSceneName, BuildStart);
    // The runner is captured by value: the builder runs after this function has returned and
    // shares ownership of it.
    scenes.Register(BootstrapSceneName, [runner](engine::Scene&) { BuildBootstrap(runner); });
    scenes.Register(LoadingSceneName, [runner](engine::Scene&) { BuildLoading(runner); });
}

} // namespace Kavo::Ringfort::Bootstrapping
