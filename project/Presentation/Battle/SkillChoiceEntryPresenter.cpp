/*
 * Ties one offered skill to its button, sub-presenters and stars whenever the model is set. A
 * click goes to the choice controller with the entry's index, while the model itself is handed on
 * to the sub-presenters. The stars are worked out once per model, from the hero the controller
 * names at that moment.
 */
#include "Presentation/Battle/SkillChoiceEntryPresenter.h"

namespace Kavo::Ringfort::Presentation {

void SkillChoiceEntryPresenter::OnModelChanged(const sys::Ref<Skills::SkillConfig>& model) {
    if (engine::Alive(button)) {
        // Weak, so the handler itself does not keep the config alive. The controller is looked up
        // at click time, and without either of them the click does nothing.
        std::weak_ptr<Skills::SkillConfig> weak = model;
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([this, weak](const rx::Unit&) {
            auto config = weak.lock();
            auto controller = choiceController ? choiceController->Value() : nullptr;
            if (config && controller) {
                controller->TryChooseSkill(config, index);
            }
        }));
    }
    for (const auto& presenter : subPresenters) {
        if (engine::Alive(presenter)) {
            presenter->Model()->Set(model);
        }
    }
    ShowStars(*model);
}

void SkillChoiceEntryPresenter::OnModelChangedToNull() {
    for (const auto& presenter : subPresenters) {
        if (engine::Alive(presenter)) {
            presenter->Model()->Set(nullptr);
        }
    }
}

void SkillChoiceEntryPresenter::ShowStars(const Skills::SkillConfig& model) {
    auto controller = choiceController ? choiceController->Value() : nullptr;
    const auto hero = controller ? controller->CurrentSkillChoiceHero() : nullptr;
    const auto* levelable = dynamic_cast<const Skills::ILevelableSkillConfig*>(&model);
    const bool show = levelable && hero;
    if (engine::Alive(starContainer)) {
        starContainer->SetActive(show);
    }
    if (!show) {
        return;
    }
    // Stays 0 when the hero does not hold this skill, so no filled star shows.
    std::int32_t level = 0;
    for (const auto& skill : hero->ActiveSkills()) {
        if (skill && skill->Config() && skill->Config()->Id == model.Id) {
            level = skill->Level()->Value();
            break;
        }
    }
    // With a maximum of 5 and level 2, filled stars 1 and 2 and empty stars 3 to 5 show; an empty
    // star 6 stays hidden.
    const std::int32_t max = levelable->MaxLevel();
    for (std::size_t i = 0; i < filledStars.size(); ++i) {
        if (engine::Alive(filledStars[i])) {
            filledStars[i]->GetGameObject()->SetActive(level >= static_cast<std::int32_t>(i + 1));
        }
    }
    for (std::size_t j = 0; j < emptyStars.size(); ++j) {
        const auto star = static_cast<std::int32_t>(j + 1);
        if (engine::Alive(emptyStars[j])) {
            emptyStars[j]->GetGameObject()->SetActive(star <= max && level < star);
        }
    }
}

} // namespace Kavo::Ringfort::Presentation
