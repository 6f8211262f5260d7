/*
 * Keeps the list of tweens that are driven directly, moves them on by the frame's time, and drops
 * those that were killed or joined a sequence. Removal happens only at the end of the outermost
 * Update; until then such tweens stay listed and are filtered out by IsActive and IsNested. The
 * kill and complete calls walk a copy of the list, because tween callbacks may create tweens
 * meanwhile.
 */
#include "tween/TweenManager.h"

#include "system/Log.h"

#include <algorithm>

namespace tween {

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

std::shared_ptr<Sequence> TweenManager::DelayedCall(float delay, Tween::Callback callback,
                                                    bool unscaledTime) {
    auto s = CreateSequence();
    s->InsertCallback(delay, std::move(callback));
    s->SetUpdate(unscaledTime);
    return s;
}

// The count is fixed before the loop, so tweens appended by callbacks wait for the next call. An
// Update made from inside a callback skips the erase, which would shift the indices the outer loop
// still uses.
void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    bool outer = !updating_;
    updating_ = true;
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the tween reachable when a callback's push_back reallocates the list.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->IsActive() || tween->IsNested()) {
            continue;
        }
        try {
            tween->Update(tween->IsUnscaled() ? unscaledDeltaTime : scaledDeltaTime);
        } catch (...) {
            // One failing callback must not stop the other animations.
            sys::Log::CurrentException();
        }
    }
    if (outer) {
        updating_ = false;
        std::erase_if(tweens_,
                      [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
    }
}

int TweenManager::KillAll(bool complete) {
    auto snapshot = tweens_;
    int n = 0;
    for (auto& t : snapshot) {
        if (t->IsActive() && !t->IsNested()) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

// A null target matches the tweens that have no target set.
int TweenManager::Kill(const void* target, bool complete) {
    auto snapshot = tweens_;
    int n = 0;
    for (auto& t : snapshot) {
        if (t->IsActive() && !t->IsNested() && t->Target() == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::Complete(const void* target) {
    auto snapshot = tweens_;
    int n = 0;
    for (auto& t : snapshot) {
        // A completed tween without auto-kill is still active; the last test keeps it from being
        // completed and counted again.
        if (t->IsActive() && !t->IsNested() && t->Target() == target && !t->IsComplete()) {
            t->Complete();
            ++n;
        }
    }
    return n;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

} // namespace tween
