#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace engine {

namespace {

bool IsLive(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return c.IsAlive() && (!b || b->Enabled());
}

float Property(const RectTransform& rect, float (*get)(const ILayoutElement&), float fallback) {
    GameObject* go = rect.Owner();
    if (!go) {
        return fallback;
    }
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const auto& c : go->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !IsLive(*c)) {
            continue;
        }
        float v = get(*e);
        if (v < 0.0f) {
            continue;
        }
        int p = e->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

void Walk(GameObject& go, bool postOrder, const std::function<void(GameObject&)>& fn) {
    if (!go.ActiveInHierarchy()) {
        return;
    }
    if (!postOrder) {
        fn(go);
    }
    auto children = go.Children();
    for (const auto& child : children) {
        Walk(*child, postOrder, fn);
    }
    if (postOrder) {
        fn(go);
    }
}

template <class F> void ForEachLive(GameObject& go, F&& fn) {
    auto components = go.Components();
    for (const auto& c : components) {
        if (IsLive(*c)) {
            fn(*c);
        }
    }
}

void RunControllers(GameObject& go, bool horizontal) {
    // Self controllers first, so that groups place children inside the final size.
    for (int pass = 0; pass < 2; ++pass) {
        ForEachLive(go, [&](Component& c) {
            auto* ctl = dynamic_cast<ILayoutController*>(&c);
            if (!ctl || (dynamic_cast<ILayoutSelfController*>(&c) != nullptr) != (pass == 0)) {
                return;
            }
            horizontal ? ctl->SetLayoutHorizontal() : ctl->SetLayoutVertical();
        });
    }
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0 ? Property(
                                 rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                           : Property(
                                 rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::TakesPartInLayout(const GameObject& object) {
    if (!object.ActiveInHierarchy() || !std::dynamic_pointer_cast<RectTransform>(object.GetTransform())) {
        return false;
    }
    for (const auto& c : object.Components()) {
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && IsLive(*c) && ig->IgnoreLayout()) {
            return false;
        }
    }
    return true;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const sys::Ref<RectTransform>& root) {
    if (!root || !root->Owner()) {
        return;
    }
    GameObject& go = *root->Owner();
    for (bool horizontal : {true, false}) {
        Walk(go, true, [&](GameObject& o) {
            ForEachLive(o, [&](Component& c) {
                if (auto* e = dynamic_cast<ILayoutElement*>(&c)) {
                    horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
                }
            });
        });
        Walk(go, false, [&](GameObject& o) { RunControllers(o, horizontal); });
    }
}

} // namespace engine
