/*
 * Builds the scene management objects and binds them in the container. The Bind operations each
 * create a scene whose should-be-loaded flag comes from a controller, from the caller or from a
 * property of its own, and pages and pop-ups are also collected with their settings. RunInternal
 * fixes the order: controllers first, then the declared scenes, then the manager over those
 * scenes, and last the set-up that hands the collected scenes to the controllers.
 */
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
    // The scene name serves as the binding's id, so many scenes can be bound under the one type
    // IScene and still be told apart.
    return Bind<IScene>(scene, sys::Any(sceneName));
}

sys::Ref<IScene>
SceneManagementBootstrapper::BindSceneWithManualLoader(const std::string& sceneName, bool neverFullyUnload,
                                                       sys::Ref<IScreenTransition> showTransition,
                                                       sys::Ref<IScreenTransition> hideTransition) {
    // The scene and its loader share this one property: the scene reads it as its flag, the loader
    // writes it. It starts false, so the scene is not asked for until Load is called.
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
    // Needs the page controller, which RunInternal creates before it calls BindScenes; calling
    // this earlier in the first run would go through a null reference.
    auto scene = BindScene(sceneName, pageSceneController_->GetIsSceneLoaded(sceneName), neverFullyUnload,
                           std::move(showTransition), std::move(hideTransition));
    // Collected here and handed over in SetUp. For a page named "Home" this method leaves two
    // bindings with the id "Home", an IScene and an ISceneLoader, plus one entry in this map.
    pages_.insert(scene, setting);
    Bind<ISceneLoader>(sys::MakeRef<PageSceneLoader>(pageSceneController_, scene), sys::Any(sceneName));
    return scene;
}

sys::Ref<IScene> SceneManagementBootstrapper::BindPopUp(const std::string& sceneName,
                                                        LoadPopUpMode loadPopUpMode, PopUpSettings setting,
                                                        bool neverFullyUnload,
                                                        sys::Ref<IScreenTransition> showTransition,
                                                        sys::Ref<IScreenTransition> hideTransition) {
    auto scene = BindScene(sceneName, popUpSceneController_->GetIsSceneLoaded(sceneName), neverFullyUnload,
                           std::move(showTransition), std::move(hideTransition));
    // The settings go to the controller through this map, while the load mode goes to the loader
    // below, which passes it on with each Load.
    popUps_.insert(scene, setting);
    Bind<ISceneLoader>(sys::MakeRef<PopUpSceneLoader>(popUpSceneController_, scene, loadPopUpMode),
                       sys::Any(sceneName));
    return scene;
}

sys::Ref<IScene>
SceneManagementBootstrapper::BindPopUpBackground(const std::string& sceneName,
                                                 sys::Ref<IScreenTransition> showTransition,
                                                 sys::Ref<IScreenTransition> hideTransition) {
    // The controller is asked for a flag by name just as for a pop-up. It can tell the two apart
    // only by the separate list filled below.
    auto scene = BindScene(sceneName, popUpSceneController_->GetIsSceneLoaded(sceneName), true,
                           std::move(showTransition), std::move(hideTransition));
    popUpBackgrounds_.push_back(scene);
    return scene;
}

tasks::Task<> SceneManagementBootstrapper::RunInternal(tasks::CancellationToken cancellationToken) {
    // The collections outlive a run, so scenes of an earlier run would otherwise be handed to the
    // new controllers.
    pages_.clear();
    popUps_.clear();
    popUpBackgrounds_.clear();

    popUpSceneController_ = sys::MakeRef<PopUpSceneController>();
    Bind<PopUpSceneController>(popUpSceneController_);
    pageSceneController_ = sys::MakeRef<PageSceneController>(popUpSceneController_);
    Bind<IPageSceneController>(pageSceneController_);

    BindScenes(cancellationToken);

    // GetAll takes the scenes bound so far, so this has to follow BindScenes. The action queue is
    // not bound here and must already be in the container.
    auto manager =
        sys::MakeRef<KavoSceneManager>(GetAll<IScene>(), sys::MakeRef<NativeEngineSceneLoadingController>(),
                                       Get<ActionQueues::IActionQueue>());
    Bind<KavoSceneManager>(manager);

    // GetInitialPage is called after BindScenes, so it can return a page that was bound there.
    pageSceneController_->SetUp(pages_, Get<KavoSceneManager>(), GetInitialPage());
    popUpSceneController_->SetUp(popUpBackgrounds_, popUps_);
    return tasks::Task<>::CompletedTask();
}

} // namespace Kavo::SceneManagement
