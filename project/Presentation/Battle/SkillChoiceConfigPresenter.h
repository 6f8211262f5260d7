// Shows a skill's name, description and icon on any number of texts and images.
#pragma once

#include "Domain/Skills/SkillConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Kavo::Ringfort::Presentation {

class SkillChoiceConfigPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Skills::SkillConfig> {
public:
    std::vector<sys::Ref<UI::TextView>> nameTexts;
    std::vector<sys::Ref<UI::TextView>> descriptionTexts;
    std::vector<sys::Ref<engine::Image>> icons;

protected:
    void OnModelChanged(const sys::Ref<Skills::SkillConfig>& model) override;
};

} // namespace Kavo::Ringfort::Presentation
