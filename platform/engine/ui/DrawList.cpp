#include "engine/ui/DrawList.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void AddParticles(const ParticleSystem& system, const Camera* camera, DrawFrame& frame);

// World sprites and the particle systems outside canvases, back to front: by sorting layer, then
// sorting order, then distance from the camera (a particle system on the default layer).
void AddWorld(const Camera& camera, const std::vector<const ParticleSystem*>& particles, DrawFrame& frame) {
    auto* engine = Engine::CurrentOrNull();
    if (!engine) {
        return;
    }
    struct Drawn {
        const SpriteRenderer* sprite = nullptr;
        const ParticleSystem* particles = nullptr;
        int layer = 0;
        int order = 0;
        float depth = 0.0f;
    };
    std::vector<Drawn> drawn;
    auto depthOf = [&](const Component& c) {
        return camera.WorldToScreenPoint(c.GetTransform()->Position()).z;
    };
    for (const auto& root : engine->AllRoots()) {
        for (const auto& r : root->GetComponentsInChildren<SpriteRenderer>(false)) {
            if (r->Enabled()) {
                drawn.push_back({r.get(), nullptr, SortingLayer::GetLayerValueFromID(r->SortingLayerID()),
                                 r->SortingOrder(), depthOf(*r)});
            }
        }
    }
    // World particles show through the main camera only, as before sorting with the sprites.
    if (Camera::Main().get() == &camera) {
        const int defaultLayer = SortingLayer::GetLayerValueFromID(0);
        for (const ParticleSystem* system : particles) {
            drawn.push_back(
                {nullptr, system, defaultLayer, system->Texture().sortingOrder, depthOf(*system)});
        }
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.depth > b.depth;
    });
    for (const Drawn& d : drawn) {
        if (d.particles) {
            AddParticles(*d.particles, &camera, frame);
            continue;
        }
        const SpriteRenderer* r = d.sprite;
        auto corners = r->WorldCorners();
        DrawVertex v[4];
        static const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        bool behind = false;
        for (int i = 0; i < 4; ++i) {
            Vector3 s = camera.WorldToScreenPoint(corners[static_cast<std::size_t>(i)]);
            behind = behind || (!camera.Orthographic() && s.z <= 0.0f);
            Vector2 u = uv[i];
            if (r->FlipX()) {
                u.x = 1.0f - u.x;
            }
            if (r->FlipY()) {
                u.y = 1.0f - u.y;
            }
            v[i] = {{s.x, s.y}, u};
        }
        if (behind) {
            continue;
        }
        DrawCommand c;
        c.vertices = {v[0], v[1], v[2], v[0], v[2], v[3]};
        c.sprite = r->GetSprite();
        c.color = r->GetColor();
        frame.commands.push_back(std::move(c));
    }
}

void AddImage(const Image& image, const UIGraphicEntry& e, const Camera* camera, DrawFrame& frame) {
    auto rt = image.GetRectTransform();
    if (!rt) {
        return;
    }
    DrawCommand c;
    const auto gradient = image.GetComponent<UIGradient>();
    const bool graded = gradient && gradient->IsActiveAndEnabled();
    const Rect local = rt->GetRect();
    for (const auto& v : image.BuildMesh()) {
        Vector3 world = rt->TransformPoint({v.position.x, v.position.y, 0.0f});
        DrawVertex out{RectTransformUtility::WorldToScreenPoint(camera, world), v.uv};
        if (graded && local.height > 0.0f) {
            out.tint = gradient->At((v.position.y - local.y) / local.height);
        }
        c.vertices.push_back(out);
    }
    if (c.vertices.empty()) {
        return;
    }
    c.sprite = image.OverrideSprite();
    Color color = image.GetColor() * image.TintColor();
    color.a *= e.groupAlpha;
    c.color = color;
    c.clip = e.clip;
    if (e.inverseMasked) {
        c.exclude = e.stencil;
    }
    frame.commands.push_back(std::move(c));
}

