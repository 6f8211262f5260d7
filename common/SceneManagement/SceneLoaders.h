// The loaders of pages, pop-ups and manually loaded scenes: each only changes what its scene's
// should-be-loaded flag follows.
#pragma once

#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/PageController/PageSceneController.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::SceneManagement {

class PageSceneLoader final : public ISceneLoader {
public:
    PageSceneLoader(sys::Ref<PageSceneController> controller, sys::Ref<IScene> scene)
        : controller(std::move(controller)), scene(std::move(scene)) {}

    void Load(const std::string& source = "") override { controller->RequestPageSceneLoad(scene, source); }
    // Goes back one page when this page is the current one; nothing otherwise.
    void Unload() override {
        if (controller->GetIsSceneLoaded(scene->SceneName())->Value()) {
            controller->RequestGoBack("");
        }
    }
    sys::Ref<IScene> Scene() const override { return scene; }

private:
    sys::Ref<PageSceneController> controller;
    sys::Ref<IScene> scene;
};

class PopUpSceneLoader final : public ISceneLoader {
public:
    PopUpSceneLoader(sys::Ref<PopUpSceneController> controller, sys::Ref<IScene> scene, LoadPopUpMode mode)
        : controller(std::move(controller)), scene(std::move(scene)), mode(mode) {}

    void Load(const std::string& source = "") override { controller->Load(scene, mode, source); }
    void Unload() override { controller->Unload(scene); }
    sys::Ref<IScene> Scene() const override { return scene; }
    LoadPopUpMode Mode() const { return mode; }

private:
    sys::Ref<PopUpSceneController> controller;
    sys::Ref<IScene> scene;
    LoadPopUpMode mode;
};

class ManualSceneLoader final : public ISceneLoader {
public:
    ManualSceneLoader(sys::Ref<IScene> scene, sys::Ref<rx::IReactiveProperty<bool>> isLoaded)
        : scene(std::move(scene)), isLoaded(std::move(isLoaded)) {}

    void Load(const std::string& = "") override { isLoaded->SetValue(true); }
    void Unload() override { isLoaded->SetValue(false); }
    sys::Ref<IScene> Scene() const override { return scene; }

private:
    sys::Ref<IScene> scene;
    sys::Ref<rx::IReactiveProperty<bool>> isLoaded;
};

} // namespace Kavo::SceneManagement
