/*
 * Brings components in line with the state of their objects and tears objects and components down.
 * The Reconcile functions compare flags kept on each component (awoken, enable called, started)
 * with its object's activity and make just the callbacks that close the gap. TearDown and the
 * Destroy functions run the closing callbacks first and unlink afterwards, so callbacks still see
 * their object. A flag changes before its callback runs, because component code may call back into
 * this class.
 */
#include "engine/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "system/Log.h"

#include <algorithm>

namespace engine {

namespace {

// An exception from component code is logged against the component and goes no further, so the
// remaining components of a walk still get their calls.
template <class F> void Guarded(const Component& c, F&& f) {
    try {
        f();
    } catch (...) {
        sys::Log::CurrentException(&c);
    }
}

bool Deferred() {
    auto* e = Engine::CurrentOrNull();
    return e && e->LifecycleDeferred() > 0;
}

} // namespace

void Lifecycle::ReconcileComponent(Component& c) {
    GameObject* go = c.gameObject_;
    // Returning here leaves the flags untouched, so a later reconcile, once deferral has ended,
    // still finds the same gap and makes the calls.
    if (!go || !c.IsAlive() || go->tearingDown_ || Deferred()) {
        return;
    }
    if (go->ActiveInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        Guarded(c, [&] { c.Awake(); });
    }
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) {
        return;
    }
    // Awake may have destroyed or removed this component or deactivated its object, so the owner
    // and activity are read again.
    go = c.gameObject_;
    bool active = go && go->ActiveInHierarchy() && c.IsAlive() && !go->tearingDown_;
    bool wanted = active && b->enabled_;
    if (wanted && !b->onEnableCalled_) {
        b->onEnableCalled_ = true;
        // Only a behaviour that has not started is queued: disabling and enabling it after Start
        // repeats OnEnable but not Start.
        if (!b->started_) {
            if (auto* e = Engine::CurrentOrNull()) {
                e->QueueStart(*b);
            }
        }
        Guarded(c, [&] { b->OnEnable(); });
    } else if (!wanted && b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        Guarded(c, [&] { b->OnDisable(); });
    }
    // Routines end with their object's activity, not with the component's enabled flag.
    if (!(c.gameObject_ && c.gameObject_->ActiveInHierarchy())) {
        b->StopAllRoutines();
    }
}

void Lifecycle::ReconcileObject(GameObject& go) {
    // Callbacks may add or remove components, so the loop runs over a copy, and the owner check
    // skips those removed meanwhile.
    auto components = go.components_;
    for (const auto& c : components) {
        if (c->gameObject_ == &go) {
            ReconcileComponent(*c);
        }
    }
}

void Lifecycle::ReconcileTree(GameObject& go) {
    ReconcileObject(go);
    // Copied after the object's own callbacks, so children they attached are visited; the check
    // below drops those since moved away or deactivated.
    auto children = go.children_;
    for (const auto& child : children) {
        if (child->parent_ == &go && child->activeSelf_) {
            ReconcileTree(*child);
        }
    }
}

void Lifecycle::CallStart(Behaviour& b) {
    // Set first, so a Start that throws still counts as made and does not keep the behaviour from
    // updating.
    b.started_ = true;
    Guarded(b, [&] { b.Start(); });
}
void Lifecycle::CallFixedUpdate(Behaviour& b) {
    Guarded(b, [&] { b.FixedUpdate(); });
}
void Lifecycle::CallUpdate(Behaviour& b) {
    Guarded(b, [&] { b.Update(); });
}
void Lifecycle::CallLateUpdate(Behaviour& b) {
    Guarded(b, [&] { b.LateUpdate(); });
}
void Lifecycle::CallApplicationQuit(Behaviour& b) {
    Guarded(b, [&] { b.OnApplicationQuit(); });
}

void Lifecycle::CallApplicationPause(Behaviour& b, bool paused) {
    Guarded(b, [&] { b.OnApplicationPause(paused); });
}

void Lifecycle::CallApplicationFocus(Behaviour& b, bool focused) {
    Guarded(b, [&] { b.OnApplicationFocus(focused); });
}

std::vector<sys::Ref<Component>> Lifecycle::keptDuringWalk_;

void Lifecycle::EndWalk() {
    if (--walkDepth_ == 0 && !keptDuringWalk_.empty()) {
        // Moved to a local first, so the shared list is already empty when the last references go
        // and destructors run.
        auto kept = std::move(keptDuringWalk_);
        keptDuringWalk_.clear();
    }
}

void Lifecycle::TearDownComponent(Component& c) {
    HierarchyChanged();
    if (walkDepth_ > 0) {
        keptDuringWalk_.push_back(c.shared_from_this());
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            Guarded(c, [&] { b->OnDisable(); });
        }
        b->StopAllRoutines();
    }
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) {
        Guarded(c, [&] { c.OnDestroy(); });
    }
}

void Lifecycle::TearDown(GameObject& go) {
    HierarchyChanged();
    // Set before any callback: a nested DestroyObjectNow on this object returns at once, and its
    // components are no longer reconciled.
    go.tearingDown_ = true;
    auto components = go.components_;
    for (const auto& c : components) {
        if (c->gameObject_ == &go && c->IsAlive()) {
            TearDownComponent(*c);
        }
    }
    auto children = go.children_;
    for (const auto& child : children) {
        if (child->IsAlive() && !child->tearingDown_) {
            TearDown(*child);
        }
    }
    // Marking waits until the children are done, so their OnDestroy still finds this object alive.
    // The current list is used, not the copy, to include components added by callbacks.
    for (const auto& c : go.components_) {
        c->MarkDestroyed();
    }
    go.MarkDestroyed();
}

void Lifecycle::DestroyObjectNow(GameObject& go) {
    if (!go.IsAlive() || go.tearingDown_) {
        return;
    }
    // Removal from the parent or scene may drop the last other reference.
    auto keep = go.shared_from_this();
    TearDown(go);
    // Bumped again because a callback may have caused a rebuild while the object was still
    // attached.
    HierarchyChanged();
    // Detach from the parent or the scene.
    if (go.parent_) {
        auto& siblings = go.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
        go.parent_ = nullptr;
    } else if (auto scene = go.scene_.lock()) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), keep), roots.end());
    }
    go.scene_.reset();
    // Break the hierarchy so that held references do not keep whole trees alive.
    std::vector<sys::Ref<GameObject>> stack{keep};
    // A loop with its own stack avoids recursion in deep trees; the stack holds each child while
    // its parent's list is cleared.
    while (!stack.empty()) {
        auto o = std::move(stack.back());
        stack.pop_back();
        for (auto& child : o->children_) {
            child->parent_ = nullptr;
            stack.push_back(child);
        }
        o->children_.clear();
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    GameObject* go = c.gameObject_;
    if (!c.IsAlive() || !go) {
        return;
    }
    if (dynamic_cast<Transform*>(&c)) {
        sys::Log::Error("Can't destroy Transform component of '" + go->Name() +
                            "'. If you want to destroy the game object, please call 'Destroy' on the game "
                            "object instead. Destroying the transform component is not allowed.",
                        &c);
        return;
    }
    auto keep = c.shared_from_this();
    // Callbacks run before the removal, while the component can still reach its object.
    TearDownComponent(c);
    auto& list = go->components_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    HierarchyChanged();
    c.gameObject_ = nullptr;
    c.MarkDestroyed();
}

} // namespace engine
