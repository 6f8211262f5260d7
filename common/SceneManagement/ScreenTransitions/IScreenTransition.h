// A transition that covers the screen while work runs behind it: a start phase, the awaited
// delays, then a complete phase. A view plays the phases and marks each one done.
#pragma once

#include "rx/Core.h"
#include "tasks/Task.h"

#include <functional>

namespace Kavo::SceneManagement {

// Work run behind a transition once its start phase has finished.
using OpenDelay = std::function<tasks::Task<>()>;

class IScreenTransition : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsStartTransitionActive() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsCompleteTransitionActive() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsTransitioning() const = 0;
    virtual tasks::Task<> OpenTransition(OpenDelay openDelay) = 0;
    virtual void AddDelay(OpenDelay openDelay) = 0;
    virtual tasks::Task<> AwaitTransitionCompletion() = 0;
    virtual void MarkStartTransitionCompleted() = 0;
    virtual void MarkCompleteTransitionCompleted() = 0;
};

} // namespace Kavo::SceneManagement
