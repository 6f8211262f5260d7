/*
 * Builds and ends the sequence that moves a bar's pivot and fades its flash graphics. PivotTarget
 * gives the position, and a caller then uses either SetPivotX to jump there or PivotSlide to
 * travel.
 */
#include "UI/FillBar/detail/PivotSlide.h"

#include "engine/math/Mathf.h"
#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"

namespace Kavo::UI::detail {

float PivotTarget(float emptyPivotX, float fullPivotX, float fraction) {
    // The pivots may run either way: from empty 1 to full 0, a fraction of 0.3 gives 0.7.
    return emptyPivotX + engine::Mathf::Clamp01(fraction) * (fullPivotX - emptyPivotX);
}

void SetPivotX(engine::RectTransform& rect, float x) {
    rect.SetPivot(engine::Vector2{x, rect.Pivot().y});
}

std::shared_ptr<tween::Sequence> PivotSlide(const sys::Ref<engine::RectTransform>& rect, float targetX,
                                            float duration,
                                            const std::vector<sys::Ref<engine::Graphic>>& flashGraphics,
                                            float flashDuration, const sys::Ref<engine::Component>& owner) {
    auto sequence = engine::Tweens::Manager().CreateSequence();
    auto slide = engine::DOPivotX(rect, targetX, duration);
    slide->SetEase(tween::Ease::OutQuad);
    // Joined tweens start together and the sequence lasts as long as the longest, so a fade of
    // twice the slide time keeps it active after the bar has arrived.
    sequence->Join(slide);
    for (const auto& graphic : flashGraphics) {
        if (!engine::Alive(graphic)) {
            continue;
        }
        graphic->SetAlpha(1.0f);
        auto fade = engine::DOFade(graphic, 0.0f, flashDuration);
        fade->SetEase(tween::Ease::OutQuad);
        sequence->Join(fade);
    }
    engine::SetLink(sequence, owner);
    return sequence;
}

void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) {
        sequence->Kill();
        // Clears the caller's own pointer, so a second call does nothing.
        sequence = nullptr;
    }
}

} // namespace Kavo::UI::detail
