#include "ScreenEffects/ScreenEffect.h"

#include "rx/Disposable.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::ScreenEffects {

tasks::Task<> ScreenEffect::Play() {
    if (isPlaying->Value()) {
        throw sys::InvalidOperationException("Screen effect is already playing");
    }
    if (playerCount == 0) {
        sys::Log::Warning(NoPlayerWarning);
        return tasks::Task<>::CompletedTask();
    }
    completionSource = sys::MakeRef<tasks::TaskCompletionSource<>>();
    auto task = completionSource->Task();
    isPlaying->SetValue(true);
    return task;
}

void ScreenEffect::MarkAsCompleted() {
    // Forgotten before completing: an awaiter resumed inline may play again.
    auto source = std::move(completionSource);
    completionSource = nullptr;
    isPlaying->SetValue(false);
    if (source) {
        source->TrySetResult();
    }
}

sys::Ref<rx::IDisposable> ScreenEffect::RegisterPlayer() {
    ++playerCount;
    return rx::Disposable::Create(sys::Weakly(*this, &ScreenEffect::UnregisterPlayer));
}

void ScreenEffect::UnregisterPlayer() {
    --playerCount;
    if (playerCount == 0 && isPlaying->Value()) {
        MarkAsCompleted();
    }
}

} // namespace Kavo::ScreenEffects
