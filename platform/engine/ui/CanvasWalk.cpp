#include "engine/ui/CanvasWalk.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    std::optional<Rect> stencil;
    std::size_t batch = 0;
};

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
    return m && m->HasProperty("_StencilComp") &&
           m->GetInt("_StencilComp") == Material::StencilCompareNotEqual;
}

// The component as a T when it is of `kind` (see ComponentKinds), without a cast.
template <class T> T* As(const sys::Ref<Component>& c, std::uint32_t kind) {
    return (c->KindBits() & kind) ? static_cast<T*>(c.get()) : nullptr;
}

// The first component of `kind` on `go`, without copying the component list.
template <class T> T* Find(const GameObject& go, std::uint32_t kind) {
    for (const auto& c : go.Components()) {
        if (auto* t = As<T>(c, kind)) {
            return t;
        }
    }
    return nullptr;
}

void Visit(GameObject& go, State state, std::vector<UIBatch>& batches, bool isRoot) {
    if (!go.ActiveInHierarchy()) {
        return;
    }
    const auto& components = go.Components();
    if (!isRoot) {
        if (auto* c = Find<Canvas>(go, ComponentKinds::Canvas); c && c->Enabled() && c->OverrideSorting()) {
            UIBatch b;
            b.canvas = c;
            b.camera = batches[state.batch].camera;
            b.sortingLayer = c->SortingLayerID();
            b.sortingOrder = c->SortingOrder();
            batches.push_back(std::move(b));
            state.batch = batches.size() - 1;
        }
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* g = As<CanvasGroup>(components[i], ComponentKinds::CanvasGroup);
        if (!g || !g->Enabled()) {
            continue;
        }
        if (g->IgnoreParentGroups()) {
            state.alpha = 1.0f;
            state.blocksRaycasts = true;
        }
        state.alpha *= g->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
    }
    const Camera* camera = batches[state.batch].camera;
    auto* rt = AsRectTransform(go.GetTransform().get());
    auto* mask = Find<Mask>(go, ComponentKinds::Mask);
    bool masking = mask && mask->Enabled() && rt;
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* g = As<Graphic>(components[i], ComponentKinds::Graphic);
        if (!g) {
            continue;
        }
        if (!g->Enabled()) {
            g->SetDepth(-1);
            continue;
        }
        UIGraphicEntry e;
        e.graphic = g;
        e.drawn = !(masking && !mask->ShowMaskGraphic());
        e.groupAlpha = state.alpha;
        e.blocksRaycasts = state.blocksRaycasts;
        e.inverseMasked = IsInverse(*g);
        e.clip = state.clip;
        if (e.inverseMasked) {
            e.stencil = state.stencil;
        } else if (state.stencil) {
            e.clip = Intersect(e.clip, *state.stencil);
        }
        batches[state.batch].entries.push_back(e);
    }
    if (rt) {
        if (auto* rm = Find<RectMask2D>(go, ComponentKinds::RectMask2D); rm && rm->Enabled()) {
            state.clip = Intersect(state.clip, RectTransformUtility::ScreenRect(*rt, camera));
        }
        if (masking) {
            state.stencil = Intersect(state.stencil, RectTransformUtility::ScreenRect(*rt, camera));
        }
    }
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

} // namespace

bool CanvasWalk::Inside(const std::optional<Rect>& r, float x, float y) {
    return !r || (x >= r->XMin() && x <= r->XMax() && y >= r->YMin() && y <= r->YMax());
}

std::vector<Canvas*> CanvasWalk::RootCanvases() {
    std::vector<Canvas*> out;
    auto* engine = Engine::CurrentOrNull();
    if (!engine) {
        return out;
    }
    for (const auto& root : engine->AllRoots()) {
        if (root->ActiveSelf()) {
            FindRootCanvases(*root, out);
        }
    }
    return out;
}

std::vector<UIBatch> CanvasWalk::Collect(const std::vector<Canvas*>& roots) {
    std::vector<UIBatch> all;
    for (Canvas* root : roots) {
        if (!root || !root->Owner()) {
            continue;
        }
        std::vector<UIBatch> batches(1);
        batches[0].canvas = root;
        auto camera = root->ScreenCamera();
        batches[0].camera = camera.get();
        batches[0].sortingLayer = root->SortingLayerID();
        batches[0].sortingOrder = root->SortingOrder();
        Visit(*root->Owner(), State{}, batches, true);
        for (auto& b : batches) {
            all.push_back(std::move(b));
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const UIBatch& a, const UIBatch& b) {
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer < b.sortingLayer;
        }
        return a.sortingOrder < b.sortingOrder;
    });
    int depth = 0;
    for (auto& b : all) {
        for (auto& e : b.entries) {
            e.graphic->SetDepth(depth++);
        }
    }
    return all;
}

} // namespace engine
