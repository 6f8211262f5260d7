/*
 * Runs the pop-up as two tween sequences driven by the choice controller's events. A started
 * choice refreshes the entries through UpdateView and plays the show-up, which blocks input and
 * lifts the block in its last step. A chosen skill blocks input again, plays the highlight and
 * then unloads the scene if the controller is no longer active. A choice that starts during the
 * highlight kills it, together with its unload step, so the pop-up stays for the next offers.
 */
#include "Presentation/Battle/SkillChoicePopUpPresenter.h"

#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Presentation {

namespace {

// Hands back the same tween under its own type, so that easing fits inside a Join call.
template <class T> std::shared_ptr<T> Eased(std::shared_ptr<T> t, tween::Ease ease) {
    t->SetEase(ease);
    return t;
}

// Null for a missing or dead component, so callers can use the result as their liveness test.
sys::Ref<engine::Transform> TransformOf(const sys::Ref<engine::Component>& component) {
    return engine::Alive(component) ? component->GetGameObject()->GetTransform() : nullptr;
}

} // namespace

// The pointers are kept after a sequence has run out, so a non-null one alone does not mean that
// it is still playing.
bool SkillChoicePopUpPresenter::IsAnimating() const {
    return (showUpAnimationSequence_ && showUpAnimationSequence_->IsActive()) ||
           (chosenSkillHighlightSequence_ && chosenSkillHighlightSequence_->IsActive());
}

void SkillChoicePopUpPresenter::OnModelChanged(const sys::Ref<SkillChoice::ISkillChoiceController>& model) {
    // Must be stored before UpdateView, which reads the controller from here and returns at once
    // when it is empty.
    controller_ = model;
    ModelSubscriptions().Add(model->OnChoiceStarted()->Subscribe([this](const rx::Unit&) { UpdateView(); }));
    ModelSubscriptions().Add(model->OnChosen()->Subscribe(
        [this](const SkillChoice::SkillChosenEvent& chosen) { PlayChosenAnimation(chosen.Index); }));
    // A choice may have started before this subscription existed, and its event would then have
    // been missed; the current offers are therefore shown straight away.
    UpdateView();
}

void SkillChoicePopUpPresenter::OnModelChangedToNull() {
    // The pop-up is going away (or lost its model): nothing of its animations may run on.
    StopSequences();
    controller_.reset();
    if (engine::Alive(heroConfigPresenter)) {
        heroConfigPresenter->Model()->Set(nullptr);
    }
}

void SkillChoicePopUpPresenter::OnDestroy() {
    // The sequence callbacks hold a plain this pointer, so the sequences must end before the
    // object does.
    StopSequences();
    ReactiveAssetReferenceComponent::OnDestroy();
}

void SkillChoicePopUpPresenter::UpdateView() {
    auto controller = controller_.lock();
    if (!controller) {
        return;
    }
    // A choice without a hero counts as a general one, so one group of objects is switched on and
    // the other off.
    const auto& hero = controller->CurrentSkillChoiceHero();
    for (const auto& object : isHeroSkillChoiceObjects) {
        if (engine::Alive(object)) {
            object->SetActive(hero != nullptr);
        }
    }
    for (const auto& object : isGeneralSkillChoiceObjects) {
        if (engine::Alive(object)) {
            object->SetActive(hero == nullptr);
        }
    }
    if (engine::Alive(heroConfigPresenter)) {
        heroConfigPresenter->Model()->Set(hero ? hero->Config() : nullptr);
    }

    const auto& choices = controller->CurrentChoices();
    // With 3 entries and 4 offers the fourth offer is only logged; with 2 offers the third entry
    // is hidden below.
    if (choices.size() > skillPresenters.size()) {
        sys::Log::Error("The skill choice pop-up shows " + std::to_string(skillPresenters.size()) + " of " +
                        std::to_string(choices.size()) + " offers; it needs an entry per offer.");
    }
    for (std::size_t k = 0; k < skillPresenters.size(); ++k) {
        const auto& presenter = skillPresenters[k].Presenter;
        if (!engine::Alive(presenter)) {
            continue;
        }
        const bool shown = k < choices.size();
        presenter->GetGameObject()->SetActive(shown);
        if (shown) {
            presenter->Model()->Set(choices[k]);
        }
    }
    PlayShowUpAnimation();
}