void AddText(const Text& text, const UIGraphicEntry& e, const Camera* camera, DrawFrame& frame) {
    auto rt = text.GetRectTransform();
    if (!rt || text.GetText().empty()) {
        return;
    }
    Rect r = rt->GetRect();
    auto toScreen = [&](Vector2 local) {
        return RectTransformUtility::WorldToScreenPoint(camera, rt->TransformPoint({local.x, local.y, 0.0f}));
    };
    Vector2 origin = toScreen({r.XMin(), r.YMax()});
    const Vector2 axis = toScreen({r.XMin() + 1.0f, r.YMax()}) - origin;
    float scale = axis.Magnitude();
    if (scale <= 0.0f) {
        return;
    }
    const float angle = std::abs(axis.y) > 1e-4f * scale ? std::atan2(axis.y, axis.x) * Mathf::Rad2Deg : 0.0f;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.font = text.GetFont().get();
    c.clip = e.clip;
    Color tint = text.TintColor();
    for (const auto& p : text.LayoutInRect().pieces) {
        DrawText t;
        t.text = p.text;
        t.color = p.color * tint;
        t.color.a *= e.groupAlpha;
        t.topLeft = toScreen({r.XMin() + p.x, r.YMax() + p.y});
        t.pixelSize = text.FontSize() * scale;
        t.cellWidth = p.monospace ? p.width * scale : 0.0f;
        t.angle = angle;
        t.isSprite = p.isSprite;
        if (p.isSprite) {
            // An inline sprite draws as a small square of its tint until sprite atlases exist.
            DrawCommand box;
            float s = t.pixelSize * 0.8f;
            Vector2 tl = t.topLeft + Vector2{p.width * scale * 0.1f, -t.pixelSize * 0.15f};
            Vector2 a{tl.x, tl.y - s}, b{tl.x, tl.y}, cc{tl.x + s, tl.y}, d{tl.x + s, tl.y - s};
            box.vertices = {{a, {0, 0}}, {b, {0, 1}}, {cc, {1, 1}}, {a, {0, 0}}, {cc, {1, 1}}, {d, {1, 0}}};
            box.color = t.color;
            box.clip = e.clip;
            frame.commands.push_back(std::move(box));
            continue;
        }
        c.texts.push_back(std::move(t));
    }
    if (!c.texts.empty()) {
        frame.commands.push_back(std::move(c));
    }
}

// The size a particle's system scales its particles by: its whole hierarchy's scale, its own, or
// none (the scale then shapes only where particles start).
float ParticleScale(const ParticleSystem& system) {
    const auto transform = system.GetTransform();
    if (!transform) {
        return 1.0f;
    }
    switch (system.ScalingMode()) {
    case ParticleSystemScalingMode::Hierarchy:
        return transform->LossyScale().x;
    case ParticleSystemScalingMode::Local:
        return transform->LocalScale().x;
    case ParticleSystemScalingMode::Shape:
        return 1.0f;
    }
    return 1.0f;
}

