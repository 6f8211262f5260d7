/*
 * Arranges tweens, gaps and callbacks on one timeline and plays them as a single tween. The
 * building methods adopt a tween, then place it, while duration_ tracks the end and lastInsert_
 * the base for Join. Startup sorts the items, and ApplyCycle then moves each child with Goto and
 * fires the callbacks that the step crosses.
 */
#include "tween/Sequence.h"

#include "system/Log.h"

#include <algorithm>

namespace tween {

Sequence::Sequence() {
    ease_ = Ease::Linear;
}

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this) {
        return false;
    }
    if (started_ || killed_) {
        sys::Log::Warning("A sequence cannot be changed after it has started.");
        return false;
    }
    if (tween->parent_ || tween->started_ || tween->killed_) {
        sys::Log::Warning("A tween that is nested, started or killed cannot be added to a sequence.");
        return false;
    }
    // Setting the parent makes the child's own Update, Complete and Kill return early. An endless
    // child is cut to one cycle, as its infinite length would make the timeline infinite.
    tween->parent_ = this;
    if (tween->loops_ < 0) {
        tween->loops_ = 1;
    }
    return true;
}

void Sequence::Place(float at, const std::shared_ptr<Tween>& tween) {
    // The delay moves the start but not lastInsert_, so a joined tween applies its own delay from
    // the same base. At 2 with delay 0.5 and length 1, the item starts at 2.5 and the sequence
    // lasts at least 3.5.
    float start = at + tween->delay_;
    items_.push_back({start, tween, nullptr});
    lastInsert_ = at;
    duration_ = std::max(duration_, start + tween->Duration(true));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) {
        Place(duration_, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) {
        Place(lastInsert_, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) {
        Place(std::max(0.0f, time), tween);
    }
    return *this;
}

Sequence& Sequence::Prepend(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) {
        // Existing items must move before the new one is placed, or it would be shifted as well.
        Shift(tween->delay_ + tween->Duration(true));
        Place(0.0f, tween);
    }
    return *this;
}

void Sequence::Shift(float seconds) {
    for (auto& item : items_) {
        item.start += seconds;
    }
    duration_ += seconds;
    lastInsert_ += seconds;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!started_ && seconds > 0.0f) {
        // The gap becomes the base for Join: after 3 seconds plus an interval of 1, Join places at
        // 3 and Append at 4.
        lastInsert_ = duration_;
        duration_ += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!started_ && seconds > 0.0f) {
        Shift(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (!started_ && callback) {
        time = std::max(0.0f, time);
        // lastInsert_ stays as it is, so a later Join still lines up with the last tween or
        // interval.
        items_.push_back({time, nullptr, std::move(callback)});
        duration_ = std::max(duration_, time);
    }
    return *this;
}

Sequence& Sequence::JoinCallback(Callback callback) {
    return InsertCallback(lastInsert_, std::move(callback));
}

Sequence& Sequence::PrependCallback(Callback callback) {
    return InsertCallback(0.0f, std::move(callback));
}

void Sequence::Startup() {
    // Items with equal start times keep the order in which they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::ApplyCycle(float from, float to, int, bool silent) {
    // The sequence's own ease (linear by default) bends its timeline.
    auto eased = [this](float p) { return duration_ > 0.0f ? EaseAt(p) * duration_ : p; };
    // A negative from marks a freshly entered cycle. Staying at -1, below the earliest possible
    // start, it lets a callback at 0 fire.
    float f = from < 0.0f ? -1.0f : eased(from);
    float t = eased(to);
    // Items are walked on a copy: a callback may kill this sequence.
    auto self = shared_from_this();
    if (t >= f) {
        for (std::size_t i = 0; i < items_.size() && !killed_; ++i) {
            Item& item = items_[i];
            if (item.start > t) {
                continue;
            }
            if (item.callback) {
                // The start of the step is excluded and its end included, so a callback at 2 fires
                // on the step from 1 to 2 and not again on the step from 2 to 3.
                if (!silent && f < item.start) {
                    Callback copy = item.callback;
                    copy();
                }
                continue;
            }
            Tween& child = *item.tween;
            float target = std::clamp(t - item.start, 0.0f, child.Duration(true));
            // A child already at its target is skipped, except on a fresh audible cycle, where its
            // value is applied again.
            if (!child.started_ || child.elapsed_ != target || (from < 0.0f && !silent)) {
                child.Goto(target, silent);
            }
        }
    } else {
        // Rewinding goes from last to first, so where children drive the same value, the earliest
        // one writes last.
        for (std::size_t i = items_.size(); i-- > 0 && !killed_;) {
            Item& item = items_[i];
            if (item.callback) {
                if (!silent && t < item.start && item.start <= f) {
                    Callback copy = item.callback;
                    copy();
                }
                continue;
            }
            Tween& child = *item.tween;
            if (!child.started_) {
                continue;
            }
            float target = std::clamp(t - item.start, 0.0f, child.Duration(true));
            if (child.elapsed_ != target) {
                child.Goto(target, silent);
            }
        }
    }
}

void Sequence::OnKilled() {
    // Kill ignores nested tweens, so the children are ended here through KillInternal, which also
    // runs their kill callbacks and listeners.
    for (auto& item : items_) {
        if (item.tween && !item.tween->killed_) {
            item.tween->KillInternal();
        }
    }
}

} // namespace tween
