/*
 * Answers size queries about an object from its components, and keeps the list of branches whose
 * layout is out of date. Marking climbs to the outermost arranging parent and stores it once;
 * RebuildPending later turns the marks, or all the roots, into ForceRebuildLayoutImmediate runs.
 * Each run gathers inputs children first and applies controllers parents first, for the horizontal
 * axis and then the vertical. The marks, the rebuild depth and the last seen lifecycle version
 * live in one static PendingLayout, with a flag on each marked rectangle to keep out duplicates.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace engine {

namespace {

bool IsLive(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return c.IsAlive() && (!b || b->Enabled());
}

// Negative answers are skipped before priority is looked at, so an element with no opinion hides
// nobody: priority 1 answering -1 and priority 0 answering 50 give 50. Equal priorities give the
// larger value, and the fallback stands when nobody answers.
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
    // A copy, so that a callback which adds or removes children does not disturb this loop. An
    // inactive object has already ended the walk for its whole branch.
    auto children = go.Children();
    for (const auto& child : children) {
        Walk(*child, postOrder, fn);
    }
    if (postOrder) {
        fn(go);
    }
}

template <class F> void ForEachLive(GameObject& go, F&& fn) {
    // Also a copy, for callbacks that change the component list; liveness is tested just before
    // each call, so a component disabled by an earlier one is passed over.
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
            // Pass 0 takes the self controllers and pass 1 the rest, so each controller runs once
            // per axis.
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

// One live ignorer is enough to leave the object out. A true result also guarantees a
// RectTransform, which LayoutGroup relies on for its static cast.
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

namespace {

struct PendingLayout {
    std::vector<std::weak_ptr<Component>> marked;
    std::vector<sys::Ref<RectTransform>> work;
    std::uint64_t stateSeen = 0;
    // Starts true, so the first RebuildPending lays out whole roots without needing any marks.
    bool all = true;
    int rebuilding = 0;
    std::uint64_t rebuilds = 0;
};

PendingLayout& Pending() {
    static PendingLayout pending;
    return pending;
}

// A group arranges its children: a change below it can move or resize their siblings.
bool ArrangesChildren(const GameObject& go) {
    for (const auto& c : go.Components()) {
        auto* ctl = dynamic_cast<ILayoutController*>(c.get());
        if (ctl && !dynamic_cast<ILayoutSelfController*>(c.get()) && IsLive(*c)) {
            return true;
        }
    }
    return false;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const RectTransform& rect) {
    auto& pending = Pending();
    // Controllers move and resize rectangles during a rebuild, and marks from that are dropped
    // here, or a layout could keep scheduling itself. With everything already due, a single mark
    // adds nothing.
    if (pending.rebuilding > 0 || pending.all) {
        return;
    }
    const RectTransform* root = &rect;
    // The climb stops at the first parent that arranges nothing. With group A holding group B
    // holding `rect`, A is marked; if B is a plain object, only `rect` is, even though A is a
    // group.
    for (GameObject* p = rect.Owner() ? rect.Owner()->ParentObject() : nullptr; p && ArrangesChildren(*p);
         p = p->ParentObject()) {
        if (auto* rt = dynamic_cast<const RectTransform*>(p->GetTransform().get())) {
            root = rt;
        }
    }
    if (root->layoutMarked_) {
        return;
    }
    root->layoutMarked_ = true;
    // Held weakly, so a mark does not keep a destroyed rectangle alive until the next update.
    pending.marked.push_back(const_cast<RectTransform*>(root)->weak_from_this());
}

void LayoutRebuilder::MarkLayoutForRebuild(const Component& component) {
    if (GameObject* go = component.Owner()) {
        if (auto* rt = dynamic_cast<const RectTransform*>(go->GetTransform().get())) {
            MarkLayoutForRebuild(*rt);
        }
    }
}

void LayoutRebuilder::MarkAllForRebuild() {
    Pending().all = true;
}

bool LayoutRebuilder::HasPendingWork() {
    const auto& pending = Pending();
    return pending.all || !pending.marked.empty() || pending.stateSeen != Lifecycle::StateVersion();
}

std::uint64_t LayoutRebuilder::RebuildCount() {
    return Pending().rebuilds;
}

void LayoutRebuilder::RebuildPending(const std::vector<sys::Ref<RectTransform>>& roots) {
    auto& pending = Pending();
    if (pending.rebuilding > 0) {
        return;
    }
    auto& work = pending.work;
    work.clear();
    for (const auto& weak : pending.marked) {
        if (auto c = weak.lock()) {
            // The strong references keep these rectangles alive while layout callbacks run. The
            // static cast holds because only RectTransforms are put into `marked`.
            work.push_back(std::static_pointer_cast<RectTransform>(std::move(c)));
        }
    }
    pending.marked.clear();
    if (pending.all || pending.stateSeen != Lifecycle::StateVersion()) {
        pending.all = false;
        // The flags must go down with the list, or later marks on these rectangles would be taken
        // for duplicates and ignored.
        for (const auto& rt : work) {
            rt->layoutMarked_ = false;
        }
        work.clear();
        for (const auto& root : roots) {
            ForceRebuildLayoutImmediate(root);
        }
        // The state the layout ran over; a change its own callbacks made shows at the next update.
        pending.stateSeen = Lifecycle::StateVersion();
        return;
    }
    for (const auto& rt : work) {
        // A branch inside another marked one is laid out with it.
        bool covered = false;
        for (GameObject* p = rt->Owner() ? rt->Owner()->ParentObject() : nullptr; p && !covered;
             p = p->ParentObject()) {
            auto* above = dynamic_cast<const RectTransform*>(p->GetTransform().get());
            covered = above && above->layoutMarked_;
        }
        if (!covered && rt->Owner() && rt->Owner()->ActiveInHierarchy()) {
            ForceRebuildLayoutImmediate(rt);
        }
    }
    // Cleared only after the whole loop, since the covered test above reads the flags of
    // rectangles that may already have been laid out.
    for (const auto& rt : work) {
        rt->layoutMarked_ = false;
    }
    work.clear();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const sys::Ref<RectTransform>& root) {
    if (!root || !root->Owner()) {
        return;
    }
    auto& pending = Pending();
    ++pending.rebuilds;
    ++pending.rebuilding;
    // Lowers the depth on any way out, exceptions included; a depth left above zero would block
    // marking and RebuildPending for good.
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{pending.rebuilding};
    GameObject& go = *root->Owner();
    // The horizontal axis is finished, controllers included, before vertical inputs are gathered,
    // because a height may depend on the final width, as the row count of a flexible grid does.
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
