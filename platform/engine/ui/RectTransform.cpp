/*
 * Derives rectangles from anchors, size delta and pivot against the parent's rectangle. Only the
 * local position is stored; the anchored position is computed from it whenever it is read.
 * Changing a rectangle would therefore shift the anchored positions of this element and those
 * below it, so the setters of anchors, pivot and size go through ChangeRect, which records these
 * positions and puts them back. Setters that also move the element call PlaceAt afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// The point in the parent's space that the anchored position is measured from: the pivot's share
// of the way between the anchors. With a parent spanning -100 to 100, anchors 0 and 1 and pivot
// 0.25, it is -100 + 0.25 * 200 = -50.
Vector2 RectTransform::AnchorReference(Vector2 pivot) const {
    Rect parent = ParentRect();
    Vector2 a = settings_.anchorMin + Vector2::Scale(settings_.anchorMax - settings_.anchorMin, pivot);
    return parent.Min() + Vector2::Scale(a, parent.Size());
}

sys::Ref<RectTransform> RectTransform::ParentRectTransform() const {
    return AsRectTransform(Parent());
}

Rect RectTransform::ParentRect() const {
    auto parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

// Nothing is cached: each call recurses up to the first ancestor whose parent is not a
// RectTransform, so its cost grows with depth.
Rect RectTransform::GetRect() const {
    // Up the chain by plain pointers: this runs for every element of every frame.
    const GameObject* go = Owner();
    const RectTransform* parent =
        go && go->ParentObject() ? AsRectTransform(go->ParentObject()->GetTransform().get()) : nullptr;
    return RectIn(parent ? parent->GetRect().Size() : Vector2{});
}

Rect RectTransform::RectIn(Vector2 parentSize) const {
    // The size delta adds to the span between the anchors: a parent 200 wide, anchors 0 and 1 and
    // a delta of -20 give 180. With pivot 0.5 the rectangle then starts at -90, since the pivot is
    // its origin.
    Vector2 size =
        Vector2::Scale(parentSize, settings_.anchorMax - settings_.anchorMin) + settings_.sizeDelta;
    return {-settings_.pivot.x * size.x, -settings_.pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 p = LocalPosition();
    return Vector2{p.x, p.y} - AnchorReference(settings_.pivot);
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, LocalPosition().z};
}

void RectTransform::PlaceAt(Vector2 anchored) {
    Vector2 ref = AnchorReference(settings_.pivot);
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PlaceAt(v);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector2 ref = AnchorReference(settings_.pivot);
    SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
}

// Stops at a child without a RectTransform, because rectangles below it do not depend on this one.
void RectTransform::SaveSubtree(std::vector<Saved>& out) const {
    GameObject* go = Owner();
    if (!go) {
        return;
    }
    for (const auto& child : go->Children()) {
        if (auto* rt = AsRectTransform(child->GetTransform().get())) {
            out.push_back({rt, rt->AnchoredPosition()});
            rt->SaveSubtree(out);
        }
    }
}

// The old anchored positions must be read before the change runs, as they are computed from the
// very fields it overwrites.
template <class F> void RectTransform::ChangeRect(F&& change) {
    Vector2 anchored = AnchoredPosition();
    Rect before = GetRect();
    std::vector<Saved> saved;
    SaveSubtree(saved);
    const Vector2 was[4] = {settings_.anchorMin, settings_.anchorMax, settings_.sizeDelta, settings_.pivot};
    change();
    // Writing back identical values requests no layout rebuild here.
    if (!was[0].ExactlyEquals(settings_.anchorMin) || !was[1].ExactlyEquals(settings_.anchorMax) ||
        !was[2].ExactlyEquals(settings_.sizeDelta) || !was[3].ExactlyEquals(settings_.pivot)) {
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    // New anchors or a new pivot move the reference point, so the local position is recomputed to
    // keep the anchored position.
    PlaceAt(anchored);
    // Descendants depend on this element only through its rectangle; if that is unchanged, their
    // local positions still hold.
    if (GetRect() == before) {
        return;
    }
    for (const auto& s : saved) {
        s.rect->PlaceAt(s.anchored);
    }
}

void RectTransform::SetSettings(const RectTransformSettings& settings) {
    ChangeRect([&] { settings_ = settings; });
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeRect([&] { settings_.anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeRect([&] { settings_.anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeRect([&] {
        settings_.anchorMin = min;
        settings_.anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    ChangeRect([&] { settings_.pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeRect([&] { settings_.sizeDelta = v; });
}

// With anchored position 10, size delta 100 and pivot 0.5, the lower offset is 10 - 50 = -40 and
// the upper one 60.
Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(settings_.sizeDelta, settings_.pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(settings_.sizeDelta, Vector2::one() - settings_.pivot);
}

// Moves the lower corner and keeps the upper one. Continuing from offsets -40 and 60, setting -20
// gives a shift of 20, a size delta of 80 and an anchored position of 20, so the upper offset
// stays 20 + 40 = 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, Vector2::one() - settings_.pivot);
    ChangeRect([&] { settings_.sizeDelta = settings_.sizeDelta - offset; });
    // Must follow ChangeRect, which has just restored the old anchored position.
    PlaceAt(anchored);
}

// The mirror case: the size grows with the shift, and the position moves by the pivot's share of
// it, which holds the lower corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, settings_.pivot);
    ChangeRect([&] { settings_.sizeDelta = settings_.sizeDelta + offset; });
    PlaceAt(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().Size();
    Vector2 d = settings_.sizeDelta;
    // The part of the size the anchors already supply. For size 150 in a parent 200 wide with
    // anchors 0 and 0.5, the span is 100 and the delta becomes 50.
    float span = i == 0 ? (settings_.anchorMax.x - settings_.anchorMin.x) * parentSize.x
                        : (settings_.anchorMax.y - settings_.anchorMin.y) * parentSize.y;
    (i == 0 ? d.x : d.y) = size - span;
    SetSizeDelta(d);
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 parentSize = ParentRect().Size();
    SetSizeDelta(size - Vector2::Scale(settings_.anchorMax - settings_.anchorMin, parentSize));
}

// Collapses both anchors of one axis onto the chosen edge, so the size delta there is the full
// size; the other axis keeps its values.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    Vector2 min = settings_.anchorMin, max = settings_.anchorMax, d = settings_.sizeDelta;
    Vector2 anchored = AnchoredPosition();
    (axis == 0 ? min.x : min.y) = anchorValue;
    (axis == 0 ? max.x : max.y) = anchorValue;
    (axis == 0 ? d.x : d.y) = size;
    float p = axis == 0 ? settings_.pivot.x : settings_.pivot.y;
    // The inset runs inward from the edge, hence negative at the top and right. Inset 10, size 100
    // and pivot 0.5 give 60 from the left edge or -60 from the right.
    float pos = end ? -inset - size * (1.0f - p) : inset + size * p;
    (axis == 0 ? anchored.x : anchored.y) = pos;
    ChangeRect([&] {
        settings_.anchorMin = min;
        settings_.anchorMax = max;
        settings_.sizeDelta = d;
    });
    PlaceAt(anchored);
}

// Corners run lower left, upper left, upper right, lower right; GetWorldCorners keeps this order.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f},
            Vector3{r.XMax(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) {
        c = TransformPoint(c);
    }
    return corners;
}

void RectTransform::ForceUpdateRectTransforms() {
    Canvas::ForceUpdateCanvases();
}

sys::Ref<RectTransform> EnsureRectTransform(GameObject& object) {
    if (auto rt = std::dynamic_pointer_cast<RectTransform>(object.GetTransform())) {
        return rt;
    }
    auto rt = sys::MakeRef<RectTransform>();
    object.AttachComponent(rt);
    return rt;
}

// A zero anchored position puts the pivot on the anchor reference, which need not be the parent's
// origin.
sys::Ref<GameObject> CreateUIObject(std::string name, const sys::Ref<Transform>& parent) {
    auto go = GameObject::Create(std::move(name), parent);
    EnsureRectTransform(*go)->SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

} // namespace engine
