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

void AddSprites(const Camera& camera, DrawFrame& frame) {
    auto* engine = Engine::CurrentOrNull();
    if (!engine) {
        return;
    }
    std::vector<SpriteRenderer*> renderers;
    for (const auto& root : engine->AllRoots()) {
        for (const auto& r : root->GetComponentsInChildren<SpriteRenderer>(false)) {
            if (r->Enabled()) {
                renderers.push_back(r.get());
            }
        }
    }
    auto camT = camera.GetTransform();
    auto depthOf = [&](const SpriteRenderer* r) {
        return camera.WorldToScreenPoint(r->GetTransform()->Position()).z;
    };
    std::stable_sort(renderers.begin(), renderers.end(),
                     [&](const SpriteRenderer* a, const SpriteRenderer* b) {
                         int la = SortingLayer::GetLayerValueFromID(a->SortingLayerID());
                         int lb = SortingLayer::GetLayerValueFromID(b->SortingLayerID());
                         if (la != lb) {
                             return la < lb;
                         }
                         if (a->SortingOrder() != b->SortingOrder()) {
                             return a->SortingOrder() < b->SortingOrder();
                         }
                         return depthOf(a) > depthOf(b);
                     });
    for (const SpriteRenderer* r : renderers) {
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
    (void)camT;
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
    float scale = Vector2::Distance(origin, toScreen({r.XMin() + 1.0f, r.YMax()}));
    if (scale <= 0.0f) {
        return;
    }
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

// Each live particle as a square of its size facing the screen, tinted by its colour and showing
// the system's texture region; a system under a canvas draws through that canvas's camera (none
// for an overlay), any other through the main camera.
void AddParticles(const ParticleSystem& system, DrawFrame& frame) {
    if (system.Particles().empty()) {
        return;
    }
    const Camera* camera = nullptr;
    sys::Ref<Camera> kept;
    if (auto canvas = system.GetComponentInParent<Canvas>()) {
        auto root = canvas->RootCanvas();
        kept = root ? root->ScreenCamera() : nullptr;
    } else {
        kept = Camera::Main();
        if (!kept) {
            return;
        }
    }
    camera = kept.get();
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
    const float scale = system.GetTransform() ? system.GetTransform()->LossyScale().x : 1.0f;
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

} // namespace

DrawFrame DrawList::Build() {
    DrawFrame frame;
    Canvas::ForceUpdateCanvases();
    auto cameras = Camera::AllCameras();
    if (!cameras.empty()) {
        frame.background = cameras.front()->BackgroundColor();
    }
    for (const auto& camera : cameras) {
        AddSprites(*camera, frame);
    }
    auto batches = CanvasWalk::Collect(CanvasWalk::RootCanvases());
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& b : batches) {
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
        }
    }
    // Over everything else, as the flying reward icons fly above the screens.
    if (auto* engine = Engine::CurrentOrNull()) {
        for (const auto& root : engine->AllRoots()) {
            for (const auto& system : root->GetComponentsInChildren<ParticleSystem>(false)) {
                if (system->IsActiveAndEnabled()) {
                    AddParticles(*system, frame);
                }
            }
        }
    }
    return frame;
}

} // namespace engine
