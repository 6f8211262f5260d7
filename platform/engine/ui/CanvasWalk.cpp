/*
 * Finds the root canvases of the running engine and flattens their hierarchies into batches of
 * graphics sorted for drawing. Each root opens a batch, and the walk goes down depth first,
 * handing every child a copy of the state its parent built up: group alpha, clips, placement and
 * current batch. A nested canvas with its own sorting opens a further batch. Once all roots are
 * walked, the batches are sorted and the graphics numbered in that order. Entries point at live
 * objects without owning them, so a result must not outlive the hierarchy it came from.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <span>

namespace engine {

namespace {

// Passed by value from object to object, so what one object changes reaches its own subtree and
// not its siblings.
struct State {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    std::optional<Rect> stencil;
    // An index and not a pointer, because adding a batch can reallocate the list.
    std::size_t batch = 0;
    // The parent's placement and rectangle size.
    UIPlacement placement;
    Vector2 parentSize;
};

// The batches being listed: `used` of `out`, whose further batches wait to be reused.
struct Batches {
    std::vector<UIBatch>& out;
    std::size_t used = 0;

    // Only the entries are cleared, which keeps their storage; the caller must set the canvas,
    // camera and sorting fields, since a reused batch still holds the old ones. The reference
    // holds until the next Add.
    UIBatch& Add() {
        if (used == out.size()) {
            out.emplace_back();
        }
        UIBatch& b = out[used++];
        b.entries.clear();
        return b;
    }
};

UIPlacement Compose(const UIPlacement& parent, const Transform& t) {
    // The rotation's matrix columns (the rotated unit axes), scaled.
    const Quaternion q = t.LocalRotation();
    const Vector3 s = t.LocalScale();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    const Vector3 ax{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
    const Vector3 ay{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
    const Vector3 az{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
    // Leaves out the parent's origin, as axes are directions; only the position adds it.
    auto apply = [&](Vector3 v) { return parent.x * v.x + parent.y * v.y + parent.z * v.z; };
    UIPlacement out;
    out.x = apply(ax * s.x);
    out.y = apply(ay * s.y);
    out.z = apply(az * s.z);
    out.origin = apply(t.LocalPosition()) + parent.origin;
    return out;
}

// Recurses up to the top of the hierarchy, where a null object gives the identity.
UIPlacement PlacementOf(const GameObject* go) {
    return go ? Compose(PlacementOf(go->ParentObject()), *go->GetTransform()) : UIPlacement{};
}

// No rectangle means no limit yet, so the result is then b alone. Disjoint inputs collapse to zero
// size instead of turning negative: spans 0 to 10 and 20 to 30 give 20 to 20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) {
        return b;
    }
    float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool IsInverse(const Graphic& g) {
    auto m = g.MaterialForRendering();
    return m && m->IsInverseMasking();
}

// The component as a T when it is of `kind` (see ComponentKinds), without a cast.
template <class T> T* As(const sys::Ref<Component>& c, std::uint32_t kind) {
    return (c->KindBits() & kind) ? static_cast<T*>(c.get()) : nullptr;
}

// Works in a fixed order: groups first, so they affect the object's own graphics; then the
// graphics; then the masks, so they cut only the children. Parents are listed before children and
// therefore draw beneath them within a batch.
void Visit(GameObject& go, State state, Batches& batches, bool isRoot) {
    // Below the root, the parents are known to be active.
    if (isRoot ? !go.ActiveInHierarchy() : !(go.IsAlive() && go.ActiveSelf())) {
        return;
    }
    const auto& components = go.Components();
    // Each component's kind is asked once: the walk's cost is per component.
    constexpr std::size_t Remembered = 16;
    std::uint32_t kinds[Remembered];
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        const std::uint32_t kind = c->KindBits();
        if (i < Remembered) {
            kinds[i] = kind;
        }
        // The first component of each kind is kept even when disabled; whether it is enabled is
        // tested where it is used.
        if (!canvas && (kind & ComponentKinds::Canvas)) {
            canvas = static_cast<Canvas*>(c);
        }
        if (!mask && (kind & ComponentKinds::Mask)) {
            mask = static_cast<Mask*>(c);
        }
        if (!rectMask && (kind & ComponentKinds::RectMask2D)) {
            rectMask = static_cast<RectMask2D*>(c);
        }
        auto* g = (kind & ComponentKinds::CanvasGroup) ? static_cast<CanvasGroup*>(c) : nullptr;
        if (!g || !g->Enabled()) {
            continue;
        }
        // Starts afresh before applying the group's own values: under a parent alpha of 0.5, a
        // group of 0.8 gives 0.8 here and 0.4 otherwise.
        if (g->IgnoreParentGroups()) {
            state.alpha = 1.0f;
            state.blocksRaycasts = true;
        }
        state.alpha *= g->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
    }
    if (!isRoot && canvas && canvas->Enabled() && canvas->OverrideSorting()) {
        // Read before Add, which may move the batches; the nested canvas draws through the camera
        // of the batch around it.
        const Camera* inherited = batches.out[state.batch].camera;
        UIBatch& b = batches.Add();
        b.canvas = canvas;
        b.camera = inherited;
        b.sortingLayer = canvas->SortingLayerID();
        b.sortingOrder = canvas->SortingOrder();
        state.batch = batches.used - 1;
    }
    const Camera* camera = batches.out[state.batch].camera;
    auto* rt = AsRectTransform(go.GetTransform().get());
    const UIPlacement placement = Compose(state.placement, *go.GetTransform());
    const Rect rect = rt ? rt->RectIn(state.parentSize) : Rect{};
    bool masking = mask && mask->Enabled() && rt;
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Components past the remembered sixteen are asked for their kind again.
        const std::uint32_t kind = i < Remembered ? kinds[i] : components[i]->KindBits();
        if (!(kind & ComponentKinds::Graphic)) {
            continue;
        }
        auto* g = static_cast<Graphic*>(components[i].get());
        if (!g->Enabled()) {
            // Disabled graphics get no entry, so the final numbering will not overwrite this -1.
            g->SetDepth(-1);
            continue;
        }
        UIGraphicEntry e;
        e.graphic = g;
        e.placement = placement;
        e.rect = rect;
        e.drawn = !(masking && !mask->ShowMaskGraphic());
        e.groupAlpha = state.alpha;
        e.blocksRaycasts = state.blocksRaycasts;
        e.inverseMasked = IsInverse(*g);
        e.clip = state.clip;
        // An inverse-masked graphic keeps the stencil apart, since drawing outside a rectangle
        // cannot be expressed as a clip; for the others the stencil simply narrows the clip.
        if (e.inverseMasked) {
            e.stencil = state.stencil;
        } else if (state.stencil) {
            e.clip = Intersect(e.clip, *state.stencil);
        }
        batches.out[state.batch].entries.push_back(e);
    }
    if (rt) {
        if (rectMask && rectMask->Enabled()) {
            state.clip = Intersect(state.clip, RectTransformUtility::ScreenRect(*rt, camera));
        }
        if (masking) {
            state.stencil = Intersect(state.stencil, RectTransformUtility::ScreenRect(*rt, camera));
        }
    }
    state.placement = placement;
    state.parentSize = rt ? rect.Size() : Vector2{};
    // By index: the list is not copied, and a child added meanwhile is simply visited too.
    const auto& children = go.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        Visit(child, state, batches, false);
    }
}

// Canvases below a root canvas are nested ones; its siblings' subtrees are still searched.
void FindRootCanvases(const GameObject& go, std::vector<Canvas*>& out) {
    for (const auto& component : go.Components()) {
        auto* c = As<Canvas>(component, ComponentKinds::Canvas);
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            out.push_back(c);
            return;
        }
    }
    for (const auto& child : go.Children()) {
        if (child->ActiveSelf()) {
            FindRootCanvases(*child, out);
        }
    }
}

void CollectRoots(std::span<Canvas* const> roots, std::vector<UIBatch>& out) {
    Batches batches{out};
    for (Canvas* root : roots) {
        if (!root || !root->Owner()) {
            continue;
        }
        // Taken before Add raises the count, so it is the index of the new batch.
        const std::size_t first = batches.used;
        UIBatch& b = batches.Add();
        b.canvas = root;
        b.camera = root->ScreenCamera().get();
        b.sortingLayer = root->SortingLayerID();
        b.sortingOrder = root->SortingOrder();
        State state;
        state.batch = first;
        // Starts from the parent because Visit composes the root's own transform; starting from
        // the root would apply that twice.
        state.placement = PlacementOf(root->Owner()->ParentObject());
        if (auto* rt = AsRectTransform(root->Owner()->GetTransform().get())) {
            state.parentSize = rt->ParentRect().Size();
        }
        Visit(*root->Owner(), state, batches, true);
    }
    // Drops batches left from an earlier, longer result before sorting, or they would be sorted in
    // and have their old graphics numbered.
    out.resize(batches.used);
    // Stable, by insertion: moving batches keeps their entry lists, and there are few of them.
    auto before = [](const UIBatch& a, const UIBatch& b) {
        return a.sortingLayer != b.sortingLayer ? a.sortingLayer < b.sortingLayer
                                                : a.sortingOrder < b.sortingOrder;
    };
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison stops at equals, so ties keep the walk's order. Sorting orders 0,
        // 2, 1 on one layer need a single swap.
        for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) {
            std::swap(out[j], out[j - 1]);
        }
    }
    // Runs on across batches but restarts at zero on every call, so depths from separate calls are
    // not comparable.
    int depth = 0;
    for (auto& batch : out) {
        for (auto& e : batch.entries) {
            e.graphic->SetDepth(depth++);
        }
    }
}

} // namespace

// A missing rectangle contains every point, and the edges count as inside.
bool CanvasWalk::Inside(const std::optional<Rect>& r, float x, float y) {
    return !r || (x >= r->XMin() && x <= r->XMax() && y >= r->YMin() && y <= r->YMax());
}

std::vector<Canvas*> CanvasWalk::RootCanvases() {
    std::vector<Canvas*> out;
    RootCanvases(out);
    return out;
}

void CanvasWalk::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    auto* engine = Engine::CurrentOrNull();
    if (!engine) {
        return;
    }
    engine->ForEachRoot([&](GameObject& root) {
        // Tested here because FindRootCanvases checks the active flag only of the children it
        // descends into.
        if (root.ActiveSelf()) {
            FindRootCanvases(root, out);
        }
    });
}

std::vector<UIBatch> CanvasWalk::Collect(const std::vector<Canvas*>& roots) {
    std::vector<UIBatch> all;
    Collect(roots, all);
    return all;
}

void CanvasWalk::Collect(Canvas& root, std::vector<UIBatch>& out) {
    Canvas* roots[] = {&root};
    CollectRoots(roots, out);
}

void CanvasWalk::Collect(const std::vector<Canvas*>& roots, std::vector<UIBatch>& out) {
    CollectRoots(roots, out);
}

} // namespace engine
