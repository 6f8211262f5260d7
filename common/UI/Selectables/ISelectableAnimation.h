// A look that a button or toggle moves to for each of its selection states. A cancelled
// transition stops quietly at its next frame; its task then completes.
#pragma once

#include "system/Object.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Kavo::Selectables::Presentation {

class ISelectableAnimation : public virtual sys::Object {
public:
    virtual tasks::Task<> TransitionToNormal(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToHighlighted(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToPressed(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToDisabled(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToSelected(float duration, tasks::CancellationToken token) = 0;
};

} // namespace Kavo::Selectables::Presentation
