// The graphics of the UIs in drawing order, with what applies to each (canvas groups, masks,
// sorting): what the renderers draw and the canvases hit-test.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Camera;
class Graphic;

// A world placement as an affine map: the world images of the local axes (scale included) and
// of the origin, composed down the walk.
struct UIPlacement {
    Vector3 x{1.0f, 0.0f, 0.0f};
    Vector3 y{0.0f, 1.0f, 0.0f};
    Vector3 z{0.0f, 0.0f, 1.0f};
    Vector3 origin{};
};

struct UIGraphicEntry {
    Graphic* graphic = nullptr;
    // Where the walk found the graphic's object and its rectangle (empty without a rect
    // transform): what a kept drawing of it is checked against.
    UIPlacement placement;
    Rect rect;
    // The combined alpha of the canvas groups above.
    float groupAlpha = 1.0f;
    bool blocksRaycasts = true;
    // Screen rectangle the graphic is cut to (rect masks and, for ordinary graphics, stencil masks).
    std::optional<Rect> clip;
    // The innermost stencil mask's screen rectangle: an inverse-masked graphic draws outside it.
    std::optional<Rect> stencil;
    // Whether the graphic draws outside the stencil instead of inside it.
    bool inverseMasked = false;
    // False for a mask's hidden graphic: it still shapes the mask and takes rays, but draws nothing.
    bool drawn = true;
};

struct UIBatch {
    Canvas* canvas = nullptr; // the root canvas, or the nested canvas that overrides sorting
    const Camera* camera = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::vector<UIGraphicEntry> entries;
};

class CanvasWalk {
public:
    // Every enabled root canvas in hierarchy order.
    static std::vector<Canvas*> RootCanvases();
    static void RootCanvases(std::vector<Canvas*>& out);
    // The batches of the given root canvases, sorted for drawing (back to front); graphic depths
    // are renumbered in that order.
    static std::vector<UIBatch> Collect(const std::vector<Canvas*>& roots);
    // The same into `out`, whose batches' entry lists are reused.
    static void Collect(const std::vector<Canvas*>& roots, std::vector<UIBatch>& out);
    static void Collect(Canvas& root, std::vector<UIBatch>& out);
    static bool Inside(const std::optional<Rect>& r, float x, float y);
};

} // namespace engine
