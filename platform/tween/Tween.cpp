/*
 * Drives a tween's life: settings, delay, looping, completion and kill. Update and Complete lead
 * to Goto, which splits an absolute time into a cycle and a position and plays the cycles between
 * through ApplyLoop and ApplyCycle. Callbacks run in the middle of this and may kill the tween, so
 * killed_ is tested again after them. A nested tween ignores Update, Complete and Kill, since its
 * sequence calls Goto instead.
 */
#include "tween/Tween.h"

#include "tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace tween {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EaseAt and EaseFraction prefer a custom ease, so it must be cleared for the chosen one to
    // take effect.
    customEase_ = nullptr;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    customEase_ = nullptr;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The last key's time stretches the fraction over the curve: with a last key at 2, t = 0.5
    // evaluates at 1. The lambda holds its own copy of the curve.
    float length = curve.Length() > 0 ? curve[curve.Length() - 1].time : 0.0f;
    customEase_ = [curve, length](float t) { return curve.Evaluate(t * length); };
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    customEase_ = std::move(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    // Any negative count becomes -1, meaning endless, or 1 for a nested tween; zero becomes 1.
    loops_ = loops < 0 ? (parent_ ? 1 : -1) : std::max(loops, 1);
    loopType_ = loopType;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::AddFinishedListener(std::function<void(bool completed)> listener) {
    // Listeners are called during the kill, so one added afterwards is told the outcome at once.
    if (killed_) {
        listener(complete_);
        return;
    }
    finishedListeners_.push_back(std::move(listener));
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return duration_;
    }
    if (loops_ < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return duration_ * static_cast<float>(std::max(loops_, 1));
}

int Tween::CompletedLoops() const {
    // loop_ stays on the index of the last cycle: three finished loops leave it at 2, while 3 is
    // reported.
    return complete_ ? std::max(loops_, 1) : loop_;
}

float Tween::EaseAt(float position) const {
    if (customEase_) {
        return customEase_(duration_ > 0.0f ? position / duration_ : 1.0f);
    }
    return EvaluateEase(ease_, position, duration_, overshoot_, period_);
}

float Tween::EaseFraction(float t) const {
    if (customEase_) {
        return customEase_(t);
    }
    // With a duration of 1, a period set by the user is measured against the fraction t, not in
    // seconds.
    return EvaluateEase(ease_, t, 1.0f, overshoot_, period_);
}

void Tween::Fire(const Callback& callback, bool silent) const {
    if (callback && !silent && !killed_) {
        Callback copy = callback; // the callback may replace itself
        copy();
    }
}

void Tween::ApplyLoop(int loop, float from, float to, bool silent) {
    // Odd yoyo cycles run mirrored: with duration 2, a step from 0.5 to 1 becomes 1.5 to 1. A
    // negative from remains the mark of a fresh cycle.
    bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    float f = from < 0.0f ? -1.0f : (backward ? duration_ - from : from);
    float t = backward ? duration_ - to : to;
    ApplyCycle(f, t, loop, silent);
}

void Tween::Goto(float target, bool silent) {
    bool fresh = false;
    if (!started_) {
        // Set before Startup and onStart_, so that a Complete called from that callback does not
        // start the tween again.
        started_ = true;
        fresh = true;
        Startup();
        Fire(onStart_, silent);
    }
    bool finite = loops_ >= 0;
    int count = std::max(loops_, 1);
    float full = Duration(true);
    target = std::clamp(target, 0.0f, full);
    int tl;
    float tp;
    if (duration_ <= 0.0f) {
        tl = finite ? count - 1 : 0;
        tp = 0.0f;
    } else if (finite && target >= full) {
        // The end belongs to the last cycle. With duration 2 and 3 loops, dividing 6 by 2 would
        // give cycle 3, past the last index 2.
        tl = count - 1;
        tp = duration_;
    } else {
        // With duration 2, a target of 5 is cycle 2 at position 1.
        tl = static_cast<int>(std::floor(target / duration_));
        tp = target - static_cast<float>(tl) * duration_;
    }
    bool restart = loopType_ != LoopType::Yoyo;
    if (tl > loop_ || (tl == loop_ && tp >= position_)) {
        float from = fresh ? -1.0f : position_;
        if (tl - loop_ > 3) {
            // A huge step over many cycles of an endless tween: play the last cycles only, keeping the parity
            // of yoyo cycles.
            loop_ = tl - 2;
            from = -1.0f;
        }
        while (loop_ < tl && !killed_) {
            ApplyLoop(loop_, from, duration_, silent);
            Fire(onStepComplete_, silent);
            ++loop_;
            if (restart) {
                // A restarting loop jumps back to its beginning silently, so the jump fires no
                // callbacks. The next cycle then counts as fresh, whereas a yoyo cycle continues
                // from where the previous one ended.
                ApplyCycle(duration_, 0.0f, loop_, true);
                from = -1.0f;
            } else {
                from = 0.0f;
            }
        }
        ApplyLoop(loop_, from, tp, silent);
    } else {
        float from = position_;
        while (loop_ > tl && !killed_) {
            ApplyLoop(loop_, from, 0.0f, silent);
            --loop_;
            if (restart) {
                // Going backwards, the previous cycle is entered at its end, again without
                // callbacks.
                ApplyCycle(0.0f, duration_, loop_, true);
            }
            from = duration_;
        }
        ApplyLoop(loop_, from, tp, silent);
    }
    position_ = tp;
    elapsed_ = target;
    Fire(onUpdate_, silent);
    // The loop above reports the cycles left behind, so the step callback of the final cycle is
    // fired here. Moving back from the end clears complete_, so completion can be reported again.
    bool nowComplete = finite && (duration_ <= 0.0f || target >= full);
    if (nowComplete && !complete_) {
        complete_ = true;
        Fire(onStepComplete_, silent);
        Fire(onComplete_, silent);
    } else if (!nowComplete) {
        complete_ = false;
    }
}

void Tween::Update(float deltaTime) {
    if (killed_ || !playing_ || parent_ || complete_) {
        return;
    }
    if (!started_ && delayElapsed_ < delay_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay_) {
            return;
        }
        // The time beyond the delay is played in the same update: with a delay of 1, 0.9 elapsed
        // and a step of 0.3, the tween starts at about 0.2.
        deltaTime = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    Goto(elapsed_ + std::max(0.0f, deltaTime), false);
    if (complete_ && autoKill_ && !killed_) {
        KillInternal();
    }
}

void Tween::Complete() {
    if (killed_ || parent_) {
        return;
    }
    if (loops_ >= 0) {
        if (!complete_) {
            Goto(Duration(true), false);
        }
    } else if (!complete_) {
        if (!started_) {
            Goto(0.0f, false);
        }
        // An endless tween has no final time, so the current cycle is played to its end. Goto does
        // not mark endless tweens complete, hence the flag and callbacks here.
        ApplyLoop(loop_, position_, duration_, false);
        position_ = duration_;
        Fire(onUpdate_, false);
        complete_ = true;
        Fire(onStepComplete_, false);
        Fire(onComplete_, false);
    }
    if (autoKill_ && !killed_) {
        KillInternal();
    }
}

void Tween::Kill(bool complete) {
    if (killed_ || parent_) {
        return;
    }
    if (complete) {
        Complete();
    }
    // Complete may already have killed the tween through auto-kill or a callback.
    if (!killed_) {
        KillInternal();
    }
}

void Tween::KillInternal() {
    // Set first, so a Kill from the callbacks below returns at once. Fire refuses killed tweens,
    // which is why onKill_ is called directly.
    killed_ = true;
    playing_ = false;
    OnKilled();
    if (onKill_) {
        Callback copy = onKill_;
        copy();
    }
    // The list is moved out before the walk, so a callback cannot change it meanwhile. The
    // listeners learn from complete_ whether the tween had finished.
    auto listeners = std::move(finishedListeners_);
    finishedListeners_.clear();
    for (auto& listener : listeners) {
        listener(complete_);
    }
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    if (!killed_) {
        playing_ = true;
    }
}

} // namespace tween
