// Pointer routing: each pointer event goes to the topmost object that takes rays, found by the
// registered raycasters (UI canvases before 2D colliders), then up that object's parents to the
// first component that handles the event.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class IRaycaster;

struct RaycastResult {
    sys::Ref<GameObject> gameObject;
    IRaycaster* module = nullptr;
    float distance = 0.0f;
    // Higher draws on top: compared after the raycaster's priority, in this order.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int pointerId = -1;
    int button = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    sys::Ref<GameObject> pointerEnter;
    // The object that took the press (a down or, failing that, a click handler).
    sys::Ref<GameObject> pointerPress;
    sys::Ref<GameObject> rawPointerPress;
    sys::Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    bool used = false;
    // The camera of the raycaster that saw the press (a Camera component), if it has one.
    sys::Ref<Component> pressEventCamera;
    sys::Ref<Component> enterEventCamera;
    void Use() { used = true; }
};

// A source of hits for a screen point: a UI canvas, the 2D colliders seen by a camera.
class IRaycaster : public virtual sys::Object {
public:
    // Appends the hits at the event's position, any order.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Raycasters of higher priority are on top of all lower ones (UI above physics).
    virtual int Priority() const { return 0; }
    virtual sys::Ref<Component> EventCamera() const { return nullptr; }
    // Whether it takes part now (its component enabled and active).
    virtual bool IsRaycasting() const { return true; }
};

// A component that tests hits itself; the built-in raycaster asks every active one.
class IPointerTarget : public virtual sys::Object {
public:
    // True when the screen point hits; fill the sort fields of `hit` (gameObject is set for you).
    virtual bool HitTest(Vector2 screenPosition, RaycastResult& hit) const = 0;
};

class IEventSystemHandler : public virtual sys::Object {};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// What can hold the selection: a press on anything else clears it.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(PointerEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

// Sending events to handlers.
class ExecuteEvents {
public:
    // The first object from `go` up its parents that has an active, enabled handler of T.
    template <class T> static sys::Ref<GameObject> GetEventHandler(const sys::Ref<GameObject>& go) {
        for (GameObject* o = go.get(); o; o = o->ParentObject()) {
            if (CanHandle<T>(*o)) {
                return o->shared_from_this();
            }
        }
        return nullptr;
    }
    template <class T> static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.Components()) {
            if (dynamic_cast<T*>(c.get()) && IsLive(*c)) {
                return true;
            }
        }
        return false;
    }
    // Calls `fn` on every live handler of T on `go`; true when there was one.
    template <class T>
    static bool Execute(const sys::Ref<GameObject>& go, const std::function<void(T&)>& fn) {
        if (!go) {
            return false;
        }
        auto components = go->Components();
        bool any = false;
        for (const auto& c : components) {
            if (auto* h = dynamic_cast<T*>(c.get()); h && IsLive(*c)) {
                any = true;
                fn(*h);
            }
        }
        return any;
    }
    // Execute on the first handler up the parents; returns the object that handled it.
    template <class T>
    static sys::Ref<GameObject> ExecuteHierarchy(const sys::Ref<GameObject>& go,
                                                 const std::function<void(T&)>& fn) {
        auto handler = GetEventHandler<T>(go);
        Execute<T>(handler, fn);
        return handler;
    }

    // An alive component on an active object, enabled if it is a behaviour.
    static bool IsLiveComponent(const Component& c) { return IsLive(c); }

private:
    static bool IsLive(const Component& c);
};

// The state of pointer routing: one instance per engine.
class EventSystem {
public:
    EventSystem();

    // Raycasters are held weakly: a destroyed one drops out.
    void AddRaycaster(const sys::Ref<IRaycaster>& raycaster);
    void RemoveRaycaster(const IRaycaster* raycaster);
    // Every hit at the point, topmost first.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData);
    // The topmost hit at a screen point (invalid when nothing takes rays there).
    RaycastResult RaycastTopmost(Vector2 screenPosition);
    // Whether the pointer is over an object that takes rays.
    bool IsPointerOverGameObject() const { return over_ != nullptr; }
    // Null once the selected object is destroyed, as every destroyed object reads.
    sys::Ref<GameObject> CurrentSelectedGameObject() const { return Alive(selected_) ? selected_ : nullptr; }
    // Deselects the old object (OnDeselect), then selects the new one (OnSelect). Refused, with an
    // error, from inside another selection change.
    void SetSelectedGameObject(sys::Ref<GameObject> go);
    // True while a selection change is sending its OnDeselect / OnSelect.
    bool AlreadySelecting() const { return selecting_; }

    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
    // False turns routing off (raw input keeps working).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Routes this frame's pointer events (the engine calls this at the update point).
    void Process(const std::vector<InputEvent>& events);

private:
    void PointerDown(Vector2 position, int button);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position, int button);
    void UpdateEnter(const sys::Ref<GameObject>& newEnter);
    void Raycast(Vector2 position);
    // Every hit at the point into `results` (cleared first), topmost first.
    void RaycastInto(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    struct Entry {
        std::weak_ptr<IRaycaster> raycaster;
        const IRaycaster* raw;
    };
    std::vector<Entry> raycasters_;
    sys::Ref<IRaycaster> builtIn_;
    // Buffers a ray borrows (a ray cast from inside another makes its own), so that a pointer
    // event allocates nothing once they have grown.
    std::vector<sys::Ref<IRaycaster>> modules_;
    std::vector<RaycastResult> results_;
    PointerEventData pointer_;
    bool pressed_ = false;
    sys::Ref<GameObject> over_;
    sys::Ref<GameObject> selected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
    bool enabled_ = true;
};

} // namespace engine
