// A short full-screen celebration that game code starts and may await; a player in the
// screen-effects overlay shows it and marks it completed.
#pragma once

#include "rx/Core.h"
#include "tasks/Task.h"

namespace Kavo::ScreenEffects {

class IScreenEffect : public virtual sys::Object {
public:
    // Throws InvalidOperationException "Screen effect is already playing" while a play runs.
    virtual tasks::Task<> Play() = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPlaying() const = 0;
    virtual void MarkAsCompleted() = 0;
    // A player that can show the effect, until the handle is disposed.
    virtual sys::Ref<rx::IDisposable> RegisterPlayer() = 0;
};

} // namespace Kavo::ScreenEffects
