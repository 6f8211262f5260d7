#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

Vector2 RectTransform::AnchorReference(Vector2 pivot) const {
    Rect parent = ParentRect();
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot);
    return parent.Min() + Vector2::Scale(a, parent.Size());
}

sys::Ref<RectTransform> RectTransform::ParentRectTransform() const {
    return AsRectTransform(Parent());
}

Rect RectTransform::ParentRect() const {
    auto parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Vector2::Scale(ParentRect().Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 p = LocalPosition();
    return Vector2{p.x, p.y} - AnchorReference(pivot_);
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, LocalPosition().z};
}

void RectTransform::PlaceAt(Vector2 anchored) {
    Vector2 ref = AnchorReference(pivot_);
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PlaceAt(v);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector2 ref = AnchorReference(pivot_);
    SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
}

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

template <class F> void RectTransform::ChangeRect(F&& change) {
    Vector2 anchored = AnchoredPosition();
    Rect before = GetRect();
    std::vector<Saved> saved;
    SaveSubtree(saved);
    const Vector2 was[4] = {anchorMin_, anchorMax_, sizeDelta_, pivot_};
    change();
    if (!was[0].ExactlyEquals(anchorMin_) || !was[1].ExactlyEquals(anchorMax_) ||
        !was[2].ExactlyEquals(sizeDelta_) || !was[3].ExactlyEquals(pivot_)) {
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    PlaceAt(anchored);
    if (GetRect() == before) {
        return;
    }
    for (const auto& s : saved) {
        s.rect->PlaceAt(s.anchored);
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
    ChangeRect([&] { sizeDelta_ = sizeDelta_ - offset; });
    PlaceAt(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, pivot_);
    ChangeRect([&] { sizeDelta_ = sizeDelta_ + offset; });
    PlaceAt(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().Size();
    Vector2 d = sizeDelta_;
    float span =
        i == 0 ? (anchorMax_.x - anchorMin_.x) * parentSize.x : (anchorMax_.y - anchorMin_.y) * parentSize.y;
    (i == 0 ? d.x : d.y) = size - span;
    SetSizeDelta(d);
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 parentSize = ParentRect().Size();
    SetSizeDelta(size - Vector2::Scale(anchorMax_ - anchorMin_, parentSize));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, d = sizeDelta_;
    Vector2 anchored = AnchoredPosition();
    (axis == 0 ? min.x : min.y) = anchorValue;
    (axis == 0 ? max.x : max.y) = anchorValue;
    (axis == 0 ? d.x : d.y) = size;
    float p = axis == 0 ? pivot_.x : pivot_.y;
    float pos = end ? -inset - size * (1.0f - p) : inset + size * p;
    (axis == 0 ? anchored.x : anchored.y) = pos;
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        sizeDelta_ = d;
    });
    PlaceAt(anchored);
}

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

sys::Ref<GameObject> CreateUIObject(std::string name, const sys::Ref<Transform>& parent) {
    auto go = GameObject::Create(std::move(name), parent);
    EnsureRectTransform(*go)->SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

} // namespace engine
