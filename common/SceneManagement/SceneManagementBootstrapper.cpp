#include "SceneManagement/SceneManagementBootstrapper.h"

#include "SceneManagement/NativeEngineSceneLoadingController.h"
#include "SceneManagement/Scene.h"
#include "SceneManagement/SceneLoaders.h"

namespace Kavo::SceneManagement {

sys::Ref<IScene>
SceneManagementBootstrapper::BindScene(const std::string& sceneName,
                                       sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded,
                                       bool neverFullyUnload, sys::Ref<IScreenTransition> showTransition,
                                       sys::Ref<IScreenTransition> hideTransition) {
    sys::Ref<IScene> scene = sys::MakeRef<Scene>(sceneName, std::move(shouldBeLoaded), neverFullyUnload,
                                                 std::move(showTransition), std::move(hideTransition));
    return Bind<IScene>(scene, sys::Any(sceneName));
}

sys::Ref<IScene>
SceneManagementBootstrapper::BindSceneWithManualLoader(const std::string& sceneName, bool neverFullyUnload,
                                                       sys::Ref<IScreenTransition> showTransition,
                                                       sys::Ref<IScreenTransition> hideTransition) {
    auto isLoaded = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    auto scene = BindScene(sceneName, isLoaded, neverFullyUnload, std::move(showTransition),
                           std::move(hideTransition));
    Bind<ISceneLoader>(sys::MakeRef<ManualSceneLoader>(scene, isLoaded), sys::Any(sceneName));
    return scene;
}

sys::Ref<IScene> SceneManagementBootstrapper::BindPage(const std::string& sceneName, PageSettings setting,
                                                       bool neverFullyUnload,
                                                       sys::Ref<IScreenTransition> showTransition,
                                                       sys::Ref<IScreenTransition> hideTransition) {
    auto scene = BindScene(sceneName, pageSceneController->GetIsSceneLoaded(sceneName), neverFullyUnload,
                           std::move(showTransition), std::move(hideTransition));
    pages.insert(scene, setting);
    Bind<ISceneLoader>(sys::MakeRef<PageSceneLoader>(pageSceneController, scene), sys::Any(sceneName));
    return scene;
}

sys::Ref<IScene> SceneManagementBootstrapper::BindPopUp(const std::string& sceneName,
                                                        LoadPopUpMode loadPopUpMode, PopUpSettings setting,
                                                        bool neverFullyUnload,
                                                        sys::Ref<IScreenTransition> showTransition,
                                                        sys::Ref<IScreenTransition> hideTransition) {
    auto scene = BindScene(sceneName, popUpSceneController->GetIsSceneLoaded(sceneName), neverFullyUnload,
                           std::move(showTransition), std::move(hideTransition));
    popUps.insert(scene, setting);
    Bind<ISceneLoader>(sys::MakeRef<PopUpSceneLoader>(popUpSceneController, scene, loadPopUpMode),
                       sys::Any(sceneName));
    return scene;
}

sys::Ref<IScene>
SceneManagementBootstrapper::BindPopUpBackground(const std::string& sceneName,
                                                 sys::Ref<IScreenTransition> showTransition,
                                                 sys::Ref<IScreenTransition> hideTransition) {
    auto scene = BindScene(sceneName, popUpSceneController->GetIsSceneLoaded(sceneName), true,
                           std::move(showTransition), std::move(hideTransition));
    popUpBackgrounds.push_back(scene);
    return scene;
}

tasks::Task<> SceneManagementBootstrapper::RunInternal(tasks::CancellationToken cancellationToken) {
    pages.clear();
    popUps.clear();
    popUpBackgrounds.clear();

    popUpSceneController = sys::MakeRef<PopUpSceneController>();
    Bind<PopUpSceneController>(popUpSceneController);
    pageSceneController = sys::MakeRef<PageSceneController>(popUpSceneController);
    Bind<IPageSceneController>(pageSceneController);

    BindScenes(cancellationToken);

    auto manager =
        sys::MakeRef<KavoSceneManager>(GetAll<IScene>(), sys::MakeRef<NativeEngineSceneLoadingController>(),
                                       Get<ActionQueues::IActionQueue>());
    Bind<KavoSceneManager>(manager);

    pageSceneController->SetUp(pages, Get<KavoSceneManager>(), GetInitialPage());
    popUpSceneController->SetUp(popUpBackgrounds, popUps);
    return tasks::Task<>::CompletedTask();
}

} // namespace Kavo::SceneManagement
