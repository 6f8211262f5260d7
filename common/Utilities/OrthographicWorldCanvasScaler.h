// Scales a world-space canvas authored 2208 units high to fill an orthographic camera of the
// given size.
#pragma once

#include "engine/Behaviour.h"

namespace Kavo::Template::UI {

// The designer-set fields of OrthographicWorldCanvasScaler, copied whole with its object.
struct OrthographicWorldCanvasScalerSettings {
    float orthographicSize = 5.0f;
    bool operator==(const OrthographicWorldCanvasScalerSettings&) const = default;
};

class OrthographicWorldCanvasScaler : public engine::Behaviour, public OrthographicWorldCanvasScalerSettings {
public:
    static constexpr float ReferenceHeight = 2208.0f;

    OrthographicWorldCanvasScaler() = default;
    OrthographicWorldCanvasScaler(const OrthographicWorldCanvasScaler& other)
        : sys::Object(other), engine::Behaviour(other), OrthographicWorldCanvasScalerSettings(other) {}
    ENGINE_CLONEABLE(OrthographicWorldCanvasScaler)
    const OrthographicWorldCanvasScalerSettings& Settings() const { return *this; }
    void SetSettings(const OrthographicWorldCanvasScalerSettings& settings) {
        static_cast<OrthographicWorldCanvasScalerSettings&>(*this) = settings;
    }

    // The editor's validation hook.
    void OnValidate() { Apply(); }

protected:
    void Start() override { Apply(); }

private:
    void Apply();
};

} // namespace Kavo::Template::UI
