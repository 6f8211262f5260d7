/*
 * Plays clips on the owning object: each update moves the enabled states' times forward, fires the
 * events passed on the way, then samples the poses. A state's fresh_ flag makes the next advance
 * include an event exactly at its start time. Event handlers may call back into playback, so Play
 * and Stop raise generation_, and code that dispatches events compares it afterwards to see
 * whether it may go on. Loops that sample or dispatch walk copies of states_ for the same reason.
 */
#include "engine/animation/Animation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "system/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    // The next advance counts an event exactly at this time as not yet fired.
    fresh_ = true;
}

void AnimationState::SetEnabled(bool enabled) {
    // Only a real switch from off to on restarts the event range; enabling a running state again
    // must not repeat an event at its current time.
    if (enabled && !enabled_) {
        fresh_ = true;
    }
    enabled_ = enabled;
}

Animation::Animation(const Animation& other)
    : sys::Object(other), Behaviour(other), settings_(other.settings_) {
    // States are made anew, not shared, so the copy's playback is independent. Speed and wrap mode
    // carry over; the current time, the enabled flag and the event handlers do not.
    for (const auto& s : other.states_) {
        auto copy = sys::MakeRef<AnimationState>(s->Name(), s->Clip());
        copy->speed_ = s->speed_;
        copy->wrapMode_ = s->wrapMode_;
        states_.push_back(copy);
    }
}

void Animation::SetSettings(const AnimationSettings& settings) {
    settings_ = settings;
    SetClip(settings.clip);
}

void Animation::SetClip(sys::Ref<AnimationClip> clip) {
    settings_.clip = std::move(clip);
    // A state already under the clip's name is kept as it is, with its speed, wrap mode and time.
    if (settings_.clip && !GetState(settings_.clip->Name())) {
        AddClip(settings_.clip, settings_.clip->Name());
    }
}

void Animation::AddClip(sys::Ref<AnimationClip> clip, const std::string& name) {
    if (!clip) {
        return;
    }
    // Keeps names unique, which GetState relies on as it returns the first match. The replacement
    // is a new state at the end of the list.
    RemoveClip(name);
    states_.push_back(sys::MakeRef<AnimationState>(name, std::move(clip)));
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const sys::Ref<AnimationState>& s) { return s->Name() == name; });
}

sys::Ref<AnimationState> Animation::GetState(const std::string& name) const {
    for (const auto& s : states_) {
        if (s->Name() == name) {
            return s;
        }
    }
    return nullptr;
}

bool Animation::Play() {
    if (!settings_.clip) {
        return false;
    }
    return Play(settings_.clip->Name());
}

bool Animation::Play(const std::string& name) {
    auto state = GetState(name);
    if (!state) {
        sys::Log::Warning(
            "The animation state " + name + " could not be played because it couldn't be found!", this);
        return false;
    }
    // Raised only once the state is found, so a failed Play leaves a running event pass
    // undisturbed.
    ++generation_;
    // The other states stop and go back to 0. The chosen one keeps its time, so playing a state
    // that already runs doesn't restart it.
    for (auto& s : states_) {
        if (s != state && s->enabled_) {
            s->enabled_ = false;
            s->time_ = 0.0f;
        }
    }
    state->SetEnabled(true);
    return true;
}

void Animation::Stop() {
    ++generation_;
    for (auto& s : states_) {
        s->enabled_ = false;
        s->SetTime(0.0f);
    }
}

void Animation::Stop(const std::string& name) {
    if (auto s = GetState(name)) {
        ++generation_;
        s->enabled_ = false;
        s->SetTime(0.0f);
    }
}

void Animation::Rewind() {
    for (auto& s : states_) {
        s->SetTime(0.0f);
    }
}

