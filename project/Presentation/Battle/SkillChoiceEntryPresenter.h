// One offer of the skill choice pop-up: its button chooses the skill, its sub-presenters show it,
// and for a hero's choice its stars show the level the hero holds of it.
#pragma once

#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Domain/Skills/SkillConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <vector>

namespace Kavo::Ringfort::Presentation {

using SkillConfigPresenter = ReactiveAssets::ReactiveAssetReferenceComponent<Skills::SkillConfig>;

class SkillChoiceEntryPresenter : public SkillConfigPresenter {
public:
    sys::Ref<ReactiveAssets::ReactiveAssetReference<SkillChoice::ISkillChoiceController>> choiceController =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<SkillChoice::ISkillChoiceController>>();
    // The entry's position in the pop-up, sent with the choice.
    std::int32_t index = 0;
    sys::Ref<engine::Button> button;
    std::vector<sys::Ref<SkillConfigPresenter>> subPresenters;
    sys::Ref<engine::GameObject> starContainer;
    // Star 1 first.
    std::vector<sys::Ref<engine::Transform>> filledStars;
    std::vector<sys::Ref<engine::Transform>> emptyStars;

protected:
    void OnModelChanged(const sys::Ref<Skills::SkillConfig>& model) override;
    void OnModelChangedToNull() override;

private:
    void ShowStars(const Skills::SkillConfig& model);
};

} // namespace Kavo::Ringfort::Presentation
