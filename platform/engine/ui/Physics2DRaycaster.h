// Lets pointer events reach objects with 2D colliders: on a camera's object, it finds the colliders
// of the default 2D world under a screen point (on the world's z = 0 plane). Its hits rank below every
// canvas's, ordered among themselves by the sprite renderer on the hit object, then by distance.
#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

#include <cstdint>

namespace engine {

class Camera;

// The designer-set fields of a 2D physics raycaster, copied whole with its object.
struct Physics2DRaycasterSettings {
    // The layers whose colliders take rays.
    std::uint32_t eventMask = 0xFFFFFFFFu;
    bool operator==(const Physics2DRaycasterSettings&) const = default;
};

class Physics2DRaycaster : public Behaviour, public IRaycaster {
public:
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster& other)
        : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Physics2DRaycaster)

    const Physics2DRaycasterSettings& Settings() const { return settings_; }
    void SetSettings(const Physics2DRaycasterSettings& settings) { settings_ = settings; }

    // The layers (a bit per layer) whose colliders take events; all by default.
    std::uint32_t EventMask() const { return settings_.eventMask; }
    void SetEventMask(std::uint32_t mask) { settings_.eventMask = mask; }

    // --- IRaycaster ---
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    sys::Ref<Component> EventCamera() const override;
    bool IsRaycasting() const override { return IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Physics2DRaycasterSettings settings_;
};

} // namespace engine
