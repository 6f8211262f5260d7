// Shows each overlay message in the next of a ring of text slots for a set time: the slot's
// text and colour are replaced at once, it is shown above the other slots, and it hides again
// after activeDurationInSeconds of scaled time unless a newer message took it meanwhile.
#pragma once

#include "Animations/ActiveHandler.h"
#include "OverlayText/Presentation/OverlayTextPresenter.h"
#include "UI/Text/TextView.h"
#include "engine/Routine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Kavo::OverlayText::Presentation {

// The designer-set fields of OverlayTextListPresenter, copied whole with its object.
struct OverlayTextListPresenterSettings {
    // Slot i is textViews[i], shown and hidden by activeHandlers[i].
    std::vector<sys::Ref<UI::TextView>> textViews;
    std::vector<sys::Ref<Animations::ActiveHandler>> activeHandlers;
    float activeDurationInSeconds = 2.0f;
    bool operator==(const OverlayTextListPresenterSettings&) const = default;
};

class OverlayTextListPresenter : public OverlayTextPresenter, public OverlayTextListPresenterSettings {
public:
    OverlayTextListPresenter() = default;
    OverlayTextListPresenter(const OverlayTextListPresenter& other)
        : sys::Object(other), OverlayTextPresenter(other), OverlayTextListPresenterSettings(other) {}
    ENGINE_CLONEABLE(OverlayTextListPresenter)
    const OverlayTextListPresenterSettings& Settings() const { return *this; }
    void SetSettings(const OverlayTextListPresenterSettings& settings) {
        static_cast<OverlayTextListPresenterSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(textViews);
        map.Remap(activeHandlers);
    }

    std::int32_t CurrentIndex() const { return currentIndex_; }

protected:
    void Awake() override;
    void OnTextAdded(const IOverlayTextController::OverlayTextSignal& text) override;

private:
    std::int32_t SlotCount() const;
    engine::Routine HideAfterWait(std::int32_t slot);

    std::map<std::int32_t, engine::RoutineHandle> hideRoutines_;
    std::int32_t currentIndex_ = 0;
};

} // namespace Kavo::OverlayText::Presentation