void Animation::Rewind(const std::string& name) {
    if (auto s = GetState(name)) {
        s->SetTime(0.0f);
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(const std::string& name) const {
    auto s = GetState(name);
    return s && s->enabled_;
}

// The state's own mode wins, then the clip's, then the component's; if all are Default the result
// is Once.
WrapMode Animation::Resolve(const AnimationState& state) const {
    if (state.wrapMode_ != WrapMode::Default) {
        return state.wrapMode_;
    }
    if (state.clip_->GetWrapMode() != WrapMode::Default) {
        return state.clip_->GetWrapMode();
    }
    return settings_.wrapMode == WrapMode::Default ? WrapMode::Once : settings_.wrapMode;
}

namespace {
float WrappedTime(WrapMode mode, float time, float length) {
    if (length <= 0.0f) {
        return 0.0f;
    }
    switch (mode) {
    case WrapMode::Loop:
        // floor also wraps negative times into the clip: with length 2, time 5 gives 1 and time
        // -0.5 gives 1.5.
        return time - std::floor(time / length) * length;
    case WrapMode::PingPong: {
        // One period is there and back, twice the length. With length 2, time 3 lies on the way
        // back and gives 4 - 3 = 1.
        float t = time - std::floor(time / (2.0f * length)) * 2.0f * length;
        return t <= length ? t : 2.0f * length - t;
    }
    default:
        return std::clamp(time, 0.0f, length);
    }
}
} // namespace

void Animation::Sample() {
    if (!Owner()) {
        return;
    }
    for (const auto& s : std::vector<sys::Ref<AnimationState>>(states_)) {
        if (s->enabled_) {
            // The stored time may run past the length; it is wrapped only for sampling, because
            // FireEvents needs the unwrapped value to tell the passes apart.
            s->clip_->SampleAnimation(*Owner(), WrappedTime(Resolve(*s), s->time_, s->Length()));
        }
    }
}

void Animation::SetEventHandler(const std::string& functionName, EventHandler handler) {
    handlers_[functionName] = std::move(handler);
}

void Animation::RemoveEventHandler(const std::string& functionName) {
    handlers_.erase(functionName);
}

void Animation::Dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    // A registered handler takes the event alone. An empty one counts as none, and the event goes
    // to the owner's receiver components.
    if (auto it = handlers_.find(event.functionName); it != handlers_.end() && it->second) {
        // Called through a copy, so the handler may replace or remove itself while it runs.
        auto handler = it->second;
        handler(event);
        return;
    }
    bool handled = false;
    if (Owner()) {
        for (auto& receiver : Owner()->GetComponents<IAnimationEventReceiver>()) {
            // The call stands left of the ||, so every receiver gets the event even after one has
            // handled it.
            handled = receiver->OnAnimationEvent(event) || handled;
        }
    }
    if (!handled) {
        sys::Log::Error("'" + (Owner() ? Owner()->Name() : Name()) + "' AnimationEvent '" +
                            event.functionName + "' on animation '" + clip.Name() +
                            "' has no receiver! Are you missing a component?",
                        this);
    }
}

// Fires the events between two unwrapped times and returns false once a handler has changed
// playback or disabled the state, which tells the caller to leave the state alone.
bool Animation::FireEvents(AnimationState& state, float from, float to, bool inclusive, WrapMode mode) {
    bool pingPong = mode == WrapMode::PingPong;
    bool repeats = pingPong || mode == WrapMode::Loop;
    // Holds the clip for the whole pass, even if a handler removes its state.
    const auto clip = state.clip_;
    const auto& events = clip->Events();
    // Events fire only for forward movement; a negative speed gives to < from and fires none.
    if (events.empty() || to < from) {
        return true;
    }
    float length = clip->Length();
    std::uint64_t generation = generation_;
    // The start is left out, because the previous advance already fired an event exactly there,
    // unless the state is fresh. The end is included.
    auto fires = [&](float at) { return (at > from || (inclusive && at == from)) && at <= to; };
    // Without a length there are no passes to count, and the divisions below would be by zero. A
    // fresh start fires all events once.
    if (length <= 0.0f) {
        for (const auto& e : std::vector<AnimationEvent>(events)) {
            if (inclusive || fires(e.time)) {
                Dispatch(e, *clip);
                if (generation != generation_ || !state.enabled_) {
                    return false;
                }
            }
        }
        return true;
    }
    // Numbers the passes touched. With length 2, going from 1.5 to 4.5 covers passes 0 to 2, and
    // an event at 0.5 is tested at 0.5, 2.5 and 4.5, of which the last two fire. The cap below
    // leaves at most 65 passes.
    auto first = static_cast<std::int64_t>(std::floor(from / length));
    auto last = static_cast<std::int64_t>(std::floor(to / length));
    // A frame of thousands of cycles fires the most recent ones only.
    first = std::max(first, last - 64);
    if (!repeats) {
        // Played once: the clip's events on its one pass (an event at 0 is not one at the length).
        first = 0;
        last = 0;
    }
    auto copy = events;
    for (std::int64_t k = first; k <= last; ++k) {
        // Odd passes of a ping-pong run back, so events are mirrored and walked from last to first
        // to stay in time order. With length 2, an event at 0.5 falls in pass 1 at 2 + (2 - 0.5) =
        // 3.5.
        bool backwards = pingPong && (k % 2 != 0);
        float base = static_cast<float>(k) * length;
        auto fire = [&](const AnimationEvent& e) {
            float at = base + (backwards ? length - e.time : e.time);
            if (!fires(at)) {
                return true;
            }
            Dispatch(e, *clip);
            return generation == generation_ && state.enabled_;
        };
        if (backwards) {
            for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
                if (!fire(*it)) {
                    return false;
                }
            }
        } else {
            for (const auto& e : copy) {
                if (!fire(e)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void Animation::Advance(float seconds) {
    if (!Owner()) {
        return;
    }
    for (const auto& state : std::vector<sys::Ref<AnimationState>>(states_)) {
        if (!state->enabled_) {
            continue;
        }
        WrapMode mode = Resolve(*state);
        float length = state->Length();
        float from = state->time_;
        bool inclusive = state->fresh_;
        // Cleared before any event is dispatched, so a handler that calls SetTime can mark the
        // state fresh again.
        state->fresh_ = false;
        float to = from + seconds * state->speed_;
        bool once = mode == WrapMode::Once || mode == WrapMode::Default;
        if (once && to >= length) {
            state->time_ = length;
            std::uint64_t generation = generation_;
            // If a handler started or stopped something, its outcome stands and the ending below
            // must not overwrite it.
            if (!FireEvents(*state, from, length, inclusive, mode) || generation != generation_) {
                continue;
            }
            // A clip played once ends on its last frame and rewinds.
            state->clip_->SampleAnimation(*Owner(), length);
            state->enabled_ = false;
            state->time_ = 0.0f;
            state->fresh_ = true;
            continue;
        }
        // Stored before the events fire, so a time set by a handler isn't overwritten.
        state->time_ = to;
        if (mode == WrapMode::ClampForever) {
            // The time keeps growing past the end, but events stop at the length. Once from lies
            // beyond it, the range is reversed and nothing fires again.
            FireEvents(*state, from, std::min(to, length), inclusive && from <= length, mode);
        } else {
            FireEvents(*state, from, to, inclusive, mode);
        }
    }
    // Poses come after all events, so what handlers changed already shows in this frame.
    Sample();
}

void Animation::OnEnable() {
    if (settings_.playAutomatically && settings_.clip) {
        // Runs at every enable; a state that is still enabled goes on from its time and doesn't
        // start over.
        Play();
    }
}

void Animation::Update() {
    Advance(Time::DeltaTime());
}

} // namespace engine
