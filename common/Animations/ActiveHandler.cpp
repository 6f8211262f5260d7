#include "Animations/ActiveHandler.h"

#include "engine/GameObject.h"
#include "system/Weakly.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Animations {

void ActiveHandler::SetActive(bool value, bool skip, std::function<void()> onComplete) {
    SetActive(value, skip, std::move(onComplete), nullptr);
}

void ActiveHandler::SetActive(bool value, bool skip, std::function<void()> onComplete, Awaiter awaiter) {
    hasBeenSetBefore_ = true;
    if (value == isActive_) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The superseded request's awaiter resumes only once this request has applied its state:
    // whoever awaited it must not see (or act on) the handler half way through the switch.
    // A listener that throws on the way must not leave it waiting forever either.
    Awaiter superseded = StopRunning();
    try {
        // Recorded before the animation starts: an animation that ends at once, or a handler
        // called again from a callback, must see the new state.
        isActive_ = value;
        if (skip) {
            SkipAnimation(value);
            if (onComplete) {
                onComplete();
            }
        } else {
            PlayAnimation(value, std::move(onComplete), std::move(awaiter));
        }
    } catch (...) {
        Release(superseded);
        throw;
    }
    Release(superseded);
}

sys::Ref<rx::IDisposable> ActiveHandler::SetActive(const sys::Ref<rx::IObservable<bool>>& flag, bool skip) {
    return flag->Subscribe(sys::Weakly(
        *this, [skip](ActiveHandler& self, bool value) { self.SetActive(value, skip, nullptr); }));
}

tasks::Task<> ActiveHandler::SetActiveAsync(bool value, bool skip) {
    auto done = sys::MakeRef<tasks::TaskCompletionSource<>>();
    SetActive(
        value, skip, [done] { done->TrySetResult(); }, done);
    return done->Task();
}

void ActiveHandler::SkipAnimation(bool show) {
    if (show) {
        SwitchObject(true);
        if (showAnimation) {
            showAnimation->Skip();
        }
    } else {
        if (hideAnimation) {
            hideAnimation->Skip();
        }
        SwitchObject(false);
    }
}

bool ActiveHandler::IsAnimating() const {
    return animationRoutine_ && animationRoutine_->IsRunning();
}

void ActiveHandler::Start() {
    if (hasBeenSetBefore_) {
        const bool requested = isActive_;
        isActive_ = !requested;
        SetActive(requested, true, nullptr);
    } else {
        isActive_ = false;
        SetActive(true, !playShowOnStart, nullptr);
    }
}

void ActiveHandler::OnDisable() {
    // The engine ends the routine with the object; whoever awaited it is released.
    Awaiter stopped = StopRunning();
    try {
        if (showAnimation) {
            showAnimation->Reset();
        }
        if (hideAnimation) {
            hideAnimation->Reset();
        }
    } catch (...) {
        Release(stopped);
        throw;
    }
    Release(stopped);
}

void ActiveHandler::OnDestroy() {
    Release(StopRunning());
}

void ActiveHandler::PlayAnimation(bool show, std::function<void()> onComplete, Awaiter awaiter) {
    if (show) {
        SwitchObject(true);
        onShow_->OnNext(rx::Unit{});
        // Routines cannot run under an inactive parent: the animation is skipped there.
        if (showAnimation && Owner() && Owner()->ActiveInHierarchy()) {
            StartAnimation(showAnimation, false, std::move(onComplete), std::move(awaiter));
            return;
        }
        if (showAnimation) {
            showAnimation->Skip();
        }
    } else {
        onHide_->OnNext(rx::Unit{});
        if (hideAnimation && Owner() && Owner()->ActiveInHierarchy()) {
            StartAnimation(hideAnimation, true, std::move(onComplete), std::move(awaiter));
            return;
        }
        SwitchObject(false);
    }
    if (onComplete) {
        onComplete();
    }
}

void ActiveHandler::StartAnimation(const sys::Ref<SerializableAnimation>& animation, bool switchOffAtEnd,
                                   std::function<void()> onComplete, Awaiter awaiter) {
    const std::uint64_t id = ++animationId_;
    pendingOnComplete_ = std::move(onComplete);
    pendingAwaiter_ = std::move(awaiter);
    auto routine =
        StartRoutine(animation->Play([this, id, switchOffAtEnd] { FinishAnimation(id, switchOffAtEnd); }));
    // Still ours unless the animation already ended (or was superseded) while it started.
    if (id == animationId_) {
        animationRoutine_ = std::move(routine);
    }
}

void ActiveHandler::FinishAnimation(std::uint64_t id, bool switchOffAtEnd) {
    if (id != animationId_) {
        return;
    }
    ++animationId_;
    auto onComplete = std::move(pendingOnComplete_);
    pendingOnComplete_ = nullptr;
    pendingAwaiter_ = nullptr;
    animationRoutine_ = nullptr;
    if (switchOffAtEnd) {
        SwitchObject(false);
    }
    if (onComplete) {
        onComplete();
    }
}

ActiveHandler::Awaiter ActiveHandler::StopRunning() {
    ++animationId_;
    auto routine = std::move(animationRoutine_);
    animationRoutine_ = nullptr;
    if (routine) {
        StopRoutine(routine);
    }
    // The superseded request's onComplete is lost; only an awaiter is released, by the caller.
    pendingOnComplete_ = nullptr;
    auto awaiter = std::move(pendingAwaiter_);
    pendingAwaiter_ = nullptr;
    return awaiter;
}

void ActiveHandler::Release(const Awaiter& awaiter) {
    if (awaiter) {
        awaiter->TrySetResult();
    }
}

void ActiveHandler::SwitchObject(bool on) {
    if (auto* owner = Owner()) {
        owner->SetActive(on);
    }
}

} // namespace Kavo::Animations
