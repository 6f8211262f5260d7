/*
 * Shows the active pointers with a fixed set of views and keeps each view beside its anchor.
 * Enabling subscribes to the controller's dictionary and replays the entries already there; an
 * added pointer takes a view from the pool and listens to its anchor, whose values start or stop a
 * per-frame step that calls Place. Removal and disabling return views to the pool, and the input
 * blocker is worked out again after anchor changes and removals.
 */
#include "Onboarding/OnboardingPointerPresenter.h"

#include "Onboarding/OnboardingTapPassThrough.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "rx/FrameStreams.h"
#include "system/Log.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Onboarding {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

// Takes the limit's magnitude because std::clamp needs its low bound not to exceed the high one,
// and a view larger than its parent gives a negative limit: a parent of 100 and a view of 140 give
// -20, hence a range of -20 to 20.
float Clamp(float value, float limit) {
    return std::clamp(value, -std::fabs(limit), std::fabs(limit));
}

} // namespace

void OnboardingPointerPresenter::Awake() {
    // Fills the pool that OnEnable draws from. Views are taken from the back, so the last one
    // listed is used first.
    for (const auto& view : pointers) {
        if (view) {
            pointerViewPool_.push_back(view);
            view->GetGameObject()->SetActive(false);
        }
    }
    if (inputBlocker) {
        inputBlocker->SetRaycastTarget(false);
    }
}

void OnboardingPointerPresenter::OnEnable() {
    model_ = controller ? controller->Value() : nullptr;
    if (!model_) {
        return;
    }
    auto active = model_->ActivePointers();
    // These callbacks capture this directly, which holds because OnDisable and OnDestroy both
    // clear the subscriptions.
    subscriptions_.Add(active->ObserveAdd()->Subscribe(
        [this](const auto& added) { OnPointerAdded(added.Key, added.Value); }));
    subscriptions_.Add(
        active->ObserveRemove()->Subscribe([this](const auto& removed) { OnPointerRemoved(removed.Key); }));
    // ObserveAdd reports later additions, so pointers added before this component was enabled are
    // shown here.
    for (const auto& [anchor, pointer] : active->Entries()) {
        OnPointerAdded(anchor, pointer);
    }
}

void OnboardingPointerPresenter::OnDisable() {
    subscriptions_.Clear();
    for (const auto& anchor : pointerViews_.keys()) {
        OnPointerRemoved(anchor);
    }
    model_ = nullptr;
}

void OnboardingPointerPresenter::OnDestroy() {
    subscriptions_.Clear();
}

void OnboardingPointerPresenter::OnPointerAdded(const ReactiveTransform& anchor,
                                                const sys::Ref<OnboardingPointer>& pointer) {
    if (pointerViewPool_.empty()) {
        // Shown as highlights are: a flow that asks for too many pointers shows fewer.
        sys::Log::Warning(NoFreeViewWarning);
        return;
    }
    Shown shown{pointer, pointerViewPool_.back(), sys::MakeRef<rx::CompositeDisposable>(),
                sys::MakeRef<rx::SerialDisposable>()};
    pointerViewPool_.pop_back();
    // Disposing the pointer's subscriptions thereby ends its per-frame step as well.
    shown.subscriptions->Add(shown.follow);
    // Kept aside because shown is moved away on the next line. The entry must be in the map before
    // the anchor is subscribed to, as a reactive property gives its current value at once and
    // OnAnchorChanged looks the entry up.
    auto subscriptions = shown.subscriptions;
    pointerViews_.insert(anchor, std::move(shown));
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>> weakAnchor = anchor;
    subscriptions->Add(anchor->Subscribe([weak, weakAnchor](const sys::Ref<engine::Transform>& value) {
        auto self = std::static_pointer_cast<OnboardingPointerPresenter>(weak.lock());
        auto key = weakAnchor.lock();
        if (self && key) {
            self->OnAnchorChanged(key, value);
        }
    }));
}

void OnboardingPointerPresenter::OnAnchorChanged(const ReactiveTransform& anchor,
                                                 const sys::Ref<engine::Transform>& value) {
    auto* shown = pointerViews_.find(anchor);
    if (!shown) {
        return;
    }
    // A null or destroyed transform hides the view but leaves it reserved, so it comes back when
    // the anchor gets a live transform.
    const bool present = engine::Alive(value);
    shown->view->GetGameObject()->SetActive(present);
    if (present) {
        Follow(anchor);
    } else {
        shown->follow->SetDisposable(nullptr);
    }
    UpdateInputBlocker();
}

// Needs an entry for the anchor, which OnAnchorChanged has just checked.
void OnboardingPointerPresenter::Follow(const ReactiveTransform& anchor) {
    auto* shown = pointerViews_.find(anchor);
    auto follow = shown->follow;
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>> weakAnchor = anchor;
    auto step = [weak, weakAnchor] {
        auto self = std::static_pointer_cast<OnboardingPointerPresenter>(weak.lock());
        auto key = weakAnchor.lock();
        // Looked up afresh at each step, so one that runs after the removal finds nothing and
        // returns.
        auto* current = self && key ? self->pointerViews_.find(key) : nullptr;
        if (!current) {
            return;
        }
        auto view = current->view;
        if (!view->GetGameObject()->ActiveSelf() || !engine::Alive(key->Value()) ||
            !self->Place(*view, *current->pointer)) {
            // Following ends here until the next live anchor value calls Follow again.
            current->follow->SetDisposable(nullptr);
            return;
        }
        if (!current->pointer->Text().empty() && view->Text) {
            view->Text->Set(current->pointer->Text());
        }
    };
    // Replaces the earlier subscription, so a second anchor value does not leave two steps
    // running. It is set before the direct call because step may clear follow, and that stop would
    // be lost the other way round. The direct call places the view without waiting a frame.
    follow->SetDisposable(rx::EveryUpdate()->Subscribe([step](const std::int64_t&) { step(); }));
    step();
}

