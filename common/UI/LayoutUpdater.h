// Runs layout components for one frame after each enabling and leaves them disabled otherwise, so
// a layout that does not change is not recomputed every frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace Kavo::UI {

class LayoutUpdater : public engine::Behaviour {
public:
    LayoutUpdater() = default;
    LayoutUpdater(const LayoutUpdater& other)
        : sys::Object(other), engine::Behaviour(other), layoutGroups(other.layoutGroups),
          contentSizeFitters(other.contentSizeFitters) {}
    ENGINE_CLONEABLE(LayoutUpdater)
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(layoutGroups);
        map.Remap(contentSizeFitters);
    }

    std::vector<sys::Ref<engine::LayoutGroup>> layoutGroups;
    std::vector<sys::Ref<engine::ContentSizeFitter>> contentSizeFitters;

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
