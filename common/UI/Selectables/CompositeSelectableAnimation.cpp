/*
 * Fans one state change out to a list of child animations and joins their tasks into one. The five
 * public transitions differ only in the member pointer they give to All, which does the work. As
 * the composite is itself a state animation, composites can be nested.
 */
#include "UI/Selectables/CompositeSelectableAnimation.h"

#include "tasks/WhenAll.h"

namespace Kavo::Selectables::Presentation {

// Calling through the member pointer still dispatches virtually, so each child runs its own
// override.
tasks::Task<> CompositeSelectableAnimation::All(Transition transition, float duration,
                                                const tasks::CancellationToken& token) {
    // Drops the tasks of the previous transition, so that only this one's are waited for.
    tasks_.clear();
    for (const auto& animation : animations) {
        if (animation) {
            // Children share one duration and one token, so a single cancel reaches them all.
            tasks_.push_back(((*animation).*transition)(duration, token));
        }
    }
    return tasks::WhenAll(tasks_);
}

tasks::Task<> CompositeSelectableAnimation::TransitionToNormal(float duration,
                                                               tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToNormal, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToHighlighted(float duration,
                                                                    tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToHighlighted, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToPressed(float duration,
                                                                tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToPressed, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToDisabled(float duration,
                                                                 tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToDisabled, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToSelected(float duration,
                                                                 tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToSelected, duration, token);
}

} // namespace Kavo::Selectables::Presentation
