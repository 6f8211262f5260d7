// The root of a UI: screen space (drawn over everything, or placed in front of a camera) or a
// rectangle in the world. A root canvas takes rays for every graphic below it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The vertex data a canvas passes to its graphics' shaders beyond position, colour and first UV.
enum class AdditionalCanvasShaderChannels : std::uint32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
    All = 31,
};

// The designer-set fields of a canvas, copied whole with its object.
struct CanvasSettings {
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    sys::Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    int sortingLayerId = 0;
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
    AdditionalCanvasShaderChannels additionalShaderChannels = AdditionalCanvasShaderChannels::None;
    bool operator==(const CanvasSettings&) const = default;
};

class Canvas : public Behaviour, public IRaycaster {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::Canvas; }
    Canvas() = default;
    Canvas(const Canvas& other) : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Canvas)
    void RemapReferences(const CloneMap& map) override { map.Remap(settings_.worldCamera); }

    const CanvasSettings& Settings() const { return settings_; }
    // As SetScaleFactor, a scale factor that is not positive is taken as 1.
    void SetSettings(const CanvasSettings& settings) {
        settings_ = settings;
        SetScaleFactor(settings.scaleFactor);
    }

    RenderMode GetRenderMode() const { return settings_.renderMode; }
    void SetRenderMode(RenderMode mode) { settings_.renderMode = mode; }
    const sys::Ref<Camera>& WorldCamera() const { return settings_.worldCamera; }
    void SetWorldCamera(sys::Ref<Camera> camera) { settings_.worldCamera = std::move(camera); }
    // How far in front of its camera a camera-space canvas stands.
    float PlaneDistance() const { return settings_.planeDistance; }
    void SetPlaneDistance(float d) { settings_.planeDistance = d; }
    int SortingOrder() const { return settings_.sortingOrder; }
    void SetSortingOrder(int order) { settings_.sortingOrder = order; }
    // A nested canvas with this set is drawn (and hit) by its own sorting order.
    bool OverrideSorting() const { return settings_.overrideSorting; }
    void SetOverrideSorting(bool v) { settings_.overrideSorting = v; }
    int SortingLayerID() const { return settings_.sortingLayerId; }
    void SetSortingLayerID(int id) { settings_.sortingLayerId = id; }
    // Canvas units to screen pixels (set by a canvas scaler when there is one).
    AdditionalCanvasShaderChannels AdditionalShaderChannels() const {
        return settings_.additionalShaderChannels;
    }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) {
        settings_.additionalShaderChannels = channels;
    }

    float ScaleFactor() const { return settings_.scaleFactor; }
    void SetScaleFactor(float f) { settings_.scaleFactor = f > 0.0f ? f : 1.0f; }
    float ReferencePixelsPerUnit() const { return settings_.referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { settings_.referencePixelsPerUnit = v; }

    bool IsRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    sys::Ref<Canvas> RootCanvas() const;
    // The sorting order this canvas draws with: its own when root or overriding, else its parent's.
    int EffectiveSortingOrder() const;
    sys::Ref<RectTransform> GetRectTransform() const;
    // The camera that maps this canvas to the screen: none for overlay (and for a camera-space
    // canvas without a camera), the world camera or the main camera for a world canvas.
    sys::Ref<Camera> ScreenCamera() const;

    Vector2 WorldToScreen(Vector3 world) const;
    // The canvas plane point under a screen point, in world space.
    bool ScreenToWorldOnPlane(Vector2 screen, const Transform& plane, Vector3& world) const;

    // Places every root canvas on the screen and runs the layout below it.
    static void ForceUpdateCanvases();
    // Every enabled canvas of the running engine (roots and nested), in no particular order.
    static std::vector<sys::Ref<Canvas>> AllCanvases();

    // --- IRaycaster ---
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int Priority() const override { return settings_.renderMode == RenderMode::ScreenSpaceOverlay ? 2 : 1; }
    sys::Ref<Component> EventCamera() const override { return ScreenCamera(); }
    bool IsRaycasting() const override { return IsActiveAndEnabled() && IsRootCanvas(); }

    // Places this root canvas on the screen (size, scale, position).
    void UpdatePlacement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasSettings settings_;
};

} // namespace engine
