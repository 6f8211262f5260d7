/*
 * Turns an image's settings and rectangle into a triangle list, and derives its preferred size
 * from the sprite. BuildMesh picks one path in a fixed order: a sliced sprite with borders is
 * finished first, then aspect preservation shrinks the rectangle, then the fill cuts what is left.
 * Linear fills and plain images end in Quad, radial ones in Fan, which asks BoundaryPoint for the
 * outline. Positions are in the rectangle's local space, while texture coordinates run 0 to 1 over
 * the sprite's region.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The sprite's density relative to the canvas, times the multiplier: a 100 sprite on a 100 canvas
// with multiplier 2 gives 2, so a 64 pixel wide region prefers 32 units. Missing sprite or canvas
// counts as 100, and a reference of zero or less makes the ratio 1 instead of dividing by it.
float Image::PixelsPerUnit() const {
    float spritePpu = OverrideSprite() ? OverrideSprite()->PixelsPerUnit() : 100.0f;
    auto canvas = GetCanvas();
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    float ppu = reference > 0.0f ? spritePpu / reference : 1.0f;
    return ppu * settings_.pixelsPerUnitMultiplier;
}

float Image::PreferredWidth() const {
    const auto& s = OverrideSprite();
    return s ? s->TextureRect().width / PixelsPerUnit() : 0.0f;
}

float Image::PreferredHeight() const {
    const auto& s = OverrideSprite();
    return s ? s->TextureRect().height / PixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    auto rt = GetRectTransform();
    if (!rt || !OverrideSprite()) {
        return;
    }
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to a stretched one.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

namespace {

using Vertex = Image::Vertex;

// Two triangles with six unshared vertices, both clockwise with y up.
void Quad(std::vector<Vertex>& out, Rect r, Rect uv) {
    Vertex bl{{r.XMin(), r.YMin()}, {uv.XMin(), uv.YMin()}};
    Vertex tl{{r.XMin(), r.YMax()}, {uv.XMin(), uv.YMax()}};
    Vertex tr{{r.XMax(), r.YMax()}, {uv.XMax(), uv.YMax()}};
    Vertex br{{r.XMax(), r.YMin()}, {uv.XMax(), uv.YMin()}};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Nine parts: corners at their size, edges stretched along, the middle both ways. A rectangle
// smaller than its borders shrinks them in proportion.
void Sliced(std::vector<Vertex>& out, Rect r, Vector4 border, Rect region, float pixelsPerUnit) {
    float left = border.x / pixelsPerUnit, bottom = border.y / pixelsPerUnit;
    float right = border.z / pixelsPerUnit, top = border.w / pixelsPerUnit;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5: the columns meet at 15 and
    // the middle one vanishes. Each axis shrinks on its own.
    if (left + right > r.width && left + right > 0.0f) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    // Texture cuts use the unscaled border in sprite pixels, so a shrunken corner still shows its
    // whole piece of the picture.
    const float us[4] = {0.0f, border.x / region.width, 1.0f - border.z / region.width, 1.0f};
    const float vs[4] = {0.0f, border.y / region.height, 1.0f - border.w / region.height, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]) {
                Quad(out, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                     Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]));
            }
        }
    }
}

// Where a ray from `c` at `degrees` leaves the rectangle.
Vector2 BoundaryPoint(Rect r, Vector2 c, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::max();
    // The nearer of the two sides the ray faces wins. The threshold matters for centres on an
    // edge: the cosine of 90 degrees comes out as a tiny non-zero number, and dividing a zero
    // distance by it would give t = 0 and collapse the point onto the centre.
    if (d.x > 1e-6f) {
        t = std::min(t, (r.XMax() - c.x) / d.x);
    } else if (d.x < -1e-6f) {
        t = std::min(t, (r.XMin() - c.x) / d.x);
    }
    if (d.y > 1e-6f) {
        t = std::min(t, (r.YMax() - c.y) / d.y);
    } else if (d.y < -1e-6f) {
        t = std::min(t, (r.YMin() - c.y) / d.y);
    }
    if (t == std::numeric_limits<float>::max() || t < 0.0f) {
        t = 0.0f;
    }
    return c + d * t;
}

// Emits one triangle from the centre per stretch of outline between neighbouring angles. `from`
// and `to` are in degrees, and either may be the larger.
void Fan(std::vector<Vertex>& out, Rect r, Vector2 c, float from, float to) {
    auto uvOf = [&](Vector2 p) {
        return Vector2{r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f,
                       r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f};
    };
    // The boundary bends only at the corners, so the sweep's ends and the corners in between
    // give the exact outline.
    // The ends and at most one turn of each corner (the sweep is at most a full turn).
    float angles[6] = {from};
    std::size_t count = 1;
    const Vector2 corners[4] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    float lo = std::min(from, to), hi = std::max(from, to);
    for (const auto& k : corners) {
        Vector2 d = k - c;
        // A corner that is the centre itself has no direction, as in a quarter fill.
        if (d.SqrMagnitude() < 1e-12f) {
            continue;
        }
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 gives -180 to 180, but a sweep may run far below that, so each corner is tried at
        // every whole turn. Sweeping 90 to -234 on a square, the top-left corner at 135 is tried
        // at -585 and -225, and the latter falls inside. Corners exactly on an end are left out,
        // as the end already gives that point.
        for (float shifted = a - 720.0f; shifted <= hi; shifted += 360.0f) {
            if (shifted > lo && shifted < hi && count < 5) {
                angles[count++] = shifted;
            }
        }
    }
    // In sweep order (at most four to place).
    for (std::size_t i = 2; i < count; ++i) {
        // An insertion sort that leaves angles[0], the sweep's start, in place; it sorts downward
        // when the sweep is clockwise.
        for (std::size_t j = i; j > 1 && (from < to ? angles[j] < angles[j - 1] : angles[j] > angles[j - 1]);
             --j) {
            std::swap(angles[j], angles[j - 1]);
        }
    }
    angles[count++] = to;
    Vector2 prev = BoundaryPoint(r, c, angles[0]);
    for (std::size_t i = 1; i < count; ++i) {
        Vector2 next = BoundaryPoint(r, c, angles[i]);
        out.push_back({c, uvOf(c)});
        out.push_back({prev, uvOf(prev)});
        out.push_back({next, uvOf(next)});
        prev = next;
    }
}

} // namespace

std::vector<Vertex> Image::BuildMesh() const {
    std::vector<Vertex> out;
    BuildMesh(out);
    return out;
}

void Image::BuildMesh(std::vector<Vertex>& out) const {
    out.clear();
    auto* rt = AsRectTransform(GetTransform().get());
    if (!rt) {
        return;
    }
    Rect r = rt->GetRect();
    const auto& sprite = OverrideSprite();
    // A sprite without borders, or with an empty region, falls through to the paths below. That
    // also avoids dividing by the region's size in Sliced.
    if (settings_.type == Type::Sliced && sprite) {
        const Vector4 b = sprite->Border();
        const Rect region = sprite->TextureRect();
        if ((b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f) && region.width > 0.0f &&
            region.height > 0.0f) {
            Sliced(out, r, b, region, PixelsPerUnit());
            return;
        }
    }
    if (settings_.preserveAspect && sprite) {
        Rect tr = sprite->TextureRect();
        if (tr.width > 0.0f && tr.height > 0.0f && r.width > 0.0f && r.height > 0.0f) {
            float spriteRatio = tr.width / tr.height;
            float rectRatio = r.width / r.height;
            Vector2 pivot = rt->Pivot();
            // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height becomes
            // 50. The pivot shares out the spare 50: at 0.5 the picture moves up 25, at 0 it stays
            // at the bottom.
            if (spriteRatio > rectRatio) {
                float h = r.width / spriteRatio;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            } else {
                float w = r.height * spriteRatio;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            }
        }
    }
    if (settings_.type != Type::Filled || settings_.fillAmount >= 1.0f) {
        Quad(out, r, {0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    float f = settings_.fillAmount;
    if (f <= 0.0f) {
        return;
    }
    switch (settings_.fillMethod) {
    case FillMethod::Horizontal: {
        // The picture is cropped, not squeezed: a quarter fill from the right of a 100 wide
        // rectangle covers x 75 to 100 with u 0.75 to 1. Any origin other than Right fills from
        // the left.
        bool fromRight = settings_.fillOrigin == Right;
        Rect part{fromRight ? r.x + r.width * (1.0f - f) : r.x, r.y, r.width * f, r.height};
        Quad(out, part, {fromRight ? 1.0f - f : 0.0f, 0.0f, f, 1.0f});
        break;
    }
    case FillMethod::Vertical: {
        bool fromTop = settings_.fillOrigin == Top;
        Rect part{r.x, fromTop ? r.y + r.height * (1.0f - f) : r.y, r.width, r.height * f};
        Quad(out, part, {0.0f, fromTop ? 1.0f - f : 0.0f, 1.0f, f});
        break;
    }
    default: {
        Vector2 c;
        float start = 0.0f, sweep = 360.0f;
        // Wraps any origin into 0..3, negative ones too (-1 becomes 3), since it indexes the
        // tables below.
        int o = ((settings_.fillOrigin % 4) + 4) % 4;
        if (settings_.fillMethod == FillMethod::Radial360) {
            c = r.Center();
            // Here origin 1 starts at the right and 3 at the left, the reverse of the half-turn
            // table, where 1 is the left edge.
            static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            start = starts[o];
        } else if (settings_.fillMethod == FillMethod::Radial180) {
            static const Vector2 edges[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
            static const float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
            c = {r.x + r.width * edges[o].x, r.y + r.height * edges[o].y};
            start = starts[o];
            sweep = 180.0f;
        } else {
            // The centre sits in the corner, and the start angle runs along one of its sides, so a
            // clockwise quarter turn stays inside the rectangle.
            static const Vector2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
            static const float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            c = {r.x + r.width * corners[o].x, r.y + r.height * corners[o].y};
            start = starts[o];
            sweep = 90.0f;
        }
        // Clockwise turns toward smaller angles; counter-clockwise fills from the far end back.
        if (settings_.fillClockwise) {
            Fan(out, r, c, start, start - sweep * f);
        } else {
            Fan(out, r, c, start - sweep, start - sweep + sweep * f);
        }
        break;
    }
    }
}

} // namespace engine
