// Shows and hides its own scene object: the show animation plays after switching on, the hide
// animation before switching off. Also awaitable. A request that supersedes a running animation
// completes the superseded request's awaiter, so nothing waits forever; the superseded
// animation's own end (switching off after a hide, a plain onComplete) does not happen.
#pragma once

#include "Animations/SerializableAnimation.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "rx/Subject.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <functional>

namespace Kavo::Animations {

class ActiveHandler : public engine::Behaviour {
public:
    ActiveHandler() = default;
    ActiveHandler(const ActiveHandler&) = delete;

    bool playShowOnStart = false;
    sys::Ref<SerializableAnimation> showAnimation;
    sys::Ref<SerializableAnimation> hideAnimation;

    // A running animation stopped by a later request never calls its onComplete.
    void SetActive(bool value, bool skip, std::function<void()> onComplete);
    void SetActive(bool value) { SetActive(value, false, nullptr); }
    // Follows the flag (its current value at once) until the handle is disposed.
    sys::Ref<rx::IDisposable> SetActive(const sys::Ref<rx::IObservable<bool>>& isActive, bool skip = false);
    // Completes when the request is done: at once when nothing changes or when skipping, after
    // the animation otherwise, or when a later request supersedes it.
    tasks::Task<> SetActiveAsync(bool value, bool skip = false);
    void SkipAnimation(bool isActive);

    // The state last requested.
    bool IsActive() const { return isActive_; }
    bool HasBeenSetBefore() const { return hasBeenSetBefore_; }
    bool IsAnimating() const;

    sys::Ref<rx::IObservable<rx::Unit>> OnShow() const { return onShow_; }
    sys::Ref<rx::IObservable<rx::Unit>> OnHide() const { return onHide_; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Awaiter = sys::Ref<tasks::TaskCompletionSource<>>;

    // `awaiter` (may be null) is completed however the request ends, superseded included.
    void SetActive(bool value, bool skip, std::function<void()> onComplete, Awaiter awaiter);
    void PlayAnimation(bool show, std::function<void()> onComplete, Awaiter awaiter);
    void StartAnimation(const sys::Ref<SerializableAnimation>& animation, bool switchOffAtEnd,
                        std::function<void()> onComplete, Awaiter awaiter);
    void FinishAnimation(std::uint64_t id, bool switchOffAtEnd);
    // Stops the running animation and hands back its awaiter, which the caller releases (it
    // completes without the animation's own end) once the handler's state is settled.
    Awaiter StopRunning();
    static void Release(const Awaiter& awaiter);
    void SwitchObject(bool on);

    sys::Ref<rx::Subject<rx::Unit>> onShow_ = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<rx::Unit>> onHide_ = sys::MakeRef<rx::Subject<rx::Unit>>();
    bool isActive_ = false;
    bool hasBeenSetBefore_ = false;
    engine::RoutineHandle animationRoutine_;
    std::function<void()> pendingOnComplete_;
    Awaiter pendingAwaiter_;
    std::uint64_t animationId_ = 0;
};

} // namespace Kavo::Animations
