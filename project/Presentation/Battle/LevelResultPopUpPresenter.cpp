/*
 * Shows the level number and turns the first accepted continue click into one level start followed
 * by the unloading of the pop-up's scene.
 */
#include "Presentation/Battle/LevelResultPopUpPresenter.h"

#include "SceneManagement/SceneManagementExtensions.h"

namespace Kavo::Ringfort::Presentation {

void LevelResultPopUpPresenter::OnModelChanged(const sys::Ref<Level::ILevelController>& model) {
    if (levelText) {
        levelText->Set(sys::Any(model->CurrentLevel()->Value()), 0);
    }
    if (!continueButton) {
        return;
    }
    // The click handler must not keep the level alive; a click after it is gone does nothing.
    std::weak_ptr<Level::ILevelController> weak = model;
    ModelSubscriptions().Add(SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        continueButton->OnClickAsObservable(), *this, [this, weak](const rx::Unit&) {
            if (auto level = weak.lock()) {
                Continue(level);
            }
        }));
}

void LevelResultPopUpPresenter::Continue(const sys::Ref<Level::ILevelController>& model) {
    if (hasContinued_) {
        return;
    }
    // Set before StartLevel, so a click arriving during the start is already refused.
    hasContinued_ = true;
    // At level 3 of 10 the won pop-up starts 4 and the lost one 3; at level 10 both start 10.
    model->StartLevel(LevelToStart(*model));
    // Unloading comes last, as it takes this object's own scene away.
    if (auto loader = sceneLoader ? sceneLoader->Value() : nullptr) {
        loader->Unload();
    }
}

} // namespace Kavo::Ringfort::Presentation
