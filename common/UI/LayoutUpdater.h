// Runs layout components for one frame after each enabling and leaves them disabled otherwise, so
// a layout that does not change is not recomputed every frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace Kavo::UI {

// The designer-set fields of LayoutUpdater, copied whole with its object.
struct LayoutUpdaterSettings {
    std::vector<sys::Ref<engine::LayoutGroup>> layoutGroups;
    std::vector<sys::Ref<engine::ContentSizeFitter>> contentSizeFitters;
    bool operator==(const LayoutUpdaterSettings&) const = default;
};

class LayoutUpdater : public engine::Behaviour, public LayoutUpdaterSettings {
public:
    LayoutUpdater() = default;
    LayoutUpdater(const LayoutUpdater& other)
        : sys::Object(other), engine::Behaviour(other), LayoutUpdaterSettings(other) {}
    ENGINE_CLONEABLE(LayoutUpdater)
    const LayoutUpdaterSettings& Settings() const { return *this; }
    void SetSettings(const LayoutUpdaterSettings& settings) {
        static_cast<LayoutUpdaterSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(layoutGroups);
        map.Remap(contentSizeFitters);
    }

    void UpdateLayout();

protected:
    void OnEnable() override { UpdateLayout(); }
    void Start() override { UpdateLayout(); }

private:
    engine::Routine RunOnce();
    void SetAllEnabled(bool enabled);

    engine::RoutineHandle routine_;
};

} // namespace Kavo::UI
