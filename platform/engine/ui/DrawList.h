// One frame as a list of drawing commands in screen pixels (origin bottom-left): world sprites
// by camera and sorting, then camera and world canvases, then overlay canvases, each by sorting
// order and in hierarchy order. Both renderers draw this list, so headless screenshots and the
// window show the same picture.
#pragma once

#include "engine/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct DrawVertex {
    Vector2 position;            // screen pixels
    Vector2 uv;                  // 0..1 over the sprite's region
    Color tint = Color::white(); // multiplied into the command's colour (gradients)
};

struct DrawText {
    std::string text;
    Color color;
    Vector2 topLeft; // screen pixels
    float pixelSize = 0.0f;
    float cellWidth = 0.0f; // > 0: centre the text in a cell this wide
    float angle = 0.0f;     // degrees the text's baseline turns counter-clockwise on the screen
    bool isSprite = false;
};

struct DrawCommand {
    enum class Kind { Geometry, Text };
    Kind kind = Kind::Geometry;
    // Triangles; a null sprite (or one without a picture) fills them with the colour.
    std::vector<DrawVertex> vertices;
    sys::Ref<Sprite> sprite;
    Color color;
    const Font* font = nullptr;
    std::vector<DrawText> texts;
    std::optional<Rect> clip;
    // Draw only outside this rectangle (an inverse mask).
    std::optional<Rect> exclude;
};

struct DrawFrame {
    Color background = Color::black();
    std::vector<DrawCommand> commands;
};

// Lists frames of the running engine. An instance keeps the last frame it listed: a graphic
// whose drawing inputs (placement, rectangle, settings, canvas group alpha, clip) are what they
// were keeps its commands as they are, so a frame in which little changed costs little and a
// steady one allocates nothing.
class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Updates the canvases (placement and layout) and lists this frame; valid until the next call.
    const DrawFrame& Update();
    // The same, listed from nothing (screenshots, tests).
    static DrawFrame Build();
    // How many UI graphics the last Update listed anew instead of keeping their commands.
    std::size_t GraphicsListedAnew() const;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

} // namespace engine
