// Buttons that load or unload a scene through its loader; a click counts only while the
// button's scene takes input. The page back button goes back one page on every click.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/PageController/IPageSceneController.h"
#include "engine/ui/Button.h"

namespace Kavo::SceneManagement {

class LoadSceneButton : public ReactiveAssets::ReactiveAssetReferenceComponent<ISceneLoader> {
public:
    sys::Ref<engine::Button> button;

    // The editor's reset hook: the button on the same object.
    void Reset() override;

protected:
    void OnModelChanged(const sys::Ref<ISceneLoader>& model) override;
};

class UnloadSceneButton : public ReactiveAssets::ReactiveAssetReferenceComponent<ISceneLoader> {
public:
    sys::Ref<engine::Button> button;

    void Reset() override;

protected:
    void OnModelChanged(const sys::Ref<ISceneLoader>& model) override;
};

class PageBackButton : public engine::Behaviour {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<IPageSceneController>>> sceneController;
    sys::Ref<engine::Button> button;

    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::SceneManagement
