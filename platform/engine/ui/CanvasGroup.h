// Fades, locks or makes ray-transparent everything below its object at once.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::CanvasGroup; }
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;
    ENGINE_CLONEABLE(CanvasGroup)

    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    // Stops the groups above from applying below this one.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The combined effect of the enabled groups at and above `object`.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
