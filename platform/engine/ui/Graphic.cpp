/*
 * Finds the canvas a graphic belongs to, and answers hit tests from its rectangle alone; without a
 * rect transform, nothing is hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

sys::Ref<RectTransform> Graphic::GetRectTransform() const {
    return AsRectTransform(GetTransform());
}

sys::Ref<Canvas> Graphic::GetCanvas() const {
    // The walk starts at the graphic's own object; a disabled canvas is passed over, so one
    // further up can be found.
    for (GameObject* go = Owner(); go; go = go->ParentObject()) {
        for (const auto& c : go->Components()) {
            if ((c->KindBits() & ComponentKinds::Canvas) && static_cast<const Canvas&>(*c).Enabled()) {
                return std::static_pointer_cast<Canvas>(c);
            }
        }
    }
    return nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    auto rt = GetRectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, camera);
}

} // namespace engine
