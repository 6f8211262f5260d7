/*
 * Turns a highlight config into a looping frame animation and, if asked, lifts the highlighted
 * object's canvas to a fixed sorting order. A new model recolours and rounds the graphics,
 * replaces the running sequence and subscribes to the anchor; each anchor value then goes through
 * Raise, which undoes the previous lift first. Clearing the model stops the sequence and restores
 * the canvas.
 */
#include "Onboarding/OnboardingHighlightUIButtonEntryPresenter.h"

#include "engine/GameObject.h"
#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"

namespace Kavo::Onboarding {

void OnboardingHighlightUIButtonEntryPresenter::OnModelChanged(
    const sys::Ref<OnboardingHighlightUIButtonConfig>& model) {
    auto animation = model->Animation();
    if (!model->SceneAnchor || !animation) {
        return;
    }
    for (const auto& [graphic, color] :
         {std::pair{fillGraphic, animation->FillColor}, std::pair{outlineGraphic, animation->OutlineColor},
          std::pair{shineGraphic, animation->ShineColor}}) {
        if (engine::Alive(graphic)) {
            graphic->SetColor(color);
        }
    }
    for (const auto& modifier : uniformModifiers) {
        if (engine::Alive(modifier)) {
            modifier->SetRadius(animation->HighlightCornerRadius);
        }
    }
    // The old sequence loops without end, so it has to be killed before a new one drives the same
    // scale and alpha.
    StopSequence();
    if (engine::Alive(canvasGroup)) {
        canvasGroup->SetAlpha(1.0f);
        auto group = canvasGroup->GetTransform();
        auto sequence = engine::Tweens::Manager().CreateSequence();
        auto scale = engine::DOScale(group, 1.0f, animation->ScaleUpDurationSeconds);
        scale->From(engine::Vector3{animation->StartScale, animation->StartScale, animation->StartScale});
        scale->SetEase(tween::Ease::OutQuad);
        auto fade = engine::DOFade(canvasGroup, 0.0f, animation->ScaleUpDurationSeconds);
        fade->From(1.0f);
        fade->SetEase(tween::Ease::InQuad);
        // Both tweens run side by side. With a start scale of 0.8, a duration of 0.5 s and a pause
        // of 1 s, the frame grows from 0.8 to 1 while fading from 1 to 0, stays invisible for 1 s
        // and begins again every 1.5 s.
        sequence->Join(scale);
        sequence->Join(fade);
        sequence->AppendInterval(animation->TimeInBetweenCyclesSeconds);
        // Scaled engine time, as every presentation tween: it pauses with the game's time scale.
        sequence->SetLoops(-1, tween::LoopType::Restart);
        engine::SetLink(sequence, std::static_pointer_cast<engine::Component>(shared_from_this()));
        highlightSequence_ = sequence;
    }
    // The component is held weakly, so the anchor's subscription does not keep it alive. The
    // animation config is captured as it is for this model.
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(model->SceneAnchor->Subscribe([weak, animation](
                                                               const sys::Ref<engine::Transform>& anchor) {
        if (auto self = std::static_pointer_cast<OnboardingHighlightUIButtonEntryPresenter>(weak.lock())) {
            self->Raise(anchor, animation);
        }
    }));
}

void OnboardingHighlightUIButtonEntryPresenter::Raise(
    const sys::Ref<engine::Transform>& anchor,
    const sys::Ref<OnboardingHighlightUIButtonAnimationConfig>& animation) {
    // A canvas raised before goes back first, so that its own order is never taken for ours and
    // an added one never stays behind.
    RestoreCanvas();
    if (!engine::Alive(anchor) || !animation->HasDarkBackgroundOverlay) {
        return;
    }
    auto object = anchor->GetGameObject();
    auto canvas = object->GetComponent<engine::Canvas>();
    // Decided before canvas is filled in below: a canvas the anchor already had is only reordered,
    // while an added one is destroyed on restoring.
    destroyCanvasAfterHighlight_ = !canvas;
    if (!canvas) {
        canvas = object->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetAdditionalShaderChannels(engine::AdditionalCanvasShaderChannels::All);
    }
    // Saved before the change, so a canvas at order 5 goes to 30001 and later returns to 5.
    originalSortingOrder_ = canvas->SortingOrder();
    modifiedCanvas_ = canvas;
    canvas->SetSortingOrder(SortingOrderWithBackground);
}

void OnboardingHighlightUIButtonEntryPresenter::RestoreCanvas() {
    // The field is emptied first, so a second call finds no canvas and changes nothing.
    auto canvas = std::move(modifiedCanvas_);
    modifiedCanvas_ = nullptr;
    if (!engine::Alive(canvas)) {
        return;
    }
    canvas->SetSortingOrder(originalSortingOrder_);
    if (destroyCanvasAfterHighlight_) {
        engine::Destroy(std::static_pointer_cast<engine::Component>(canvas));
    }
    destroyCanvasAfterHighlight_ = false;
}

void OnboardingHighlightUIButtonEntryPresenter::StopSequence() {
    if (highlightSequence_) {
        highlightSequence_->Kill();
        highlightSequence_ = nullptr;
    }
}

void OnboardingHighlightUIButtonEntryPresenter::OnModelChangedToNull() {
    StopSequence();
    RestoreCanvas();
}

} // namespace Kavo::Onboarding
