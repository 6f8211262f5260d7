/*
 * Turns button 0 pointer events into handler calls on game objects. Process hands each event to
 * PointerDown, PointerMove or PointerUp, which refresh over_ and the current hit with a ray and
 * then send enter, exit, press, drag and click calls through ExecuteEvents. The single pointer_
 * record carries a press from down to up: what took it, where it began, whether it became a drag
 * and whether it may still click. Rays gather hits from the registered raycasters and from a
 * built-in one that walks the hierarchy, then put the topmost first.
 */
#include "engine/EventSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "system/Log.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace engine {

// A component without an owner counts as not live. Only behaviours have an enabled flag, so any
// other component passes once its object is active in the hierarchy.
bool ExecuteEvents::IsLive(const Component& c) {
    if (!c.IsAlive() || !c.Owner() || !c.Owner()->ActiveInHierarchy()) {
        return false;
    }
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->Enabled();
}

namespace {

// Asks every active component that implements IPointerTarget.
class PointerTargetRaycaster final : public IRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override {
        auto* engine = Engine::CurrentOrNull();
        if (!engine) {
            return;
        }
        engine->ForEachRoot([&](const GameObject& root) {
            if (root.ActiveInHierarchy()) {
                Visit(root, eventData, results);
            }
        });
    }

private:
    // The active hierarchy in order, without making lists: this runs at every pointer event.
    void Visit(const GameObject& go, const PointerEventData& eventData, std::vector<RaycastResult>& results) {
        // The cast comes before the liveness test, so components that are no pointer targets are
        // dropped at once.
        for (std::size_t i = 0; i < go.Components().size(); ++i) {
            Component* component = go.Components()[i].get();
            auto* target = dynamic_cast<IPointerTarget*>(component);
            if (!target || !ExecuteEvents::IsLiveComponent(*component)) {
                continue;
            }
            RaycastResult hit;
            if (target->HitTest(eventData.position, hit)) {
                // Set after HitTest, so whatever the target wrote in these fields is replaced; its
                // sort fields stay.
                hit.gameObject = component->GetGameObject();
                hit.module = this;
                hit.screenPosition = eventData.position;
                results.push_back(std::move(hit));
            }
        }
        for (std::size_t i = 0; i < go.Children().size(); ++i) {
            // ActiveSelf is enough here: the root was checked with ActiveInHierarchy and each
            // level below is entered only through an active parent.
            if (const GameObject& child = *go.Children()[i]; child.ActiveSelf()) {
                Visit(child, eventData, results);
            }
        }
    }
};

} // namespace

// Held strongly and apart from raycasters_, so the built-in raycaster cannot be unregistered.
EventSystem::EventSystem() : builtIn_(sys::MakeRef<PointerTargetRaycaster>()) {}

void EventSystem::AddRaycaster(const sys::Ref<IRaycaster>& raycaster) {
    if (!raycaster) {
        return;
    }
    // Adding a raycaster again moves it to the end instead of making it report its hits twice. The
    // place matters, since hits equal in all sort fields keep the order of their raycasters.
    RemoveRaycaster(raycaster.get());
    raycasters_.push_back({raycaster, raycaster.get()});
}

// Also sweeps out entries whose raycaster is gone, so a null argument does just that sweep.
void EventSystem::RemoveRaycaster(const IRaycaster* raycaster) {
    raycasters_.erase(
        std::remove_if(raycasters_.begin(), raycasters_.end(),
                       [&](const Entry& e) { return e.raw == raycaster || e.raycaster.expired(); }),
        raycasters_.end());
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) {
    std::vector<RaycastResult> results;
    RaycastInto(eventData, results);
    return results;
}

