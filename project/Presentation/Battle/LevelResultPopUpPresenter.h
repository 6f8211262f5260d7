// The base of the level won and lost pop-ups: shows the level number and, on the first continue
// click while the pop-up's scene takes input, starts a level and unloads the pop-up.
#pragma once

#include "Domain/Level/ILevelController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "SceneManagement/ISceneLoader.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace Kavo::Ringfort::Presentation {

class LevelResultPopUpPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Level::ILevelController> {
public:
    // The loader of the pop-up's own scene.
    sys::Ref<ReactiveAssets::ReactiveAssetReference<SceneManagement::ISceneLoader>> sceneLoader =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<SceneManagement::ISceneLoader>>();
    sys::Ref<UI::TextView> levelText;
    sys::Ref<engine::Button> continueButton;

    // Whether the continue click has been taken for this pop-up.
    bool HasContinued() const { return hasContinued_; }

protected:
    // The level the continue button starts.
    virtual std::int32_t LevelToStart(const Level::ILevelController& level) const = 0;

    void OnModelChanged(const sys::Ref<Level::ILevelController>& model) override;

private:
    void Continue(const sys::Ref<Level::ILevelController>& model);

    // One pop-up starts one level: clicks until it is gone are ignored.
    bool hasContinued_ = false;
};

} // namespace Kavo::Ringfort::Presentation