// Each live particle as a square of its size facing the screen, tinted by its colour and showing
// the system's texture region, through `camera` (none: the particles are in screen pixels, as
// under an overlay canvas).
void AddParticles(const ParticleSystem& system, const Camera* camera, DrawFrame& frame) {
    if (system.Particles().empty()) {
        return;
    }
    const ParticleTexture& texture = system.Texture();
    // The region in texture fractions, as uv over the sprite's own region.
    Vector2 uvMin{0.0f, 0.0f};
    Vector2 uvMax{1.0f, 1.0f};
    if (const auto& sprite = texture.mainTexture; sprite && sprite->Width() > 0 && sprite->Height() > 0) {
        const Rect region = sprite->TextureRect();
        const float w = static_cast<float>(sprite->Width());
        const float h = static_cast<float>(sprite->Height());
        if (region.width > 0.0f && region.height > 0.0f) {
            uvMin = {(texture.offset.x * w - region.x) / region.width,
                     (texture.offset.y * h - region.y) / region.height};
            uvMax = {((texture.offset.x + texture.scale.x) * w - region.x) / region.width,
                     ((texture.offset.y + texture.scale.y) * h - region.y) / region.height};
        }
    }
    const float scale = ParticleScale(system);
    DrawCommand c;
    c.sprite = texture.mainTexture;
    c.color = Color::white();
    c.vertices.reserve(system.Particles().size() * 6);
    for (const auto& p : system.Particles()) {
        const Vector3 world = system.WorldPosition(p);
        float half = 0.5f * p.size * scale;
        Vector2 centre{world.x, world.y};
        if (camera) {
            const Vector3 s = camera->WorldToScreenPoint(world);
            if (!camera->Orthographic() && s.z <= 0.0f) {
                continue;
            }
            const float unitsPerPixel = camera->WorldUnitsPerPixel(s.z);
            half = unitsPerPixel > 0.0f ? half / unitsPerPixel : 0.0f;
            centre = {s.x, s.y};
        }
        const DrawVertex v[4] = {{{centre.x - half, centre.y - half}, {uvMin.x, uvMin.y}, p.color},
                                 {{centre.x - half, centre.y + half}, {uvMin.x, uvMax.y}, p.color},
                                 {{centre.x + half, centre.y + half}, {uvMax.x, uvMax.y}, p.color},
                                 {{centre.x + half, centre.y - half}, {uvMax.x, uvMin.y}, p.color}};
        c.vertices.insert(c.vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
    if (!c.vertices.empty()) {
        frame.commands.push_back(std::move(c));
    }
}

// The batch a particle system under a canvas draws with: that of its nearest canvas that has one
// (the root, or a nested canvas with its own sorting); -1 when none is drawn.
int BatchOf(const ParticleSystem& system, const std::vector<UIBatch>& batches) {
    for (auto t = system.GetTransform(); t; t = t->Parent()) {
        if (auto canvas = t->GetGameObject()->GetComponent<Canvas>()) {
            for (std::size_t i = 0; i < batches.size(); ++i) {
                if (batches[i].canvas == canvas.get()) {
                    return static_cast<int>(i);
                }
            }
        }
    }
    return -1;
}

} // namespace

DrawFrame DrawList::Build() {
    DrawFrame frame;
    Canvas::ForceUpdateCanvases();
    auto batches = CanvasWalk::Collect(CanvasWalk::RootCanvases());
    // Particle systems draw in their place: those under a canvas with its graphics (flying icons
    // stay under the pop-ups above their canvas), the others among the world's sprites.
    std::vector<const ParticleSystem*> world;
    std::vector<std::vector<const ParticleSystem*>> inBatch(batches.size());
    if (auto* engine = Engine::CurrentOrNull()) {
        for (const auto& root : engine->AllRoots()) {
            for (const auto& system : root->GetComponentsInChildren<ParticleSystem>(false)) {
                if (!system->IsActiveAndEnabled() || system->Particles().empty()) {
                    continue;
                }
                if (!system->GetComponentInParent<Canvas>()) {
                    world.push_back(system.get());
                } else if (int batch = BatchOf(*system, batches); batch >= 0) {
                    inBatch[static_cast<std::size_t>(batch)].push_back(system.get());
                }
            }
        }
    }
    auto cameras = Camera::AllCameras();
    if (!cameras.empty()) {
        frame.background = cameras.front()->BackgroundColor();
    }
    for (const auto& camera : cameras) {
        AddWorld(*camera, world, frame);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const auto& b = batches[i];
            auto root = b.canvas->RootCanvas();
            bool overlay = !root || root->GetRenderMode() == RenderMode::ScreenSpaceOverlay || !b.camera;
            if (overlay != (pass == 1)) {
                continue;
            }
            for (const auto& e : b.entries) {
                if (!e.drawn) {
                    continue;
                }
                if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
                    AddImage(*image, e, b.camera, frame);
                } else if (auto* text = dynamic_cast<const Text*>(e.graphic)) {
                    AddText(*text, e, b.camera, frame);
                }
            }
            for (const ParticleSystem* system : inBatch[i]) {
                AddParticles(*system, b.camera, frame);
            }
        }
    }
    return frame;
}

} // namespace engine
