/*
 * Play hands out a task that stays pending until MarkAsCompleted resolves it, called from outside
 * or when the last player unregisters; isPlaying_ is the signal that players react to.
 */
#include "ScreenEffects/ScreenEffect.h"

#include "rx/Disposable.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::ScreenEffects {

tasks::Task<> ScreenEffect::Play() {
    if (isPlaying_->Value()) {
        throw sys::InvalidOperationException("Screen effect is already playing");
    }
    if (playerCount_ == 0) {
        sys::Log::Warning(NoPlayerWarning);
        return tasks::Task<>::CompletedTask();
    }
    completionSource_ = sys::MakeRef<tasks::TaskCompletionSource<>>();
    auto task = completionSource_->Task();
    // The source and the local task exist before the flag turns true, because an observer may
    // complete the play inside SetValue and clear completionSource_.
    isPlaying_->SetValue(true);
    return task;
}

void ScreenEffect::MarkAsCompleted() {
    // Forgotten before completing: an awaiter resumed inline may play again.
    auto source = std::move(completionSource_);
    completionSource_ = nullptr;
    isPlaying_->SetValue(false);
    if (source) {
        source->TrySetResult();
    }
}

sys::Ref<rx::IDisposable> ScreenEffect::RegisterPlayer() {
    ++playerCount_;
    return rx::Disposable::Create(sys::Weakly(*this, &ScreenEffect::UnregisterPlayer));
}

void ScreenEffect::UnregisterPlayer() {
    --playerCount_;
    if (playerCount_ == 0 && isPlaying_->Value()) {
        MarkAsCompleted();
    }
}

} // namespace Kavo::ScreenEffects
