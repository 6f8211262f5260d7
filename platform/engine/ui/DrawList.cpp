#include "engine/ui/DrawList.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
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
    return frame;
}

} // namespace engine
