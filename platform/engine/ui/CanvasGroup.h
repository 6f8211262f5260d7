// Fades, locks or makes ray-transparent everything below its object at once.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

// The designer-set fields of a canvas group, copied whole with its object.
struct CanvasGroupSettings {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool operator==(const CanvasGroupSettings&) const = default;
};

class CanvasGroup : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::CanvasGroup; }
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;
    ENGINE_CLONEABLE(CanvasGroup)

    const CanvasGroupSettings& Settings() const { return settings_; }
    // As SetAlpha, the alpha is held in [0, 1].
    void SetSettings(const CanvasGroupSettings& settings) {
        settings_ = settings;
        SetAlpha(settings.alpha);
    }

    float Alpha() const { return settings_.alpha; }
    void SetAlpha(float a) { settings_.alpha = Mathf::Clamp01(a); }
    bool Interactable() const { return settings_.interactable; }
    void SetInteractable(bool v) { settings_.interactable = v; }
    bool BlocksRaycasts() const { return settings_.blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { settings_.blocksRaycasts = v; }
    // Stops the groups above from applying below this one.
    bool IgnoreParentGroups() const { return settings_.ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { settings_.ignoreParentGroups = v; }

    // The combined effect of the enabled groups at and above `object`.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const GameObject& object);

private:
    CanvasGroupSettings settings_;
};

} // namespace engine
