// The start-up step that sets up scene management in the container: new pop-up and page
// controllers for every run, the scenes the project declares (each bound as IScene under its
// name, with its ISceneLoader where it has one), and the scene manager over all of them.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "SceneManagement/KavoSceneManager.h"
#include "SceneManagement/PageController/PageSceneController.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "system/OrderedMap.h"

#include <string>
#include <vector>

namespace Kavo::SceneManagement {

class SceneManagementBootstrapper : public Bootstrap::Bootstrapper {
public:
    // The controllers of the latest run (null before the first).
    const sys::Ref<PageSceneController>& GetPageSceneController() const { return pageSceneController_; }
    const sys::Ref<PopUpSceneController>& GetPopUpSceneController() const { return popUpSceneController_; }

protected:
    // Declares every scene with the Bind operations below.
    virtual void BindScenes(tasks::CancellationToken cancellationToken) = 0;
    // The page shown first; one of the declared pages.
    virtual sys::Ref<IScene> GetInitialPage() = 0;

    // A scene that follows the given flag; no loader.
    sys::Ref<IScene> BindScene(const std::string& sceneName,
                               sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded,
                               bool neverFullyUnload = false,
                               sys::Ref<IScreenTransition> showTransition = nullptr,
                               sys::Ref<IScreenTransition> hideTransition = nullptr);
    // A scene with its own flag (false at first) and a ManualSceneLoader over it.
    sys::Ref<IScene> BindSceneWithManualLoader(const std::string& sceneName, bool neverFullyUnload = false,
                                               sys::Ref<IScreenTransition> showTransition = nullptr,
                                               sys::Ref<IScreenTransition> hideTransition = nullptr);
    sys::Ref<IScene> BindPage(const std::string& sceneName, PageSettings setting,
                              bool neverFullyUnload = false,
                              sys::Ref<IScreenTransition> showTransition = nullptr,
                              sys::Ref<IScreenTransition> hideTransition = nullptr);
    sys::Ref<IScene> BindPopUp(const std::string& sceneName, LoadPopUpMode loadPopUpMode,
                               PopUpSettings setting, bool neverFullyUnload = false,
                               sys::Ref<IScreenTransition> showTransition = nullptr,
                               sys::Ref<IScreenTransition> hideTransition = nullptr);
    // Shown while any pop-up is open; never fully unloaded; no loader.
    sys::Ref<IScene> BindPopUpBackground(const std::string& sceneName,
                                         sys::Ref<IScreenTransition> showTransition = nullptr,
                                         sys::Ref<IScreenTransition> hideTransition = nullptr);

    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    sys::Ref<PageSceneController> pageSceneController_;
    sys::Ref<PopUpSceneController> popUpSceneController_;
    sys::OrderedMap<sys::Ref<IScene>, PageSettings> pages_;
    sys::OrderedMap<sys::Ref<IScene>, PopUpSettings> popUps_;
    std::vector<sys::Ref<IScene>> popUpBackgrounds_;
};

} // namespace Kavo::SceneManagement
