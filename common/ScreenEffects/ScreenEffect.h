// The model of one screen effect: one play at a time. It counts the players that can show it,
// so that a play with nobody to show it completes at once (with a warning) and a play whose last
// player goes away completes then, instead of never.
#pragma once

#include "ScreenEffects/IScreenEffect.h"
#include "rx/ReactiveProperty.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <memory>

namespace Kavo::ScreenEffects {

class ScreenEffect final : public IScreenEffect, public std::enable_shared_from_this<ScreenEffect> {
public:
    static constexpr const char* NoPlayerWarning =
        "Screen effect has no player to show it; the play completes at once";

    tasks::Task<> Play() override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPlaying() const override { return isPlaying_; }
    void MarkAsCompleted() override;
    sys::Ref<rx::IDisposable> RegisterPlayer() override;

    std::int32_t PlayerCount() const { return playerCount_; }

private:
    void UnregisterPlayer();

    sys::Ref<rx::ReactiveProperty<bool>> isPlaying_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<tasks::TaskCompletionSource<>> completionSource_;
    std::int32_t playerCount_ = 0;
};

} // namespace Kavo::ScreenEffects