void EventSystem::RaycastInto(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Taking the buffer leaves the member empty, so a ray cast from inside a raycaster fills its
    // own list and does not disturb this one. The strong references in it keep the raycasters
    // alive through the calls and the sort.
    auto modules = std::move(modules_);
    modules.clear();
    for (const auto& e : raycasters_) {
        if (auto r = e.raycaster.lock()) {
            modules.push_back(std::move(r));
        }
    }
    // Last in the list, so on a full tie its hits come below those of the registered raycasters.
    modules.push_back(builtIn_);
    for (const auto& m : modules) {
        if (auto* c = dynamic_cast<Component*>(m.get()); c && !ExecuteEvents::IsLiveComponent(*c)) {
            continue;
        }
        if (!m->IsRaycasting()) {
            continue;
        }
        std::size_t before = results.size();
        m->Raycast(eventData, results);
        // Stamps only the hits this raycaster added. The sort reads the priority through this
        // pointer, so it must be right whatever the raycaster filled in.
        for (std::size_t i = before; i < results.size(); ++i) {
            results[i].module = m.get();
        }
    }
    // Each field decides only when the ones before it are equal: priority 1 with sorting order 0
    // is above priority 0 with sorting order 100. Distance alone runs the other way, the nearest
    // first.
    auto above = [](const RaycastResult& a, const RaycastResult& b) {
        int pa = a.module ? a.module->Priority() : 0;
        int pb = b.module ? b.module->Priority() : 0;
        if (pa != pb) {
            return pa > pb;
        }
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer > b.sortingLayer;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.distance < b.distance;
    };
    // Stable, by insertion: a ray meets few objects, and a sort's buffer would allocate.
    for (std::size_t i = 1; i < results.size(); ++i) {
        // Swaps only when strictly above, which keeps ties in order. Depths 1, 3, 2 become 3, 1, 2
        // and then 3, 2, 1.
        for (std::size_t j = i; j > 0 && above(results[j], results[j - 1]); --j) {
            std::swap(results[j], results[j - 1]);
        }
    }
    results.erase(
        std::remove_if(results.begin(), results.end(), [](const RaycastResult& r) { return !r.gameObject; }),
        results.end());
    // Given back without holding the raycasters.
    modules.clear();
    // The cleared vector keeps its capacity, which the next ray reuses.
    modules_ = std::move(modules);
}

// Works on event data of its own, so asking about a point leaves the pointer's position, hover and
// press as they were.
RaycastResult EventSystem::RaycastTopmost(Vector2 screenPosition) {
    PointerEventData data;
    data.position = screenPosition;
    auto all = std::move(results_);
    RaycastInto(data, all);
    RaycastResult top = all.empty() ? RaycastResult{} : all.front();
    all.clear();
    results_ = std::move(all);
    return top;
}

// Callers that need the movement must take the delta first, because the old position is
// overwritten here. When nothing is hit, over_ becomes null.
void EventSystem::Raycast(Vector2 position) {
    pointer_.position = position;
    auto all = std::move(results_);
    RaycastInto(pointer_, all);
    pointer_.pointerCurrentRaycast = all.empty() ? RaycastResult{} : all.front();
    over_ = pointer_.pointerCurrentRaycast.gameObject;
    all.clear();
    results_ = std::move(all);
}

