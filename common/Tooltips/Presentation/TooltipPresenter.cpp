/*
 * Places a tooltip by carrying its anchor's position into the parent's local space, adding the
 * tooltip's offset and clamping the result. A new model sets the text once and starts a per-frame
 * update that repeats only the placement. When something the placement needs is absent, the update
 * returns early and the last position stays.
 */
#include "Tooltips/Presentation/TooltipPresenter.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "rx/FrameStreams.h"
#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::Tooltips::Presentation {

namespace {

// Below the lower bound gives the lower bound, else above the upper gives the upper, so a
// tooltip wider than its free space is pinned to a bound rather than left undefined.
float ClampToBounds(float value, float lower, float upper) {
    if (value < lower) {
        return lower;
    }
    return value > upper ? upper : value;
}

} // namespace

void TooltipPresenter::OnModelChanged(const sys::Ref<Tooltip>& model) {
    if (textView) {
        textView->Set(model->Text());
    }
    ModelSubscriptions().Add(rx::EveryUpdate()->Subscribe(
        sys::Weakly(*this, [](TooltipPresenter& self, const std::int64_t&) { self.UpdateView(); })));
    // Placed now too, so the first frame does not show it where its last tooltip was.
    UpdateView();
}

void TooltipPresenter::UpdateView() {
    auto model = Model()->Value();
    if (!model || !model->GetSceneAnchor()) {
        return;
    }
    auto camera = activeCamera ? activeCamera->Value() : nullptr;
    // A missing or destroyed camera passes this test and is caught further down, without an error.
    if (engine::Alive(camera) && !camera->Orthographic()) {
        if (!perspectiveReported_) {
            perspectiveReported_ = true;
            sys::Log::Error(NonOrthographicCameraError);
        }
        return;
    }
    // Resets the report once the camera is orthographic or gone, so a later perspective camera is
    // logged again.
    perspectiveReported_ = false;
    auto anchor = model->GetSceneAnchor()->Value();
    if (!engine::Alive(anchor) || !engine::Alive(camera)) {
        return;
    }
    auto own = std::dynamic_pointer_cast<engine::RectTransform>(GetTransform());
    auto parent = own ? std::dynamic_pointer_cast<engine::RectTransform>(own->Parent()) : nullptr;
    if (!own || !parent) {
        return;
    }

    const engine::Vector3 anchorPosition = anchor->Position();
    const float planeDistance = canvas ? canvas->PlaneDistance() : 0.0f;
    // Takes only x and y from the anchor; the depth comes from the camera and the canvas plane, so
    // the anchor's own z has no effect.
    const engine::Vector3 point{anchorPosition.x, anchorPosition.y,
                                camera->GetTransform()->Position().z + planeDistance};
    const engine::Vector3 local = parent->InverseTransformPoint(point);

    engine::Vector2 correction{0.0f, 0.0f};
    if (auto anchorRect = std::dynamic_pointer_cast<engine::RectTransform>(anchor)) {
        // Measures from the pivot back to the rectangle's centre: a pivot x of 1 on a width of 200
        // gives 100, and a centred pivot gives 0. An anchor that is not a rectangle keeps the zero
        // correction.
        correction = {(anchorRect->Pivot().x - 0.5f) * anchorRect->Width(),
                      (anchorRect->Pivot().y - 0.5f) * anchorRect->Height()};
    }
    const engine::Vector2 offset = model->OffsetFromAnchor();
    const float x = offset.x + local.x - correction.x;
    const float y = offset.y + local.y - correction.y;
    // Half the room left over: a parent 800 wide and a tooltip 200 wide give 300, so an x of 350
    // becomes 300. With widths of 100 and 140 it is -20, the bounds swap over, and an x of 0
    // becomes 20.
    const float freeX = parent->Width() / 2.0f - own->Width() / 2.0f;
    const float freeY = parent->Height() / 2.0f - own->Height() / 2.0f;
    own->SetLocalPosition({ClampToBounds(x, -freeX, freeX), ClampToBounds(y, -freeY, freeY), 0.0f});
}

} // namespace Kavo::Tooltips::Presentation
