/*
 * Runs the tweens of each player loop and ties them to engine objects and tasks. Each loop gets
 * one runtime, created on first use, whose frame callback checks links, advances the manager and
 * then checks awaited tweens. Tweens::Link adds to the current loop's link list, and
 * AwaitCompletion adds a watch beside a finish listener, so whichever notices the end first
 * completes the task. The loop's callback owns the runtime; the lookup map only observes it.
 */
#include "engine/tweening/Tweens.h"

#include "system/Exceptions.h"
#include "tasks/TaskCompletionSource.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

class TweenRuntime {
public:
    // Weak throughout, so a link keeps neither tween nor object alive. The target's destruction
    // kills the tween, while the object supplies the active state; for a component link these are
    // two different things.
    struct LinkEntry {
        std::weak_ptr<tween::Tween> tween;
        std::weak_ptr<Object> target;
        std::weak_ptr<GameObject> object;
        LinkBehaviour behaviour;
        // Set only when the link itself paused the tween, so a pause made elsewhere is not undone
        // when the object becomes active.
        bool pausedByLink = false;
    };
    struct Watch {
        std::weak_ptr<tween::Tween> tween;
        tasks::TaskCompletionSource<> done;
    };

    tween::TweenManager manager;
    std::vector<LinkEntry> links;
    std::vector<LinkEntry> spareLinks;
    std::vector<Watch> watches;

    // Links go first so that a tween whose object has died is killed before Update can write to
    // it. Watches go last so that a tween completing in this Update releases its awaiters in the
    // same frame.
    void Frame(float scaled, float unscaled) {
        CheckLinks();
        manager.Update(scaled, unscaled);
        CheckWatches();
    }

    void CheckLinks() {
        // The list is walked as it was; the kept links go to a vector that reuses the buffer of the
        // last walk, so a steady frame allocates nothing.
        std::vector<LinkEntry> snapshot;
        // The first swap takes the empty spare buffer, the second trades it for the live list.
        // With 5 links and a spare of capacity 8, links ends up empty with capacity 8 and snapshot
        // holds the 5. Callbacks can then add links without disturbing the walk.
        snapshot.swap(spareLinks);
        snapshot.swap(links);
        for (auto& link : snapshot) {
            auto t = link.tween.lock();
            // An entry is removed by not being pushed back, here and at each later continue.
            if (!t || !t->IsActive()) {
                continue;
            }
            auto target = link.target.lock();
            if (!target || !target->IsAlive()) {
                t->Kill();
                continue;
            }
            auto go = link.object.lock();
            // A game object that has gone counts as inactive.
            bool active = go && go->IsAlive() && go->ActiveInHierarchy();
            switch (link.behaviour) {
            case LinkBehaviour::KillOnDestroy:
                break;
            case LinkBehaviour::KillOnDisable:
                if (!active) {
                    t->Kill();
                    continue;
                }
                break;
            case LinkBehaviour::PauseOnDisablePlayOnEnable:
                // A tween that is already paused fails this test and stays unmarked.
                if (!active && t->IsPlaying()) {
                    t->Pause();
                    link.pausedByLink = true;
                } else if (active && link.pausedByLink) {
                    t->Play();
                    link.pausedByLink = false;
                }
                break;
            }
            links.push_back(std::move(link));
        }
        // Links added by callbacks during the check were appended to the fresh vector already.
        snapshot.clear();
        spareLinks.swap(snapshot);
    }

    // Tweens that do not kill themselves on completion still release their awaiters.
    void CheckWatches() {
        std::erase_if(watches, [](Watch& w) {
            auto t = w.tween.lock();
            if (!t || !t->IsActive() || t->IsComplete()) {
                w.done.TrySetResult();
                return true;
            }
            // Already settled through the listener or the token, so the watch can go.
            return w.done.IsCompleted();
        });
    }
};

// Keyed by address with weak values: if a new loop reuses a dead loop's address, the expired entry
// fails to lock and a fresh runtime replaces it.
std::map<tasks::PlayerLoop*, std::weak_ptr<TweenRuntime>>& Runtimes() {
    static std::map<tasks::PlayerLoop*, std::weak_ptr<TweenRuntime>> runtimes;
    return runtimes;
}

