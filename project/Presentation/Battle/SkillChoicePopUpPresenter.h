// The skill choice pop-up: a show-up animation, one entry per offered skill, the chosen entry
// highlighted while the others fade, and the pop-up unloaded once no further choice is queued.
// Input opens 1.5 s after a choice starts; a choice blocks it until the next one or the unload.
#pragma once

#include "Animations/ActiveHandler.h"
#include "Domain/Heroes/HeroConfig.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Presentation/Battle/SkillChoiceEntryPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "SceneManagement/ISceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kavo::Ringfort::Presentation {

class SkillChoicePopUpPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<SkillChoice::ISkillChoiceController> {
public:
    struct SkillEntryPresenter {
        sys::Ref<SkillConfigPresenter> Presenter;
        sys::Ref<engine::CanvasGroup> ButtonCanvasGroup;
    };

    sys::Ref<ReactiveAssets::ReactiveAssetReference<SceneManagement::ISceneLoader>> skillChoiceSceneLoader =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<SceneManagement::ISceneLoader>>();
    sys::Ref<ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::HeroConfig>> heroConfigPresenter;
    sys::Ref<Animations::ActiveHandler> raycastBlocker;
    sys::Ref<engine::CanvasGroup> background;
    sys::Ref<engine::CanvasGroup> showUpAnimationContainer;
    sys::Ref<engine::CanvasGroup> skillsContainer;
    // At least as many as a choice offers; entry k's index is k.
    std::vector<SkillEntryPresenter> skillPresenters;
    std::vector<sys::Ref<engine::GameObject>> isHeroSkillChoiceObjects;
    std::vector<sys::Ref<engine::GameObject>> isGeneralSkillChoiceObjects;

    // Whether either animation is still running (for tests and the automated player).
    bool IsAnimating() const;

protected:
    void OnModelChanged(const sys::Ref<SkillChoice::ISkillChoiceController>& model) override;
    void OnModelChangedToNull() override;
    void OnDestroy() override;

private:
    void UpdateView();
    void PlayShowUpAnimation();
    void PlayChosenAnimation(std::int32_t presenterIndex);
    void StopSequences();
    std::shared_ptr<tween::Sequence> NewSequence();
    void SetBlockerActive(bool active);

    std::weak_ptr<SkillChoice::ISkillChoiceController> controller_;
    std::shared_ptr<tween::Sequence> showUpAnimationSequence_;
    std::shared_ptr<tween::Sequence> chosenSkillHighlightSequence_;
};

} // namespace Kavo::Ringfort::Presentation