void EventSystem::SetSelectedGameObject(sys::Ref<GameObject> go) {
    // Tested before the equality check, so even selecting the current object again from inside a
    // handler is refused with the error.
    if (selecting_) {
        sys::Log::Error("Attempting to select " + (go ? go->Name() : std::string("null")) +
                        " while already selecting an object.");
        return;
    }
    if (go == selected_) {
        return;
    }
    selecting_ = true;
    // A handler may throw; the selection must not stay locked.
    struct Unlock {
        bool& flag;
        ~Unlock() { flag = false; }
    } unlock{selecting_};
    PointerEventData data;
    // The new selection is stored before OnDeselect goes out, so a handler that asks for the
    // current selection already sees the new object.
    auto old = std::exchange(selected_, std::move(go));
    if (Alive(old)) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    if (Alive(selected_)) {
        // A reference of its own keeps the object alive while its handlers run.
        auto now = selected_;
        ExecuteEvents::Execute<ISelectHandler>(now, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    for (const auto& e : events) {
        // Only one press is tracked at a time, so events of other buttons are dropped before they
        // can touch its state.
        if (e.button != 0) {
            continue;
        }
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(e.position, e.button);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(e.position);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(e.position, e.button);
            break;
        default:
            break;
        }
    }
}

// Sends exits from the old object upwards, then enters from the new one upwards, both stopping at
// the first shared ancestor. Going from child A to child B of one panel, A gets the exit, B the
// enter and the panel nothing. A null newEnter sends exits up the whole old chain.
void EventSystem::UpdateEnter(const sys::Ref<GameObject>& newEnter) {
    if (pointer_.pointerEnter == newEnter) {
        return;
    }
    std::unordered_set<const GameObject*> newChain;
    for (GameObject* o = newEnter.get(); o; o = o->ParentObject()) {
        newChain.insert(o);
    }
    std::unordered_set<const GameObject*> oldChain;
    for (GameObject* o = pointer_.pointerEnter.get(); o; o = o->ParentObject()) {
        // Inserted before the break, so the shared ancestor is in oldChain and stops the enter
        // walk below.
        oldChain.insert(o);
        if (newChain.count(o)) {
            break;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(
            o->shared_from_this(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    }
    // Changed between the two walks: exit handlers still read the old pointerEnter, enter handlers
    // the new one and its camera.
    pointer_.pointerEnter = newEnter;
    pointer_.enterEventCamera = pointer_.pointerCurrentRaycast.module
                                    ? pointer_.pointerCurrentRaycast.module->EventCamera()
                                    : nullptr;
    for (GameObject* o = newEnter.get(); o; o = o->ParentObject()) {
        if (oldChain.count(o)) {
            break;
        }
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o->shared_from_this(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    }
}

void EventSystem::PointerDown(Vector2 position, int button) {
    pointer_.delta = position - pointer_.position;
    Raycast(position);
    UpdateEnter(over_);
    pointer_.button = button;
    pointer_.pointerId = -1;
    pointer_.pressPosition = position;
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.used = false;
    pointer_.useDragThreshold = true;
    pointer_.pressEventCamera = pointer_.pointerCurrentRaycast.module
                                    ? pointer_.pointerCurrentRaycast.module->EventCamera()
                                    : nullptr;
    auto current = over_;
    // A press on anything that cannot take the selection (empty space included) clears it, so
    // the last pressed control does not stay Selected.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected_) {
        SetSelectedGameObject(nullptr);
    }
    auto pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // With no down handler up the parents, the click handler's object takes the press, so that
    // PointerUp can still match it for a click.
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    }
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = current;
    pointer_.clickCount = 1;
    // Only a candidate: dragging stays false until PointerMove sees enough movement.
    pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (pointer_.pointerDrag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            pointer_.pointerDrag,
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
    }
    pressed_ = true;
}

void EventSystem::PointerMove(Vector2 position) {
    pointer_.delta = position - pointer_.position;
    Raycast(position);
    UpdateEnter(over_);
    // Without a press, or with nothing to drag, a move only updates the hover.
    if (!pressed_ || !pointer_.pointerDrag) {
        return;
    }
    if (!pointer_.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a root. With the default threshold of 10 the limit is 100: a
        // move of (6, 8) from the press point gives 100 and starts the drag, (6, 7) gives 85 and
        // does not.
        if (!pointer_.useDragThreshold ||
            (position - pointer_.pressPosition).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(pointer_.pointerDrag,
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
            pointer_.dragging = true;
        }
    }
    if (pointer_.dragging) {
        // A drag taken by another object than the press ends the press without a click.
        if (pointer_.pointerPress && pointer_.pointerPress != pointer_.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(pointer_.pointerPress,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = nullptr;
            pointer_.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(pointer_.pointerDrag,
                                             [&](IDragHandler& h) { h.OnDrag(pointer_); });
    }
}

void EventSystem::PointerUp(Vector2 position, int button) {
    if (!pressed_) {
        return;
    }
    // A release at a new point is first handled as a move, so hover and drag reach the final
    // position. At the same point only the ray is repeated, as the objects under it may have
    // changed.
    if (!(position == pointer_.position)) {
        PointerMove(position);
    } else {
        Raycast(position);
    }
    pointer_.button = button;
    ExecuteEvents::Execute<IPointerUpHandler>(pointer_.pointerPress,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // Both ends are compared by handler, not by the object hit: pressing a button's label and
    // releasing on its icon both lead to the button, so it is clicked.
    auto upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over_);
    if (pointer_.pointerPress && pointer_.pointerPress == upHandler && pointer_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pointer_.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    // A candidate that never passed the threshold got no OnBeginDrag, so it gets no OnEndDrag.
    if (pointer_.pointerDrag && pointer_.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(pointer_.pointerDrag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    }
    // Reset only after up, click and end drag have gone out, since their handlers receive this
    // same record.
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pressed_ = false;
}

} // namespace engine