void SkillChoicePopUpPresenter::PlayShowUpAnimation() {
    // Both sequences go, since a highlight still running would keep changing the entries and could
    // unload the pop-up under the new choice.
    StopSequences();
    auto container = TransformOf(showUpAnimationContainer);
    if (container) {
        showUpAnimationContainer->SetAlpha(0.0f);
        container->SetLocalScale(engine::Vector3::zero());
    }
    if (engine::Alive(background)) {
        background->SetAlpha(0.0f);
    }
    if (engine::Alive(skillsContainer)) {
        skillsContainer->GetGameObject()->SetActive(false);
        skillsContainer->SetAlpha(0.0f);
    }
    SetBlockerActive(true);

    // Timeline: 0.5 s growing and fading in, 0.3 s punch, 0.2 s shrinking away, 0.25 s for the
    // skills to fade in and 0.25 s of rest, 1.5 s in all. Each missing part is replaced by an
    // interval of the same length, so input opens at the same time either way.
    auto sequence = NewSequence();
    if (container) {
        sequence->Join(engine::DOScale(container, engine::Vector3::one(), 0.5f));
        sequence->Join(engine::DOFade(showUpAnimationContainer, 1.0f, 0.5f));
        sequence->Append(engine::DOPunchScale(container, {0.5f, 0.5f, 0.5f}, 0.3f, 2, 1.0f));
        sequence->Append(engine::DOScale(container, engine::Vector3::zero(), 0.2f));
        sequence->Join(engine::DOFade(showUpAnimationContainer, 0.0f, 0.2f));
    } else {
        sequence->AppendInterval(1.0f);
    }
    sequence->AppendCallback([this] {
        if (engine::Alive(skillsContainer)) {
            skillsContainer->GetGameObject()->SetActive(true);
        }
        // Undoes the previous highlight, which leaves the chosen entry enlarged and the other
        // buttons faded out. It happens while the skills container is still at alpha 0, so the
        // jump is not seen.
        for (const auto& entry : skillPresenters) {
            if (auto t = TransformOf(entry.Presenter)) {
                t->SetLocalScale(engine::Vector3::one());
            }
            if (engine::Alive(entry.ButtonCanvasGroup)) {
                entry.ButtonCanvasGroup->SetAlpha(1.0f);
            }
        }
    });
    if (engine::Alive(skillsContainer)) {
        sequence->Append(engine::DOFade(skillsContainer, 1.0f, 0.25f));
    } else {
        sequence->AppendInterval(0.25f);
    }
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback([this] { SetBlockerActive(false); });
    showUpAnimationSequence_ = sequence;
}

void SkillChoicePopUpPresenter::PlayChosenAnimation(std::int32_t presenterIndex) {
    SetBlockerActive(true);
    if (chosenSkillHighlightSequence_) {
        chosenSkillHighlightSequence_->Kill();
        chosenSkillHighlightSequence_ = nullptr;
    }
    // With 3 entries and index 1, entry 1 grows to 1.2 in 0.4 s while 0 and 2 fade in 0.5 s; after
    // the 0.25 s pause the unload check comes at 0.75 s.
    auto sequence = NewSequence();
    const bool known =
        presenterIndex >= 0 && static_cast<std::size_t>(presenterIndex) < skillPresenters.size();
    // An unknown index is logged but does not end the method: the sequence must still reach its
    // last step, or the pop-up would stay open with input blocked.
    if (!known) {
        sys::Log::Error("The skill choice pop-up has no entry " + std::to_string(presenterIndex) +
                        " to highlight.");
    }
    bool first = true;
    if (known) {
        if (auto t = TransformOf(skillPresenters[static_cast<std::size_t>(presenterIndex)].Presenter)) {
            sequence->Join(
                Eased(engine::DOScale(t, engine::Vector3{1.2f, 1.2f, 1.2f}, 0.4f), tween::Ease::OutBack));
            first = false;
        }
    }
    for (std::size_t k = 0; k < skillPresenters.size(); ++k) {
        const auto& group = skillPresenters[k].ButtonCanvasGroup;
        if (static_cast<std::int32_t>(k) == presenterIndex || !engine::Alive(group)) {
            continue;
        }
        group->SetAlpha(1.0f);
        sequence->Join(engine::DOFade(group, 0.0f, 0.5f));
        first = false;
    }
    // Nothing was joined, so an interval stands in for the 0.5 s fade.
    if (first) {
        sequence->AppendInterval(0.5f);
    }
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback([this] {
        auto controller = controller_.lock();
        // A controller that is still active keeps the pop-up loaded, with the blocker on until the
        // next show-up lifts it.
        if (!controller || controller->IsActive()) {
            return;
        }
        if (auto loader = skillChoiceSceneLoader ? skillChoiceSceneLoader->Value() : nullptr) {
            loader->Unload();
        }
    });
    chosenSkillHighlightSequence_ = sequence;
}

// Clearing each pointer makes a repeated call harmless, as when the model is lost first and the
// object destroyed later.
void SkillChoicePopUpPresenter::StopSequences() {
    for (auto* sequence : {&showUpAnimationSequence_, &chosenSkillHighlightSequence_}) {
        if (*sequence) {
            (*sequence)->Kill();
            *sequence = nullptr;
        }
    }
}

// The object must already be owned by a shared pointer, or shared_from_this throws; this cannot be
// called from a constructor.
std::shared_ptr<tween::Sequence> SkillChoicePopUpPresenter::NewSequence() {
    auto sequence = engine::Tweens::Manager().CreateSequence();
    // Killed with the pop-up's object, so no step ever reaches a presenter that has gone.
    engine::SetLink(sequence, std::static_pointer_cast<engine::Component>(shared_from_this()),
                    engine::LinkBehaviour::KillOnDisable);
    return sequence;
}

void SkillChoicePopUpPresenter::SetBlockerActive(bool active) {
    if (engine::Alive(raycastBlocker)) {
        raycastBlocker->SetActive(active);
    }
}

} // namespace Kavo::Ringfort::Presentation
