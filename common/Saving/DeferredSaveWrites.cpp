/*
 * Keeps the writer as the result of a completion source. Waits made before Attach await that
 * source and then the writer; later ones go straight to the writer.
 */
#include "Saving/DeferredSaveWrites.h"

#include "system/Exceptions.h"

namespace Kavo::Saving {

tasks::Task<> DeferredSaveWrites::WhenChangesWritten() {
    auto attached = attached_->Task();
    if (attached.IsCompletedSuccessfully()) {
        return attached.Result()->WhenChangesWritten();
    }
    return WaitForWriter(std::move(attached));
}

tasks::Task<> DeferredSaveWrites::WaitForWriter(tasks::Task<sys::Ref<ISaveWrites>> attached) {
    auto writer = co_await attached;
    co_await writer->WhenChangesWritten();
}

void DeferredSaveWrites::Attach(sys::Ref<ISaveWrites> writer) {
    if (!writer) {
        throw sys::ArgumentNullException("writer");
    }
    if (!attached_->TrySetResult(std::move(writer))) {
        throw sys::InvalidOperationException("The save writer is already attached");
    }
}

void DeferredSaveWrites::Dispose() {
    // Ends the early waits, but does nothing once a writer is attached, hence the replacement
    // below. The new source is already cancelled, so a later Attach throws.
    attached_->TrySetCanceled();
    // An attached writer is let go too: it may hold what holds this.
    auto ended = sys::MakeRef<tasks::TaskCompletionSource<sys::Ref<ISaveWrites>>>();
    ended->TrySetCanceled();
    attached_ = std::move(ended);
}

} // namespace Kavo::Saving