bool OnboardingPointerPresenter::Place(OnboardingPointerView& view, const OnboardingPointer& pointer) {
    auto camera = activeCamera ? activeCamera->Value() : nullptr;
    if (engine::Alive(camera) && !camera->Orthographic()) {
        if (!perspectiveReported_[&view]) {
            perspectiveReported_[&view] = true;
            sys::Log::Error(NonOrthographicCameraError);
        }
        return false;
    }
    auto anchor = pointer.SceneAnchor() ? pointer.SceneAnchor()->Value() : nullptr;
    auto own = view.Transform;
    auto parent = own ? std::dynamic_pointer_cast<engine::RectTransform>(own->Parent()) : nullptr;
    if (!engine::Alive(anchor) || !engine::Alive(camera) || !parent) {
        // Not a failure: returning true keeps the step running, so placement begins once the
        // camera and parent exist.
        return true;
    }
    const float radians = pointer.AngleFromAnchor() * DegreesToRadians;
    // Unit direction from the anchor to the view: 0 degrees gives (1, 0) and 90 gives (0, 1).
    const engine::Vector2 d{std::cos(radians), std::sin(radians)};
    engine::Vector2 h{0.0f, 0.0f};
    engine::Vector2 c{0.0f, 0.0f};
    if (auto rect = std::dynamic_pointer_cast<engine::RectTransform>(anchor)) {
        h = {rect->Width() / 2.0f, rect->Height() / 2.0f};
        // Offset of the pivot from the rectangle's centre, subtracted below to start from the
        // centre: pivot x 0 on a width of 100 gives -50. An anchor without a rectangle keeps zeros
        // and counts as a point.
        c = {(rect->Pivot().x - 0.5f) * rect->Width(), (rect->Pivot().y - 0.5f) * rect->Height()};
    }
    const engine::Vector3 world = anchor->Position();
    const float planeDistance = canvas ? canvas->PlaneDistance() : 0.0f;
    // The anchor's own depth is replaced by that of the canvas plane before converting to the
    // parent's space.
    const engine::Vector3 p = parent->InverseTransformPoint(
        {world.x, world.y, camera->GetTransform()->Position().z + planeDistance});
    const engine::Vector2 s{own->Width(), own->Height()};
    const engine::Vector2 offset = pointer.OffsetFromAnchor();
    // Half the anchor plus half the view along the direction puts them edge to edge. At angle 0,
    // an anchor 100 wide centred on 0 and a view 60 wide give x = 50 + 30 = 80, before the offset.
    const engine::Vector2 t{offset.x + h.x * d.x + d.x * s.x / 2.0f + p.x - c.x,
                            offset.y + h.y * d.y + d.y * s.y / 2.0f + p.y - c.y};
    // Keeps a centred view wholly inside a centred parent: widths of 400 and 60 allow x from -170
    // to 170.
    const engine::Vector2 l{parent->Width() / 2.0f - s.x / 2.0f, parent->Height() / 2.0f - s.y / 2.0f};
    const engine::Vector2 clamped{Clamp(t.x, l.x), Clamp(t.y, l.y)};
    own->SetLocalPosition({clamped.x, clamped.y, 0.0f});
    if (view.PointerTransform) {
        view.PointerTransform->SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, pointer.AngleFromAnchor()));
        // Puts the arrow on the view's side facing the anchor and adds back what clamping took
        // away. With a view 60 wide at angle 0, x wanted at 190 and clamped to 170, the arrow sits
        // at 20 - 30 = -10 instead of -30.
        view.PointerTransform->SetLocalPosition(
            {t.x - clamped.x - d.x * s.x / 2.0f, t.y - clamped.y - d.y * s.y / 2.0f, 0.0f});
    }
    return true;
}

void OnboardingPointerPresenter::OnPointerRemoved(const ReactiveTransform& anchor) {
    auto* shown = pointerViews_.find(anchor);
    if (!shown) {
        // Never shown: no view was free when it came.
        return;
    }
    // Copied out because erase destroys the entry. The subscriptions end before the view is
    // pooled, so the old step cannot move it for its next pointer.
    auto view = shown->view;
    shown->subscriptions->Dispose();
    pointerViews_.erase(anchor);
    pointerViewPool_.push_back(view);
    view->GetGameObject()->SetActive(false);
    UpdateInputBlocker();
}

void OnboardingPointerPresenter::UpdateInputBlocker() {
    if (!inputBlocker) {
        return;
    }
    bool block = false;
    for (const auto& [anchor, shown] : pointerViews_) {
        // A hidden view does not block, so a pointer whose anchor is absent leaves input free.
        block = block || (shown.view->GetGameObject()->ActiveSelf() && shown.pointer->BlockOtherInput());
    }
    inputBlocker->SetRaycastTarget(block);
}

void OnboardingPointerPresenter::OnPointerClick(engine::PointerEventData& eventData) {
    if (!model_) {
        return;
    }
    // Walks the controller's entries, not the views, so a pointer that got no view is tried too.
    for (const auto& [anchor, pointer] : model_->ActivePointers()->Entries()) {
        if (PassTapThrough(anchor, eventData)) {
            return;
        }
    }
}

} // namespace Kavo::Onboarding
