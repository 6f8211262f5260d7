/*
 * Places root canvases on the screen, works out which root, sorting order and camera apply to a
 * canvas, and turns a pointer position into hits on graphics. Enabling a canvas puts it in the
 * registry and among the event system's raycasters; disabling takes it out of both. Placement sets
 * a root's size, scale and position from the screen size, the scale factor and the camera. It has
 * to come before layout, which in turn has to be current before a raycast tests the graphics.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EnabledRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

namespace {
using Registry = detail::EnabledRegistry<Canvas>;

// A list kept from one call to the next, so that a steady frame allocates nothing; a call made
// while it is in use (from inside a layout callback) gets one of its own.
template <class T, int Use> class KeptList {
public:
    // took_ is set from the old flag before the body raises it, so a nested holder of the same T
    // and Use sees it busy and falls back to own_.
    KeptList() : took_(!Busy()) { Busy() = true; }
    ~KeptList() {
        if (took_) {
            Busy() = false;
        }
    }
    KeptList(const KeptList&) = delete;
    KeptList& operator=(const KeptList&) = delete;
    // The kept list still holds what its last user left, so a caller has to clear or overwrite it.
    T& Get() { return took_ ? Kept() : own_; }

private:
    static T& Kept() {
        static T kept;
        return kept;
    }
    static bool& Busy() {
        static bool busy = false;
        return busy;
    }
    bool took_;
    T own_;
};
} // namespace

void Canvas::Awake() {
    if (Owner()) {
        EnsureRectTransform(*Owner());
    }
}

void Canvas::OnEnable() {
    Registry::Add(*this);
    if (auto* e = Engine::CurrentOrNull()) {
        e->Events().AddRaycaster(std::dynamic_pointer_cast<IRaycaster>(shared_from_this()));
    }
}

void Canvas::OnDisable() {
    Registry::Remove(*this);
    if (auto* e = Engine::CurrentOrNull()) {
        e->Events().RemoveRaycaster(this);
    }
}

std::vector<sys::Ref<Canvas>> Canvas::AllCanvases() {
    return Registry::ActiveAndEnabled();
}

namespace {

// An enabled canvas on `go`, the last one when `last` (found by kind, without a cast or a list).
Canvas* EnabledCanvasOn(const GameObject& go, bool last) {
    Canvas* found = nullptr;
    for (const auto& c : go.Components()) {
        if (c->KindBits() & ComponentKinds::Canvas) {
            auto* canvas = static_cast<Canvas*>(c.get());
            if (canvas->Enabled()) {
                found = canvas;
                if (!last) {
                    break;
                }
            }
        }
    }
    return found;
}

} // namespace

// Starts at the parent, so a second canvas on the same object does not count, and disabled
// canvases above are passed over.
bool Canvas::IsRootCanvas() const {
    GameObject* go = Owner();
    for (GameObject* p = go ? go->ParentObject() : nullptr; p; p = p->ParentObject()) {
        if (EnabledCanvasOn(*p, false)) {
            return false;
        }
    }
    return true;
}

sys::Ref<Canvas> Canvas::RootCanvas() const {
    Canvas* root = nullptr;
    // Goes on to the top instead of stopping at the first match, so the outermost one wins. The
    // result is null when no canvas at or above this object is enabled.
    for (GameObject* p = Owner(); p; p = p->ParentObject()) {
        if (auto* c = EnabledCanvasOn(*p, true)) {
            root = c;
        }
    }
    return root ? std::static_pointer_cast<Canvas>(root->shared_from_this()) : nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    // An order of 5 nested under an enabled root of order 2 draws as 2 unless overrideSorting is
    // set; the recursion ends at the first canvas that is root or overriding.
    if (IsRootCanvas() || settings_.overrideSorting) {
        return settings_.sortingOrder;
    }
    GameObject* go = Owner();
    for (GameObject* p = go ? go->ParentObject() : nullptr; p; p = p->ParentObject()) {
        if (auto c = p->GetComponent<Canvas>(); c && c->Enabled()) {
            return c->EffectiveSortingOrder();
        }
    }
    return settings_.sortingOrder;
}

sys::Ref<RectTransform> Canvas::GetRectTransform() const {
    return AsRectTransform(GetTransform());
}

sys::Ref<Camera> Canvas::ScreenCamera() const {
    if (!IsRootCanvas()) {
        auto root = RootCanvas();
        return root && root.get() != this ? root->ScreenCamera() : nullptr;
    }
    switch (settings_.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        // With no live camera this mode reports none, and UpdatePlacement then places the canvas
        // as an overlay.
        return Alive(settings_.worldCamera) ? settings_.worldCamera : nullptr;
    case RenderMode::WorldSpace:
        return Alive(settings_.worldCamera) ? settings_.worldCamera : Camera::Main();
    }
    return nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    auto camera = ScreenCamera();
    return RectTransformUtility::WorldToScreenPoint(camera.get(), world);
}

bool Canvas::ScreenToWorldOnPlane(Vector2 screen, const Transform& plane, Vector3& world) const {
    auto rt = dynamic_cast<const RectTransform*>(&plane);
    auto camera = ScreenCamera();
    if (rt) {
        return RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, camera.get(), world);
    }
    // Without a rectangle the screen point itself is the answer, which fits the camera-less case
    // because such a canvas is placed in pixels. With a camera the result is false, though world
    // has been written.
    world = {screen.x, screen.y, 0.0f};
    return camera == nullptr;
}

void Canvas::UpdatePlacement() {
    auto rt = GetRectTransform();
    auto* engine = Engine::CurrentOrNull();
    if (!rt || !engine || !IsRootCanvas()) {
        return;
    }
    Vector2 screen{static_cast<float>(engine->App().ScreenWidth()),
                   static_cast<float>(engine->App().ScreenHeight())};
    if (settings_.renderMode != RenderMode::WorldSpace) {
        if (auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
            SetScaleFactor(scaler->ComputeScaleFactor(screen, engine->App().ScreenDpi()));
        }
    }
    if (settings_.renderMode == RenderMode::WorldSpace) {
        return;
    }
    float s = settings_.scaleFactor;
    auto camera = ScreenCamera();
    // A 1080 x 1920 screen at factor 2 gives a 540 x 960 canvas, which the scale of 2 brings back
    // to the full screen.
    Vector2 size = screen / s;
    if (!(rt->AnchorMin() == Vector2::zero()) || !(rt->AnchorMax() == Vector2::zero())) {
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
    }
    if (!(rt->Pivot() == Vector2{0.5f, 0.5f})) {
        rt->SetPivot({0.5f, 0.5f});
    }
    // Written just when it differs, since a size change marks the canvas for layout.
    if (!rt->SizeDelta().ExactlyEquals(size)) {
        rt->SetSizeDelta(size);
    }
    if (!camera) {
        rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        rt->SetRotation(Quaternion{});
        rt->SetLocalScale({s, s, s});
        return;
    }
    auto ct = camera->GetTransform();
    // World units per canvas unit. Orthographic size 5 on 1920 pixels at factor 2 gives 10 / 1920
    // * 2, about 0.0104, and the canvas height of 960 then spans 10 units, the whole view.
    float unit = camera->WorldUnitsPerPixel(settings_.planeDistance) * s;
    rt->SetPosition(ct->Position() + ct->Forward() * settings_.planeDistance);
    rt->SetRotation(ct->Rotation());
    rt->SetLocalScale({unit, unit, unit});
}

void Canvas::ForceUpdateCanvases() {
    // Placing a canvas marks it when its size changes; then only marked branches are laid out.
    KeptList<std::vector<Canvas*>, 0> canvasList;
    KeptList<std::vector<sys::Ref<RectTransform>>, 1> rootList;
    auto& canvases = canvasList.Get();
    auto& roots = rootList.Get();
    CanvasWalk::RootCanvases(canvases);
    roots.clear();
    for (Canvas* c : canvases) {
        c->UpdatePlacement();
        roots.push_back(c->GetRectTransform());
    }
    LayoutRebuilder::RebuildPending(roots);
    // The kept list holds no canvas alive between calls.
    roots.clear();
}

void Canvas::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!IsRaycasting()) {
        return;
    }
    // Rays meet the last layout; only what changed since is laid out first.
    UpdatePlacement();
    // UpdatePlacement comes first because a changed size leaves pending work for this check to
    // find. The forced update then covers the other root canvases too.
    if (LayoutRebuilder::HasPendingWork()) {
        ForceUpdateCanvases();
    }
    Vector2 p = eventData.position;
    KeptList<std::vector<UIBatch>, 2> batchList;
    auto& batches = batchList.Get();
    CanvasWalk::Collect(*this, batches);
    for (const auto& batch : batches) {
        for (const auto& e : batch.entries) {
            Graphic& g = *e.graphic;
            if (!g.RaycastTarget() || !e.blocksRaycasts || !CanvasWalk::Inside(e.clip, p.x, p.y)) {
                continue;
            }
            bool inStencil = CanvasWalk::Inside(e.stencil, p.x, p.y);
            // An ordinary masked graphic is hit inside its stencil, an inverse-masked one outside
            // it; an inverse-masked entry with no stencil is not cut by this test.
            if (e.inverseMasked ? (e.stencil && inStencil) : !inStencil) {
                continue;
            }
            if (!g.ContainsScreenPoint(p, batch.camera)) {
                continue;
            }
            RaycastResult hit;
            hit.gameObject = g.GetGameObject();
            hit.module = this;
            hit.sortingLayer = batch.sortingLayer;
            hit.sortingOrder = batch.sortingOrder;
            hit.depth = g.Depth();
            hit.screenPosition = p;
            if (auto rt = g.GetRectTransform()) {
                RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, p, batch.camera,
                                                                         hit.worldPosition);
                if (batch.camera) {
                    hit.distance =
                        Vector3::Distance(batch.camera->GetTransform()->Position(), hit.worldPosition);
                }
            }
            // Hits are appended in batch order; nothing here sorts them or clears what results
            // already holds.
            results.push_back(std::move(hit));
        }
    }
}

} // namespace engine
