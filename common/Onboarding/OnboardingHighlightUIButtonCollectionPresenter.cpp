/*
 * Puts a pooled entry over each control the controller wants highlighted. Additions and removals
 * arrive from the model's observable map: an addition moves an entry from the pool into
 * activeHighlights_, and the matching removal puts it back. In between, the anchor's value decides
 * whether the entry is visible, and a per-frame subscription copies the target's position and size
 * onto it. The blocker and background are worked out again from the whole active map after each
 * such change.
 */
#include "Onboarding/OnboardingHighlightUIButtonCollectionPresenter.h"

#include "Onboarding/OnboardingTapPassThrough.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "rx/FrameStreams.h"
#include "system/Log.h"

namespace Kavo::Onboarding {

void OnboardingHighlightUIButtonCollectionPresenter::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    for (const auto& handler : {inputBlocker, background}) {
        if (handler) {
            handler->SetActive(false, true, nullptr);
        }
    }
    // Empty slots are skipped, so the pool holds just the entries that are set. They are later
    // taken from the back, the last one first.
    for (const auto& entry : buttonHighlights) {
        if (entry) {
            entry->GetGameObject()->SetActive(false);
            buttonHighlightPool_.push_back(entry);
        }
    }
}

void OnboardingHighlightUIButtonCollectionPresenter::OnModelChanged(
    const sys::Ref<IOnboardingHighlightUIButtonController>& model) {
    auto active = model->ActiveHighlights();
    ModelSubscriptions().Add(active->ObserveAdd()->Subscribe(
        [this](const auto& added) { OnHighlightAdded(added.Key, added.Value); }));
    ModelSubscriptions().Add(
        active->ObserveRemove()->Subscribe([this](const auto& removed) { OnHighlightRemoved(removed.Key); }));
    // ObserveAdd reports only additions made after subscribing, so highlights that are already
    // active are taken over here.
    for (const auto& [anchor, highlight] : active->Entries()) {
        OnHighlightAdded(anchor, highlight);
    }
}

void OnboardingHighlightUIButtonCollectionPresenter::OnModelChangedToNull() {
    // OnHighlightRemoved erases from activeHighlights_, so the loop goes over the keys and not
    // over the map itself.
    for (const auto& anchor : activeHighlights_.keys()) {
        OnHighlightRemoved(anchor);
    }
}

void OnboardingHighlightUIButtonCollectionPresenter::OnHighlightAdded(
    const ReactiveTransform& anchor, const sys::Ref<OnboardingHighlightUIButton>& highlight) {
    // A highlight that finds the pool empty is not queued. With two entries, a third highlight is
    // logged and stays unshown even after one of the others is removed.
    if (buttonHighlightPool_.empty()) {
        sys::Log::Warning(NoFreeEntryWarning);
        return;
    }
    Shown shown{highlight, buttonHighlightPool_.back(), sys::MakeRef<rx::CompositeDisposable>(),
                sys::MakeRef<rx::SerialDisposable>()};
    buttonHighlightPool_.pop_back();
    shown.entry->GetGameObject()->SetActive(true);
    shown.entry->Model()->Set(highlight->Config());
    shown.subscriptions->Add(shown.follow);
    // `shown` is moved into the map on the next line, so the subscriptions need a reference of
    // their own here.
    auto subscriptions = shown.subscriptions;
    // Must come before the subscription below: the anchor delivers its current value at once, and
    // OnAnchorChanged ignores an anchor it cannot find in the map.
    activeHighlights_.insert(anchor, std::move(shown));
    // Both references are weak because the anchor may outlive this presenter, and a callback
    // stored in the anchor that also owned it would keep it alive in a cycle.
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>> weakAnchor = anchor;
    subscriptions->Add(anchor->Subscribe([weak, weakAnchor](const sys::Ref<engine::Transform>& value) {
        auto self = std::static_pointer_cast<OnboardingHighlightUIButtonCollectionPresenter>(weak.lock());
        auto key = weakAnchor.lock();
        if (self && key) {
            self->OnAnchorChanged(key, value);
        }
    }));
    UpdateBlockerAndBackground();
}

