// Owns and runs the playing tweens. The engine owns one and calls Update once per frame; tweens run on
// scaled time unless set to unscaled. A tween created during Update first moves on the next Update.
#pragma once

#include "tween/PunchTweener.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"
#include "tween/Tweener.h"

#include <functional>
#include <memory>
#include <vector>

namespace tween {

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of a value from its current value (read when it starts) to endValue. The ease is out-quad.
    template <class T>
    std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                   T endValue, float duration) {
        auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
        Add(t);
        return t;
    }

    // A punch around the value's current value; ends where it started.
    template <class T>
    std::shared_ptr<PunchTweener<T>> Punch(typename PunchTweener<T>::Getter getter,
                                           typename PunchTweener<T>::Setter setter, T punch, float duration,
                                           int vibrato = 10, float elasticity = 1.0f) {
        auto t = std::make_shared<PunchTweener<T>>(std::move(getter), std::move(setter), punch, duration,
                                                   vibrato, elasticity);
        Add(t);
        return t;
    }

    std::shared_ptr<Sequence> CreateSequence();

    // Calls the callback after `delay` seconds.
    std::shared_ptr<Sequence> DelayedCall(float delay, Tween::Callback callback, bool unscaledTime = false);

    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    // Kill or complete every tween, or those with the given target; return how many were affected.
    int KillAll(bool complete = false);
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);

    // Tweens not yet killed and not nested in a sequence.
    int ActiveCount() const;

private:
    void Add(std::shared_ptr<Tween> tween);
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

} // namespace tween
