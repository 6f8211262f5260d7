// The engine's tweens: one tween::TweenManager per player loop, advanced once a frame after the
// update tasks (on scaled engine time, unscaled for tweens set so); links that kill a tween with
// the object it animates; and awaiting a tween's end from tasks and step routines.
#pragma once

#include "engine/GameObject.h"
#include "tasks/CancellationToken.h"
#include "tasks/PlayerLoop.h"
#include "tasks/Task.h"
#include "tween/TweenManager.h"

#include <memory>
#include <type_traits>

namespace engine {

// What a linked object's state does to its tween.
enum class LinkBehaviour {
    // Killed (not completed) once the object is destroyed.
    KillOnDestroy,
    // Killed once the object is inactive in its hierarchy, or destroyed.
    KillOnDisable,
    // Paused while the object is inactive in its hierarchy, played again when it is active;
    // killed once it is destroyed.
    PauseOnDisablePlayOnEnable,
};

class Tweens {
public:
    // The manager of the current loop (made on first use; it lives as long as the loop).
    static tween::TweenManager& Manager();
    static tween::TweenManager& For(tasks::PlayerLoop& loop);

    // Ties a tween to an object (or a component's object). Checked each frame before the tweens
    // move, so a tween never writes to an object that has been destroyed.
    static void Link(const std::shared_ptr<tween::Tween>& t, const sys::Ref<GameObject>& target,
                     LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    static void Link(const std::shared_ptr<tween::Tween>& t, const sys::Ref<Component>& target,
                     LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);

    // Kills or completes the tweens whose target is `target` (the shortcuts below set it).
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
};

// The key the shortcuts use as a tween's target, the same for every pointer type to one object.
template <class T> const void* TweenKey(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const void*>(static_cast<const Object*>(target));
    } else {
        return static_cast<const void*>(target);
    }
}
template <class T> const void* TweenKey(const sys::Ref<T>& target) {
    return TweenKey(target.get());
}

// Chaining form of Tweens::Link: tween.SetLink(gameObject).
template <class T, class Target>
std::shared_ptr<T> SetLink(std::shared_ptr<T> t, const sys::Ref<Target>& target,
                           LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
    if constexpr (std::is_base_of_v<GameObject, Target>) {
        Tweens::Link(t, sys::Ref<GameObject>(target), behaviour);
    } else {
        Tweens::Link(t, sys::Ref<Component>(target), behaviour);
    }
    return t;
}

// Kills (or completes) every tween on `target`; returns how many.
template <class T> int DOKill(const sys::Ref<T>& target, bool complete = false) {
    return Tweens::Kill(TweenKey(target), complete);
}
template <class T> int DOComplete(const sys::Ref<T>& target) {
    return Tweens::Complete(TweenKey(target));
}

// Completes when the tween completes or is killed (at once for a null or finished tween).
tasks::Task<> ToTask(const std::shared_ptr<tween::Tween>& t);
// The same; a cancelled token kills the tween (without completing it) and the task ends with
// OperationCanceledException.
tasks::Task<> AwaitCompletion(const std::shared_ptr<tween::Tween>& t,
                              tasks::CancellationToken token = tasks::CancellationToken::None());

} // namespace engine