void OnboardingHighlightUIButtonCollectionPresenter::OnAnchorChanged(
    const ReactiveTransform& anchor, const sys::Ref<engine::Transform>& value) {
    auto* shown = activeHighlights_.find(anchor);
    if (!shown) {
        return;
    }
    // An anchor without a live transform only hides the entry. It stays reserved for this
    // highlight, so the highlight comes back when a transform appears.
    if (!engine::Alive(value)) {
        shown->follow->SetDisposable(nullptr);
        shown->entry->Model()->Set(nullptr);
        shown->entry->GetGameObject()->SetActive(false);
    } else {
        shown->entry->GetGameObject()->SetActive(true);
        shown->entry->Model()->Set(shown->highlight->Config());
        Follow(anchor);
    }
    UpdateBlockerAndBackground();
}

// The anchor must already be in activeHighlights_, as the lookup result is used unchecked;
// OnAnchorChanged has just found it there.
void OnboardingHighlightUIButtonCollectionPresenter::Follow(const ReactiveTransform& anchor) {
    auto* shown = activeHighlights_.find(anchor);
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>> weakAnchor = anchor;
    auto step = [weak, weakAnchor] {
        auto self = std::static_pointer_cast<OnboardingHighlightUIButtonCollectionPresenter>(weak.lock());
        auto key = weakAnchor.lock();
        // Looked up afresh on each run: the highlight may have been removed, or its record moved
        // within the map, since the last frame.
        auto* current = self && key ? self->activeHighlights_.find(key) : nullptr;
        if (!current) {
            return;
        }
        auto target = key->Value();
        auto entryObject = current->entry->GetGameObject();
        if (!entryObject->ActiveSelf() || !engine::Alive(target)) {
            current->follow->SetDisposable(nullptr);
            return;
        }
        auto rect = std::dynamic_pointer_cast<engine::RectTransform>(target);
        auto own = std::dynamic_pointer_cast<engine::RectTransform>(current->entry->GetTransform());
        auto parent = own ? own->Parent() : nullptr;
        if (rect && own && parent) {
            // The target and the entry can have different parents, so the target's position is
            // converted into the space of the entry's own parent.
            own->SetLocalPosition(parent->InverseTransformPoint(rect->Position()));
            own->SetSizeDelta(rect->Size());
        }
    };
    // Setting the serial disposable also disposes its previous subscription, so a replaced
    // transform does not leave two followers on one entry.
    shown->follow->SetDisposable(rx::EveryUpdate()->Subscribe([step](const std::int64_t&) { step(); }));
    // Places the entry right away instead of leaving it at its old position until the next update.
    step();
}

void OnboardingHighlightUIButtonCollectionPresenter::OnHighlightRemoved(const ReactiveTransform& anchor) {
    auto* shown = activeHighlights_.find(anchor);
    if (!shown) {
        // Never shown (no entry was free): there is nothing to take down, and the controller has
        // already removed it.
        return;
    }
    // Copied out because erasing the record destroys the reference it holds.
    auto entry = shown->entry;
    // `follow` was added to these subscriptions, so this ends the per-frame update along with the
    // anchor subscription.
    shown->subscriptions->Dispose();
    activeHighlights_.erase(anchor);
    entry->Model()->Set(nullptr);
    entry->GetGameObject()->SetActive(false);
    buttonHighlightPool_.push_back(entry);
    UpdateBlockerAndBackground();
}

// Each flag is joined over all active highlights, then cleared if no entry is visible. For a
// single blocking highlight whose anchor has lost its transform, `block` is first true, but
// `anyShown` is false and the blocker goes off.
void OnboardingHighlightUIButtonCollectionPresenter::UpdateBlockerAndBackground() {
    bool anyShown = false;
    bool block = false;
    bool darken = false;
    for (const auto& [anchor, shown] : activeHighlights_) {
        anyShown = anyShown || shown.entry->GetGameObject()->ActiveSelf();
        auto animation = shown.highlight->Config() ? shown.highlight->Config()->Animation() : nullptr;
        if (animation) {
            block = block || animation->BlockOtherInput;
            darken = darken || animation->HasDarkBackgroundOverlay;
        }
    }
    block = block && anyShown;
    darken = darken && anyShown;
    // This runs after every highlight change, so the handler is called only when its state really
    // differs.
    if (inputBlocker && inputBlocker->IsActive() != block) {
        inputBlocker->SetActive(block);
    }
    if (background && background->IsActive() != darken) {
        background->SetActive(darken);
    }
}

void OnboardingHighlightUIButtonCollectionPresenter::OnPointerClick(engine::PointerEventData& eventData) {
    // Anchors are tried in map order, ending at the first for which PassTapThrough returns true.
    for (const auto& [anchor, shown] : activeHighlights_) {
        if (PassTapThrough(anchor, eventData)) {
            return;
        }
    }
}

} // namespace Kavo::Onboarding
