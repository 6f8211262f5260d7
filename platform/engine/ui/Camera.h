// A camera: what part of the world the screen shows. Orthographic (the game's 2D view) or
// perspective. Screen points are in pixels from the bottom-left corner, as input reports them.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/PhysicsScene.h"
#include "rx/Core.h"

#include <vector>

namespace engine {

using physics3d::Ray;

// The designer-set fields of a camera, copied whole with its object.
struct CameraSettings {
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
    bool operator==(const CameraSettings&) const = default;
};

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Camera)

    const CameraSettings& Settings() const { return settings_; }
    void SetSettings(const CameraSettings& settings) { settings_ = settings; }

    bool Orthographic() const { return settings_.orthographic; }
    void SetOrthographic(bool v) { settings_.orthographic = v; }
    // Half the height of the view in world units.
    float OrthographicSize() const { return settings_.orthographicSize; }
    void SetOrthographicSize(float v) { settings_.orthographicSize = v; }
    // Vertical field of view in degrees (perspective only).
    float FieldOfView() const { return settings_.fieldOfView; }
    void SetFieldOfView(float v) { settings_.fieldOfView = v; }
    float NearClipPlane() const { return settings_.nearClipPlane; }
    void SetNearClipPlane(float v) { settings_.nearClipPlane = v; }
    float FarClipPlane() const { return settings_.farClipPlane; }
    void SetFarClipPlane(float v) { settings_.farClipPlane = v; }
    // Cameras draw in ascending depth.
    float Depth() const { return settings_.depth; }
    void SetDepth(float v) { settings_.depth = v; }
    Color BackgroundColor() const { return settings_.backgroundColor; }
    void SetBackgroundColor(Color c) { settings_.backgroundColor = c; }

    // The whole screen, in pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Screen x, y in pixels; z is the distance in front of the camera in world units.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at screen (x, y) and z world units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // (0..1, 0..1) over the screen.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0.0f}); }
    // World units per screen pixel at distance `z` in front of the camera.
    float WorldUnitsPerPixel(float z) const;

    // The first enabled camera of the lowest depth (the original's tagged main camera); null when
    // there is none.
    static sys::Ref<Camera> Main();
    // Every enabled camera of the current engine, by ascending depth.
    static std::vector<sys::Ref<Camera>> AllCameras();
    // The same into `out` (cleared first), whose buffer is reused.
    static void AllCameras(std::vector<sys::Ref<Camera>>& out);
    // The camera rig's notification: raised for every enabled camera once a frame at post-late
    // update, after every LateUpdate had its chance to move the cameras.
    static sys::Ref<rx::IObservable<sys::Ref<Camera>>> OnCameraUpdated();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;

    CameraSettings settings_;
};

} // namespace engine
