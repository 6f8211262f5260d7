// Scales a world-space canvas authored 2208 units high to fill an orthographic camera of the
// given size.
#pragma once

#include "engine/Behaviour.h"

namespace Kavo::Template::UI {

class OrthographicWorldCanvasScaler : public engine::Behaviour {
public:
    static constexpr float ReferenceHeight = 2208.0f;

    OrthographicWorldCanvasScaler() = default;
    OrthographicWorldCanvasScaler(const OrthographicWorldCanvasScaler& other)
        : sys::Object(other), engine::Behaviour(other), orthographicSize(other.orthographicSize) {}
    ENGINE_CLONEABLE(OrthographicWorldCanvasScaler)

    float orthographicSize = 5.0f;

    // The editor's validation hook.
    void OnValidate() { Apply(); }

protected:
    void Start() override { Apply(); }

private:
    void Apply();
};

} // namespace Kavo::Template::UI
