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
#include <cstring>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

// Everything a graphic's commands are made from, compared bit for bit: while it is what it was,
// the commands made from it are still right. Graphics under a camera are listed anew each frame.
// Made zeroed, padding included (see CommonKey), so that it compares as bytes.
struct GraphicKey {
    const Graphic* graphic = nullptr;
    float placement[12] = {};
    float rect[4] = {};
    float pivot[2] = {};
    float color[4] = {};
    float tint[4] = {};
    float groupAlpha = 0.0f;
    bool clipped = false;
    float clip[4] = {};
    bool excluded = false;
    float exclude[4] = {};
    // An image's shape and picture.
    const Sprite* sprite = nullptr;
    float textureRect[4] = {};
    float border[4] = {};
    float pixelsPerUnit = 0.0f;
    int type = 0;
    int fillMethod = 0;
    int fillOrigin = 0;
    float fillAmount = 0.0f;
    bool fillClockwise = false;
    bool preserveAspect = false;
    const UIGradient* gradient = nullptr;
    float gradientColors[8] = {};
    // A text's layout.
    std::uint64_t layout = 0;
    const Font* font = nullptr;
    float fontSize = 0.0f;

    bool operator==(const GraphicKey& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
static_assert(std::is_trivially_copyable_v<GraphicKey>);

void Put(float* out, Vector3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
void Put(float* out, Rect r) {
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.width;
    out[3] = r.height;
}
void Put(float* out, Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// What every graphic's key holds: where it is, its colours and what the walk applies to it.
void CommonKey(GraphicKey& key, const Graphic& g, const UIGraphicEntry& e) {
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    key.graphic = &g;
    Put(key.placement, e.placement.x);
    Put(key.placement + 3, e.placement.y);
    Put(key.placement + 6, e.placement.z);
    Put(key.placement + 9, e.placement.origin);
    Put(key.rect, e.rect);
    Put(key.color, g.GetColor());
    Put(key.tint, g.TintColor());
    key.groupAlpha = e.groupAlpha;
    if (e.clip) {
        key.clipped = true;
        Put(key.clip, *e.clip);
    }
    if (e.inverseMasked && e.stencil) {
        key.excluded = true;
        Put(key.exclude, *e.stencil);
    }
}

// The enabled gradient on the image's object, found by kind.
const UIGradient* GradientOf(const Image& image) {
    const GameObject* go = image.Owner();
    if (!go) {
        return nullptr;
    }
    for (const auto& c : go->Components()) {
        if (c->KindBits() & ComponentKinds::UIGradient) {
            return static_cast<const UIGradient*>(c.get());
        }
    }
    return nullptr;
}

// The size a particle's system scales its particles by: its whole hierarchy's scale, its own, or
// none (the scale then shapes only where particles start).
float ParticleScale(const ParticleSystem& system) {
    const auto& transform = system.GetTransform();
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

// The first canvas component on an object (enabled or not), found by kind.
const Canvas* FirstCanvasOn(const GameObject& go) {
    for (const auto& c : go.Components()) {
        if (c->KindBits() & ComponentKinds::Canvas) {
            return static_cast<const Canvas*>(c.get());
        }
    }
    return nullptr;
}

} // namespace

struct DrawList::Kept {
    // A command slot of the kept frame; the first slot of a kept graphic's commands holds its key
    // and how many slots it has.
    struct Slot {
        GraphicKey key;
        std::size_t count = 0;
    };
    struct WorldDrawn {
        const SpriteRenderer* sprite = nullptr;
        const ParticleSystem* particles = nullptr;
        int layer = 0;
        int order = 0;
        float depth = 0.0f;
        std::size_t index = 0;
    };

    DrawFrame frame;
    std::vector<Slot> slots;
    std::size_t cursor = 0;
    // Lists reused from frame to frame.
    std::vector<Canvas*> roots;
    std::vector<UIBatch> batches;
    std::vector<sys::Ref<Camera>> cameras;
    std::vector<const SpriteRenderer*> sprites;
    std::vector<const ParticleSystem*> worldParticles;
    // Particle systems under a canvas, with the batch they draw in.
    std::vector<std::pair<std::size_t, const ParticleSystem*>> batchParticles;
    std::vector<WorldDrawn> worldDrawn;
    std::vector<Image::Vertex> mesh;
    std::size_t listedAnew = 0;

    const DrawFrame& Update();

    // The command at the cursor, emptied for writing (a text command keeps its pieces' buffers).
    DrawCommand& Next(DrawCommand::Kind kind) {
        if (cursor == frame.commands.size()) {
            frame.commands.emplace_back();
            slots.emplace_back();
        }
        slots[cursor].count = 0;
        DrawCommand& c = frame.commands[cursor++];
        c.kind = kind;
        c.vertices.clear();
        c.sprite = nullptr;
        c.color = Color{};
        c.font = nullptr;
        if (kind != DrawCommand::Kind::Text) {
            c.texts.clear();
        }
        c.clip.reset();
        c.exclude.reset();
        return c;
    }
    // Steps over the kept commands of a graphic whose key is what it was.
    bool Reuse(const GraphicKey& key) {
        if (cursor < slots.size() && slots[cursor].count > 0 && slots[cursor].key == key) {
            cursor += slots[cursor].count;
            return true;
        }
        return false;
    }
    // Keeps the commands written since slot `first` under `key`.
    void Keep(std::size_t first, const GraphicKey& key) {
        if (cursor > first) {
            std::memcpy(static_cast<void*>(&slots[first].key), &key, sizeof key); // padding too
            slots[first].count = cursor - first;
        }
    }

    void Gather(const GameObject& go);
    void AddWorld(const Camera& camera, bool main);
    void AddSprite(const SpriteRenderer& r, const Camera& camera);
    void AddImage(const Image& image, const UIGraphicEntry& e, const Camera* camera);
    void AddText(const Text& text, const UIGraphicEntry& e, const Camera* camera);
    void AddParticles(const ParticleSystem& system, const Camera* camera);
    std::size_t BatchOf(const ParticleSystem& system) const;
};

// The sprite renderers and the particle systems with particles of the active hierarchy, in
// hierarchy order, by kind (no list is made per object).
void DrawList::Kept::Gather(const GameObject& go) {
    for (const auto& c : go.Components()) {
        const std::uint32_t kind = c->KindBits();
        if (kind & ComponentKinds::SpriteRenderer) {
            const auto& r = static_cast<const SpriteRenderer&>(*c);
            if (r.Enabled()) {
                sprites.push_back(&r);
            }
        } else if (kind & ComponentKinds::ParticleSystem) {
            const auto& system = static_cast<const ParticleSystem&>(*c);
            if (!system.IsActiveAndEnabled() || system.Particles().empty()) {
                continue;
            }
            bool underCanvas = false;
            for (const GameObject* p = &go; p && !underCanvas; p = p->ParentObject()) {
                underCanvas = FirstCanvasOn(*p) != nullptr;
            }
            if (!underCanvas) {
                worldParticles.push_back(&system);
            } else if (std::size_t batch = BatchOf(system); batch < batches.size()) {
                batchParticles.emplace_back(batch, &system);
            }
        }
    }
    for (const auto& child : go.Children()) {
        if (child->ActiveSelf()) {
            Gather(*child);
        }
    }
}

// The batch a particle system under a canvas draws with: that of its nearest canvas that has one
// (the root, or a nested canvas with its own sorting); past the end when none is drawn.
std::size_t DrawList::Kept::BatchOf(const ParticleSystem& system) const {
    for (const GameObject* go = system.Owner(); go; go = go->ParentObject()) {
        if (const Canvas* canvas = FirstCanvasOn(*go)) {
            for (std::size_t i = 0; i < batches.size(); ++i) {
                if (batches[i].canvas == canvas) {
                    return i;
                }
            }
        }
    }
    return batches.size();
}

// World sprites and the particle systems outside canvases, back to front: by sorting layer, then
// sorting order, then distance from the camera (a particle system on the default layer).
void DrawList::Kept::AddWorld(const Camera& camera, bool main) {
    worldDrawn.clear();
    auto depthOf = [&](const Component& c) {
        return camera.WorldToScreenPoint(c.GetTransform()->Position()).z;
    };
    for (const SpriteRenderer* r : sprites) {
        worldDrawn.push_back({r, nullptr, SortingLayer::GetLayerValueFromID(r->SortingLayerID()),
                              r->SortingOrder(), depthOf(*r)});
    }
    // World particles show through the main camera only, as before sorting with the sprites.
    if (main) {
        const int defaultLayer = SortingLayer::GetLayerValueFromID(0);
        for (const ParticleSystem* system : worldParticles) {
            worldDrawn.push_back(
                {nullptr, system, defaultLayer, system->Texture().sortingOrder, depthOf(*system)});
        }
    }
    // The list's order breaks ties, so the unstable sort (which needs no buffer, unlike a stable
    // one) gives the stable order; a depth that is not a number sorts as the farthest.
    for (std::size_t i = 0; i < worldDrawn.size(); ++i) {
        worldDrawn[i].index = i;
        if (std::isnan(worldDrawn[i].depth)) {
            worldDrawn[i].depth = std::numeric_limits<float>::infinity();
        }
    }
    std::sort(worldDrawn.begin(), worldDrawn.end(), [](const WorldDrawn& a, const WorldDrawn& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.index < b.index;
    });
    for (const WorldDrawn& d : worldDrawn) {
        if (d.particles) {
            AddParticles(*d.particles, &camera);
        } else {
            AddSprite(*d.sprite, camera);
        }
    }
}

void DrawList::Kept::AddSprite(const SpriteRenderer& r, const Camera& camera) {
    const auto corners = r.WorldCorners();
    DrawVertex v[4];
    static const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    bool behind = false;
    for (int i = 0; i < 4; ++i) {
        Vector3 s = camera.WorldToScreenPoint(corners[static_cast<std::size_t>(i)]);
        behind = behind || (!camera.Orthographic() && s.z <= 0.0f);
        Vector2 u = uv[i];
        if (r.FlipX()) {
            u.x = 1.0f - u.x;
        }
        if (r.FlipY()) {
            u.y = 1.0f - u.y;
        }
        v[i] = {{s.x, s.y}, u};
    }
    if (behind) {
        return;
    }
    DrawCommand& c = Next(DrawCommand::Kind::Geometry);
    c.vertices.insert(c.vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    c.sprite = r.GetSprite();
    c.color = r.GetColor();
}

void DrawList::Kept::AddImage(const Image& image, const UIGraphicEntry& e, const Camera* camera) {
    auto* rt = AsRectTransform(image.Owner()->GetTransform().get());
    if (!rt) {
        return;
    }
    const UIGradient* gradient = GradientOf(image);
    const bool graded = gradient && gradient->IsActiveAndEnabled();
    GraphicKey key;
    if (!camera) {
        CommonKey(key, image, e);
        key.pivot[0] = rt->Pivot().x;
        key.pivot[1] = rt->Pivot().y;
        const auto& sprite = image.OverrideSprite();
        key.sprite = sprite.get();
        if (sprite) {
            Put(key.textureRect, sprite->TextureRect());
            const Vector4 b = sprite->Border();
            key.border[0] = b.x;
            key.border[1] = b.y;
            key.border[2] = b.z;
            key.border[3] = b.w;
            if (image.GetType() == Image::Type::Sliced) {
                key.pixelsPerUnit = image.PixelsPerUnit();
            }
        }
        key.type = static_cast<int>(image.GetType());
        key.fillMethod = static_cast<int>(image.GetFillMethod());
        key.fillOrigin = image.FillOrigin();
        key.fillAmount = image.FillAmount();
        key.fillClockwise = image.FillClockwise();
        key.preserveAspect = image.PreserveAspect();
        if (graded) {
            key.gradient = gradient;
            Put(key.gradientColors, gradient->Color1());
            Put(key.gradientColors + 4, gradient->Color2());
        }
        if (Reuse(key)) {
            return;
        }
    }
    ++listedAnew;
    image.BuildMesh(mesh);
    if (mesh.empty()) {
        return;
    }
    const std::size_t first = cursor;
    DrawCommand& c = Next(DrawCommand::Kind::Geometry);
    const Rect local = e.rect;
    for (const auto& v : mesh) {
        Vector3 world = rt->TransformPoint({v.position.x, v.position.y, 0.0f});
        DrawVertex out{RectTransformUtility::WorldToScreenPoint(camera, world), v.uv};
        if (graded && local.height > 0.0f) {
            out.tint = gradient->At((v.position.y - local.y) / local.height);
        }
        c.vertices.push_back(out);
    }
    c.sprite = image.OverrideSprite();
    Color color = image.GetColor() * image.TintColor();
    color.a *= e.groupAlpha;
    c.color = color;
    c.clip = e.clip;
    if (e.inverseMasked) {
        c.exclude = e.stencil;
    }
    if (!camera) {
        Keep(first, key);
    }
}

void DrawList::Kept::AddText(const Text& text, const UIGraphicEntry& e, const Camera* camera) {
    auto* rt = AsRectTransform(text.Owner()->GetTransform().get());
    if (!rt || text.GetText().empty()) {
        return;
    }
    const TextLayoutResult& layout = text.LayoutInRect(e.rect.Size());
    GraphicKey key;
    if (!camera) {
        CommonKey(key, text, e);
        key.layout = text.LayoutInRectStamp();
        key.font = text.GetFont().get();
        key.fontSize = text.FontSize();
        if (Reuse(key)) {
            return;
        }
    }
    ++listedAnew;
    const Rect r = e.rect;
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
    const std::size_t first = cursor;
    const Color tint = text.TintColor();
    // The inline sprites' boxes come first, then the text command with the other pieces.
    for (const auto& p : layout.pieces) {
        if (!p.isSprite) {
            continue;
        }
        // An inline sprite draws as a small square of its tint until sprite atlases exist.
        Color color = p.color * tint;
        color.a *= e.groupAlpha;
        const float pixelSize = text.FontSize() * scale;
        const Vector2 topLeft = toScreen({r.XMin() + p.x, r.YMax() + p.y});
        DrawCommand& box = Next(DrawCommand::Kind::Geometry);
        float s = pixelSize * 0.8f;
        Vector2 tl = topLeft + Vector2{p.width * scale * 0.1f, -pixelSize * 0.15f};
        Vector2 a{tl.x, tl.y - s}, b{tl.x, tl.y}, cc{tl.x + s, tl.y}, d{tl.x + s, tl.y - s};
        box.vertices.insert(box.vertices.end(),
                            {{a, {0, 0}}, {b, {0, 1}}, {cc, {1, 1}}, {a, {0, 0}}, {cc, {1, 1}}, {d, {1, 0}}});
        box.color = color;
        box.clip = e.clip;
    }
    const std::size_t texts =
        layout.pieces.size() -
        static_cast<std::size_t>(std::count_if(layout.pieces.begin(), layout.pieces.end(),
                                               [](const TextPiece& p) { return p.isSprite; }));
    if (texts > 0) {
        DrawCommand& c = Next(DrawCommand::Kind::Text);
        c.font = text.GetFont().get();
        c.clip = e.clip;
        c.texts.resize(texts);
        std::size_t i = 0;
        for (const auto& p : layout.pieces) {
            if (p.isSprite) {
                continue;
            }
            DrawText& t = c.texts[i++];
            t.text = p.text;
            t.color = p.color * tint;
            t.color.a *= e.groupAlpha;
            t.topLeft = toScreen({r.XMin() + p.x, r.YMax() + p.y});
            t.pixelSize = text.FontSize() * scale;
            t.cellWidth = p.monospace ? p.width * scale : 0.0f;
            t.angle = angle;
            t.isSprite = false;
        }
    }
    if (!camera) {
        Keep(first, key);
    }
}

// Each live particle as a square of its size facing the screen, tinted by its colour and showing
// the system's texture region, through `camera` (none: the particles are in screen pixels, as
// under an overlay canvas).
void DrawList::Kept::AddParticles(const ParticleSystem& system, const Camera* camera) {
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
    const std::size_t first = cursor;
    DrawCommand& c = Next(DrawCommand::Kind::Geometry);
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
    if (c.vertices.empty()) {
        // Every particle behind the camera: the slot is given back.
        cursor = first;
    }
}

const DrawFrame& DrawList::Kept::Update() {
    cursor = 0;
    listedAnew = 0;
    frame.background = Color::black();
    Canvas::ForceUpdateCanvases();
    CanvasWalk::RootCanvases(roots);
    CanvasWalk::Collect(roots, batches);
    // Particle systems draw in their place: those under a canvas with its graphics (flying icons
    // stay under the pop-ups above their canvas), the others among the world's sprites.
    sprites.clear();
    worldParticles.clear();
    batchParticles.clear();
    if (auto* engine = Engine::CurrentOrNull()) {
        engine->ForEachRoot([&](const GameObject& root) {
            if (root.ActiveSelf()) {
                Gather(root);
            }
        });
    }
    Camera::AllCameras(cameras);
    if (!cameras.empty()) {
        frame.background = cameras.front()->BackgroundColor();
    }
    for (const auto& camera : cameras) {
        AddWorld(*camera, camera == cameras.front());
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
                if (e.graphic->KindBits() & ComponentKinds::Image) {
                    AddImage(static_cast<const Image&>(*e.graphic), e, b.camera);
                } else if (e.graphic->KindBits() & ComponentKinds::Text) {
                    AddText(static_cast<const Text&>(*e.graphic), e, b.camera);
                }
            }
            for (const auto& [batch, system] : batchParticles) {
                if (batch == i) {
                    AddParticles(*system, b.camera);
                }
            }
        }
    }
    frame.commands.resize(cursor);
    slots.resize(cursor);
    return frame;
}

DrawList::DrawList() : kept_(std::make_unique<Kept>()) {}

DrawList::~DrawList() = default;

const DrawFrame& DrawList::Update() {
    return kept_->Update();
}

std::size_t DrawList::GraphicsListedAnew() const {
    return kept_->listedAnew;
}

DrawFrame DrawList::Build() {
    DrawList list;
    list.Update();
    return std::move(list.kept_->frame);
}

} // namespace engine
