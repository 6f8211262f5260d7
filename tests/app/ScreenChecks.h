// What the screen tests of the game share: where UI and world objects are drawn, the pixels of a
// screenshot around them, and the battle's bodies found in the scene graph.
#pragma once

#include "Bootstrapping/SceneNames.h"
#include "InProcessGame.h"
#include "engine/math/Rect.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace apptests {

using testsupport::Rgb;

inline Rgb Bytes(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Where a UI object is drawn, in pixels from the bottom-left corner of the screen.
inline engine::Rect OnScreen(const sys::Ref<engine::GameObject>& object) {
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(object->GetTransform());
    auto canvas = object->GetComponentInParent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
    return engine::RectTransformUtility::ScreenRect(*rect, canvas ? canvas->ScreenCamera().get() : nullptr);
}

inline engine::Vector2 OnScreen(const engine::Vector3& world) {
    const auto point = engine::Camera::Main()->WorldToScreenPoint(world);
    return {point.x, point.y};
}

struct Picture : testsupport::Screenshot {
    using Screenshot::At;
    using Screenshot::Screenshot;

    Rgb At(engine::Vector2 point) const {
        return Screenshot::At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // The pixels of `rect` (shrunk by `inset` on each side) of colour `colour`.
    int Count(const engine::Rect& rect, const Rgb& colour, float inset = 0.0f) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y + inset); y < static_cast<int>(rect.y + rect.height - inset);
             ++y) {
            for (int x = static_cast<int>(rect.x + inset); x < static_cast<int>(rect.x + rect.width - inset);
                 ++x) {
                count += Near(Screenshot::At(x, y), colour) ? 1 : 0;
            }
        }
        return count;
    }
    // The pixels of `rect` far from its fill (glyphs on a plain background), dimmed or not.
    int Marked(const engine::Rect& rect) const {
        const Rgb fill = Fill(rect);
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                count += std::abs(Screenshot::At(x, y).Sum() - fill.Sum()) > 90 ? 1 : 0;
            }
        }
        return count;
    }
    // A thin band along the inside of the left edge of `rect`: its fill, clear of any caption.
    Rgb Fill(const engine::Rect& rect) const {
        return Screenshot::At(static_cast<int>(rect.x + 4.0f), static_cast<int>(rect.y + rect.height / 2.0f));
    }
};

// A text of the scene by its object's name.
inline std::string TextOf(const Game& game, const std::string& scene, const std::string& name) {
    auto object = game.Object(scene, name);
    auto text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetParsedText() : "<no text " + name + ">";
}

inline bool Reddish(const Rgb& c) {
    return c.r > 2 * c.g && c.r > 2 * c.b;
}
inline bool Bluish(const Rgb& c) {
    return c.b > c.r + c.r / 2 && c.b > c.g + c.g / 3;
}

// The visible bodies of a root object's children (the enemies, the heroes) in the battle scene.
inline std::vector<sys::Ref<engine::SpriteRenderer>> Bodies(const Game& game, const std::string& root) {
    std::vector<sys::Ref<engine::SpriteRenderer>> bodies;
    auto object = game.Object(boot::Scenes::Game, root);
    if (!object) {
        return bodies;
    }
    for (const auto& sprite : object->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (sprite->GetGameObject()->Name() == "Body") {
            bodies.push_back(sprite);
        }
    }
    return bodies;
}

// The battlefield's grass on the screen.
inline engine::Rect Battlefield(const Game& game) {
    auto grass = game.Object(boot::Scenes::Game, "Battlefield/Grass");
    const auto centre = grass->GetTransform()->Position();
    const auto size = grass->GetTransform()->LossyScale();
    const auto low = OnScreen({centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, 0.0f});
    const auto high = OnScreen({centre.x + size.x / 2.0f, centre.y + size.y / 2.0f, 0.0f});
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

inline bool Inside(const engine::Rect& rect, engine::Vector2 point) {
    return point.x > rect.x && point.y > rect.y && point.x < rect.x + rect.width &&
           point.y < rect.y + rect.height;
}

// The picture a renderer just wrote to `path`, also kept as `name`.png in the folder
// RINGFORT_TEST_SCREENSHOTS names, if any.
inline std::unique_ptr<Picture> ReadScreenshot(const std::string& path, const std::string& name) {
    if (const char* keep = std::getenv("RINGFORT_TEST_SCREENSHOTS"); keep && *keep) {
        std::filesystem::create_directories(keep);
        std::filesystem::copy_file(path, std::string(keep) + "/" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    auto picture = std::make_unique<Picture>(path);
    EXPECT_TRUE(picture->Loaded());
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 1920);
    return picture;
}

} // namespace apptests
