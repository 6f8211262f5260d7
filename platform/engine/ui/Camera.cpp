/*
 * Maps points between the world, the viewport and the screen, and lists the enabled cameras by
 * depth. A world point goes through camera space to a 0..1 viewport and then to pixels; the
 * reverse methods undo these steps in opposite order. Cameras enter and leave a registry as they
 * are enabled and disabled, and the sorted list, the main camera choice and the per-frame
 * notification all read it.
 */
#include "engine/ui/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EnabledRegistry.h"
#include "rx/Subject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace engine {

namespace {
using Registry = detail::EnabledRegistry<Camera>;
using CameraUpdates = rx::Subject<sys::Ref<Camera>>;

// One notification per player loop, living as long as its loop's callback.
std::map<tasks::PlayerLoop*, std::weak_ptr<CameraUpdates>>& UpdatesByLoop() {
    // Weak entries, so the map keeps no subject alive. An expired one, such as that of a gone loop
    // whose address is reused, is replaced in UpdatesFor.
    static std::map<tasks::PlayerLoop*, std::weak_ptr<CameraUpdates>> updates;
    return updates;
}

// Returns the loop's live subject, or makes one and hooks it to the loop, so repeated calls on one
// loop add a single callback.
sys::Ref<CameraUpdates> UpdatesFor(tasks::PlayerLoop& loop) {
    auto& all = UpdatesByLoop();
    if (auto it = all.find(&loop); it != all.end()) {
        if (auto updates = it->second.lock()) {
            return updates;
        }
    }
    auto updates = sys::MakeRef<CameraUpdates>();
    CameraUpdates* raw = updates.get();
    // The callback owns the subject; its token is never disposed, so it lives as long as the loop.
    loop.AddCallback(tasks::PlayerLoopTiming::PostLateUpdate, [updates, raw] {
        if (!raw->HasObservers()) {
            return;
        }
        // A list kept between frames (moved out while in use, so a nested call makes its own).
        static std::vector<sys::Ref<Camera>> kept;
        auto cameras = std::move(kept);
        Camera::AllCameras(cameras);
        for (const auto& camera : cameras) {
            raw->OnNext(camera);
        }
        // Drops the references but keeps the buffer, so no camera is held alive between frames.
        cameras.clear();
        kept = std::move(cameras);
    });
    all[&loop] = updates;
    return updates;
}
} // namespace

sys::Ref<rx::IObservable<sys::Ref<Camera>>> Camera::OnCameraUpdated() {
    return UpdatesFor(tasks::PlayerLoop::RequireCurrent());
}

void Camera::OnEnable() {
    Registry::Add(*this);
}

void Camera::OnDisable() {
    Registry::Remove(*this);
}

std::vector<sys::Ref<Camera>> Camera::AllCameras() {
    std::vector<sys::Ref<Camera>> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<sys::Ref<Camera>>& out) {
    out.clear();
    Registry::ForEachActiveAndEnabled([&](const sys::Ref<Camera>& c) { out.push_back(c); });
    // Stable, by insertion: there are few cameras, and a sort's buffer would allocate every frame.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison keeps equal depths in registry order: 1, 0, 0 becomes 0, 0, 1
        // without swapping the two zeros.
        for (std::size_t j = i; j > 0 && out[j]->Depth() < out[j - 1]->Depth(); --j) {
            std::swap(out[j], out[j - 1]);
        }
    }
}

sys::Ref<Camera> Camera::Main() {
    // The first of the lowest depth, as the sorted list would have it first.
    sys::Ref<Camera> main;
    Registry::ForEachActiveAndEnabled([&](const sys::Ref<Camera>& c) {
        if (!main || c->Depth() < main->Depth()) {
            main = c;
        }
    });
    return main;
}

int Camera::PixelWidth() const {
    auto* e = Engine::CurrentOrNull();
    return e ? e->App().ScreenWidth() : 1080;
}

int Camera::PixelHeight() const {
    auto* e = Engine::CurrentOrNull();
    return e ? e->App().ScreenHeight() : 1920;
}

Rect Camera::PixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
}

float Camera::Aspect() const {
    int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    auto t = GetTransform();
    if (!t) {
        return world;
    }
    // The position comes off before the rotation is undone, the reverse of FromCameraSpace. The
    // transform's scale is not applied, so z stays a distance in world units.
    return Quaternion::Inverse(t->Rotation()) * (world - t->Position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    auto t = GetTransform();
    if (!t) {
        return local;
    }
    return t->Rotation() * local + t->Position();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = ToCameraSpace(world);
    float halfH, halfW;
    if (settings_.orthographic) {
        halfH = settings_.orthographicSize;
    } else {
        // A point level with the camera would give a zero half height and a division by zero
        // below; the returned z is still the true one.
        float depth = c.z != 0.0f ? c.z : 1e-6f;
        halfH = depth * std::tan(settings_.fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    halfW = halfH * Aspect();
    return {c.x / halfW * 0.5f + 0.5f, c.y / halfH * 0.5f + 0.5f, c.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes WorldToViewportPoint: with orthographic size 5, a point 2.5 above the centre has
    // viewport y 0.75, and 0.25 * 2 * 5 gives 2.5 again.
    float halfH = settings_.orthographic
                      ? settings_.orthographicSize
                      : viewport.z * std::tan(settings_.fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * Aspect();
    return FromCameraSpace(
        {(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    return ViewportToWorldPoint({w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, settings_.nearClipPlane});
    // Orthographic rays all run parallel to the camera's forward; perspective ones fan out from
    // its position, so their direction differs per pixel.
    if (settings_.orthographic) {
        auto t = GetTransform();
        return Ray(nearPoint, t ? t->Forward() : Vector3::forward());
    }
    auto t = GetTransform();
    Vector3 origin = t ? t->Position() : Vector3{};
    return Ray(nearPoint, nearPoint - origin);
}

float Camera::WorldUnitsPerPixel(float z) const {
    float h = static_cast<float>(PixelHeight());
    if (h <= 0.0f) {
        return 1.0f;
    }
    // The full view height over the pixel height: orthographic size 5 on 1920 pixels gives 10 /
    // 1920, about 0.0052.
    float halfH = settings_.orthographic ? settings_.orthographicSize
                                         : z * std::tan(settings_.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return 2.0f * halfH / h;
}

} // namespace engine