TweenRuntime& RuntimeFor(tasks::PlayerLoop& loop) {
    auto& runtimes = Runtimes();
    if (auto it = runtimes.find(&loop); it != runtimes.end()) {
        if (auto runtime = it->second.lock()) {
            return *runtime;
        }
    }
    auto runtime = std::make_shared<TweenRuntime>();
    // Stays valid after the local shared pointer goes, because the callback holds its own copy.
    TweenRuntime* raw = runtime.get();
    tasks::PlayerLoop* loopPtr = &loop;
    // After the update tasks, before late update; owned by the loop's callback table, so the
    // tweens go with the loop (the token is never disposed).
    loop.AddCallback(tasks::PlayerLoopTiming::PreLateUpdate, [runtime, loopPtr] {
        runtime->Frame(loopPtr->Time().DeltaTime(), loopPtr->Time().UnscaledDeltaTime());
    });
    runtimes[&loop] = runtime;
    return *raw;
}

TweenRuntime& CurrentRuntime() {
    return RuntimeFor(tasks::PlayerLoop::RequireCurrent());
}

// Linking a tween again adds another entry instead of replacing the first, so both behaviours
// apply.
void AddLink(const std::shared_ptr<tween::Tween>& t, std::weak_ptr<Object> target,
             std::weak_ptr<GameObject> object, LinkBehaviour behaviour) {
    if (!t) {
        return;
    }
    CurrentRuntime().links.push_back(
        TweenRuntime::LinkEntry{t, std::move(target), std::move(object), behaviour});
}

struct AwaitState {
    tasks::TaskCompletionSource<> done;
    tasks::CancellationTokenRegistration registration;
};

} // namespace

tween::TweenManager& Tweens::Manager() {
    return CurrentRuntime().manager;
}

tween::TweenManager& Tweens::For(tasks::PlayerLoop& loop) {
    return RuntimeFor(loop).manager;
}

void Tweens::Link(const std::shared_ptr<tween::Tween>& t, const sys::Ref<GameObject>& target,
                  LinkBehaviour behaviour) {
    if (!target) {
        return;
    }
    AddLink(t, std::weak_ptr<Object>(target), target, behaviour);
}

void Tweens::Link(const std::shared_ptr<tween::Tween>& t, const sys::Ref<Component>& target,
                  LinkBehaviour behaviour) {
    if (!target) {
        return;
    }
    // The game object is looked up once, when the link is made.
    AddLink(t, std::weak_ptr<Object>(target), target->GetGameObject(), behaviour);
}

int Tweens::Kill(const void* target, bool complete) {
    return Manager().Kill(target, complete);
}

int Tweens::Complete(const void* target) {
    return Manager().Complete(target);
}

tasks::Task<> ToTask(const std::shared_ptr<tween::Tween>& t) {
    return AwaitCompletion(t);
}

tasks::Task<> AwaitCompletion(const std::shared_ptr<tween::Tween>& t, tasks::CancellationToken token) {
    // Tested before the tween's state, so a cancelled token gives a cancelled task even for a null
    // or finished tween.
    if (token.IsCancellationRequested()) {
        if (t) {
            t->Kill();
        }
        return tasks::Task<>::FromCanceled();
    }
    if (!t || !t->IsActive() || t->IsComplete()) {
        return tasks::Task<>::CompletedTask();
    }
    auto state = std::make_shared<AwaitState>();
    auto task = state->done.Task();
    // The token callback holds the state weakly because the state owns the registration; a strong
    // hold could form a cycle.
    std::weak_ptr<AwaitState> weak = state;
    // The flag is ignored, so completion and a kill both end the task normally.
    t->AddFinishedListener([state](bool) {
        state->registration.Dispose();
        state->done.TrySetResult();
    });
    if (token.CanBeCanceled()) {
        std::weak_ptr<tween::Tween> weakTween = t;
        state->registration = token.Register([weak, weakTween] {
            if (auto s = weak.lock()) {
                // Cancel before killing: Kill may run the finish listener, whose TrySetResult
                // would otherwise settle the task as successful.
                s->done.TrySetCanceled();
            }
            if (auto tw = weakTween.lock()) {
                tw->Kill();
            }
        });
    }
    CurrentRuntime().watches.push_back(TweenRuntime::Watch{t, state->done});
    return task;
}

} // namespace engine
