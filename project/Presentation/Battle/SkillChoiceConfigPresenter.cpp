/*
 * Copies the skill's name, description and icon into the listed views when the model is set; dead
 * references are skipped one by one, so a missing view does not stop the others.
 */
#include "Presentation/Battle/SkillChoiceConfigPresenter.h"

namespace Kavo::Ringfort::Presentation {

void SkillChoiceConfigPresenter::OnModelChanged(const sys::Ref<Skills::SkillConfig>& model) {
    for (const auto& text : nameTexts) {
        if (engine::Alive(text)) {
            text->Set(model->DisplayName);
        }
    }
    for (const auto& text : descriptionTexts) {
        if (engine::Alive(text)) {
            text->Set(model->Description);
        }
    }
    for (const auto& icon : icons) {
        if (engine::Alive(icon)) {
            icon->SetSprite(model->Icon);
        }
    }
}

} // namespace Kavo::Ringfort::Presentation
