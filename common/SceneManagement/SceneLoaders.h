// The loaders of pages, pop-ups and manually loaded scenes: each only changes what its scene's
// should-be-loaded flag follows.
#pragma once

#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/PageController/PageSceneController.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::SceneManagement {

// Loading is a request to the page controller, not a flag set here; the controller decides what
// becomes of the page that was shown before.
class PageSceneLoader final : public ISceneLoader {
public:
    PageSceneLoader(sys::Ref<PageSceneController> controller, sys::Ref<IScene> scene)
        : controller_(std::move(controller)), scene_(std::move(scene)) {}

    void Load(const std::string& source = "") override { controller_->RequestPageSceneLoad(scene_, source); }
    // Goes back one page when this page is the current one; nothing otherwise.
    void Unload() override {
        // The flag is looked up by scene name and read at the moment of the call. Without this
        // check, unloading a page that is not shown would send the user back from a different one.
        if (controller_->GetIsSceneLoaded(scene_->SceneName())->Value()) {
            controller_->RequestGoBack("");
        }
    }
    sys::Ref<IScene> Scene() const override { return scene_; }

private:
    sys::Ref<PageSceneController> controller_;
    sys::Ref<IScene> scene_;
};

// The mode is fixed when the loader is made and goes along with each Load, so callers choose the
// scene but not how it opens. Unload needs just the scene.
class PopUpSceneLoader final : public ISceneLoader {
public:
    PopUpSceneLoader(sys::Ref<PopUpSceneController> controller, sys::Ref<IScene> scene, LoadPopUpMode mode)
        : controller_(std::move(controller)), scene_(std::move(scene)), mode_(mode) {}

    void Load(const std::string& source = "") override { controller_->Load(scene_, mode_, source); }
    void Unload() override { controller_->Unload(scene_); }
    sys::Ref<IScene> Scene() const override { return scene_; }
    LoadPopUpMode Mode() const { return mode_; }

private:
    sys::Ref<PopUpSceneController> controller_;
    sys::Ref<IScene> scene_;
    LoadPopUpMode mode_;
};

// The property must be the same one the scene was built with as its should-be-loaded flag; with
// another one, Load and Unload would have no effect on the scene.
class ManualSceneLoader final : public ISceneLoader {
public:
    ManualSceneLoader(sys::Ref<IScene> scene, sys::Ref<rx::IReactiveProperty<bool>> isLoaded)
        : scene_(std::move(scene)), isLoaded_(std::move(isLoaded)) {}

    // The source is ignored, and loading twice leaves the flag true, so a single Unload is enough
    // to undo both.
    void Load(const std::string& = "") override { isLoaded_->SetValue(true); }
    void Unload() override { isLoaded_->SetValue(false); }
    sys::Ref<IScene> Scene() const override { return scene_; }

private:
    sys::Ref<IScene> scene_;
    sys::Ref<rx::IReactiveProperty<bool>> isLoaded_;
};

} // namespace Kavo::SceneManagement
