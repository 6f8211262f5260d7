// Runs several state animations together; a transition ends when all of them have.
#pragma once

#include "UI/Selectables/ISelectableAnimation.h"

#include <vector>

namespace Kavo::Selectables::Presentation {

class CompositeSelectableAnimation : public ISelectableAnimation {
public:
    // Null entries are allowed and skipped. A child listed twice is started twice.
    std::vector<sys::Ref<ISelectableAnimation>> animations;

    tasks::Task<> TransitionToNormal(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToHighlighted(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToPressed(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToDisabled(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToSelected(float duration, tasks::CancellationToken token) override;

private:
    using Transition = tasks::Task<> (ISelectableAnimation::*)(float, tasks::CancellationToken);
    // Takes the token by reference because every child call copies it anyway.
    tasks::Task<> All(Transition transition, float duration, const tasks::CancellationToken& token);

    // Refilled by each call to All; a member rather than a local, so its storage is reused from
    // one transition to the next.
    std::vector<tasks::Task<>> tasks_;
};

} // namespace Kavo::Selectables::Presentation
