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

class Canvas : public Behaviour, public IRaycaster {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::Canvas; }
    Canvas() = default;
    Canvas(const Canvas& other)
        : sys::Object(other), Behaviour(other), renderMode_(other.renderMode_),
          worldCamera_(other.worldCamera_), planeDistance_(other.planeDistance_),
          sortingOrder_(other.sortingOrder_), overrideSorting_(other.overrideSorting_),
          sortingLayerId_(other.sortingLayerId_), scaleFactor_(other.scaleFactor_),
          referencePixelsPerUnit_(other.referencePixelsPerUnit_), shaderChannels_(other.shaderChannels_) {}
    ENGINE_CLONEABLE(Canvas)
    void RemapReferences(const CloneMap& map) override { map.Remap(worldCamera_); }

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    const sys::Ref<Camera>& WorldCamera() const { return worldCamera_; }
    void SetWorldCamera(sys::Ref<Camera> camera) { worldCamera_ = std::move(camera); }
    // How far in front of its camera a camera-space canvas stands.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with this set is drawn (and hit) by its own sorting order.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    // Canvas units to screen pixels (set by a canvas scaler when there is one).
    AdditionalCanvasShaderChannels AdditionalShaderChannels() const { return shaderChannels_; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) { shaderChannels_ = channels; }

    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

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
    int Priority() const override { return renderMode_ == RenderMode::ScreenSpaceOverlay ? 2 : 1; }
    sys::Ref<Component> EventCamera() const override { return ScreenCamera(); }
    bool IsRaycasting() const override { return IsActiveAndEnabled() && IsRootCanvas(); }

    // Places this root canvas on the screen (size, scale, position).
    void UpdatePlacement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    sys::Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int sortingLayerId_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    AdditionalCanvasShaderChannels shaderChannels_ = AdditionalCanvasShaderChannels::None;
};

} // namespace engine
