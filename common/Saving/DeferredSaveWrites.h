// Stands in for the save writer until it exists: a wait asked for before then waits for the
// writer's first write, which holds every change made so far.
#pragma once

#include "Saving/ISaveWrites.h"
#include "rx/Disposable.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Saving {

class DeferredSaveWrites final : public ISaveWrites, public rx::IDisposable {
public:
    tasks::Task<> WhenChangesWritten() override;
    // Hands every wait, earlier and later, to the writer.
    void Attach(sys::Ref<ISaveWrites> writer);
    // Waits not yet handed on end cancelled: nothing was written for them. Later waits end
    // cancelled too, and the writer is let go.
    void Dispose() override;

private:
    static tasks::Task<> WaitForWriter(tasks::Task<sys::Ref<ISaveWrites>> attached);

    sys::Ref<tasks::TaskCompletionSource<sys::Ref<ISaveWrites>>> attached_ =
        sys::MakeRef<tasks::TaskCompletionSource<sys::Ref<ISaveWrites>>>();
};

} // namespace Kavo::Saving
