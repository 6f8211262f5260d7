// A small kit for the scenes the game authors in code: a full-screen canvas with its scene root,
// panels, texts, buttons, images and fill bars laid out by anchors (fractions of the parent), in
// the game's colours, so that every scene reads the same and stays short.
#pragma once

#include "UI/FillBar/FillBar.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kavo::Ringfort::Bootstrapping::Kit {

// Where a rectangle sits in its parent: its lower-left and upper-right corners as fractions.
struct Anchors {
    engine::Vector2 min{0.0f, 0.0f};
    engine::Vector2 max{1.0f, 1.0f};
};
inline constexpr Anchors Stretch{};

namespace Colors {
inline const engine::Color Backdrop{0.11f, 0.16f, 0.22f, 1.0f};
inline const engine::Color Panel{0.18f, 0.24f, 0.32f, 0.97f};
inline const engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
inline const engine::Color Title{0.95f, 0.86f, 0.55f, 1.0f};
inline const engine::Color Body{0.92f, 0.94f, 0.96f, 1.0f};
inline const engine::Color Accept{0.30f, 0.68f, 0.38f, 1.0f};
inline const engine::Color Neutral{0.33f, 0.45f, 0.62f, 1.0f};
inline const engine::Color Danger{0.78f, 0.32f, 0.30f, 1.0f};
inline const engine::Color BarBack{0.04f, 0.05f, 0.07f, 1.0f};
inline const engine::Color BarFill{0.36f, 0.74f, 0.42f, 1.0f};
inline const engine::Color Field{0.24f, 0.36f, 0.22f, 1.0f};
} // namespace Colors

// The scene's first root object: a screen-space canvas over the whole screen with the scene's
// SceneRoot, drawn above canvases of lower sorting order.
sys::Ref<engine::GameObject> Canvas(const std::string& name, int sortingOrder);
// An empty rectangle (a place other components or presenters are put on).
sys::Ref<engine::GameObject> Rect(const std::string& name, const sys::Ref<engine::GameObject>& parent,
                                  Anchors anchors = Stretch);
// A rectangle filled with a colour.
sys::Ref<engine::Image> Panel(const std::string& name, const sys::Ref<engine::GameObject>& parent,
                              Anchors anchors, engine::Color color);
sys::Ref<engine::Text> Label(const std::string& name, const sys::Ref<engine::GameObject>& parent,
                             Anchors anchors, const std::string& text, float fontSize,
                             engine::Color color = Colors::Body,
                             engine::TextAlignment alignment = engine::TextAlignment::Center);
// A coloured button with a centred caption.
sys::Ref<engine::Button> Button(const std::string& name, const sys::Ref<engine::GameObject>& parent,
                                Anchors anchors, const std::string& caption, engine::Color color,
                                float fontSize = 44.0f);
// A bar over a dark back whose fill slides in from the left; its model is set by a presenter.
sys::Ref<UI::FillBar> FillBar(const std::string& name, const sys::Ref<engine::GameObject>& parent,
                              Anchors anchors, engine::Color fillColor = Colors::BarFill);
// A text view over a label, with a format of `arguments` slots (none: the whole text).
sys::Ref<UI::TextView> View(const sys::Ref<engine::Text>& label, const std::string& format = "",
                            int arguments = 0);
// The caption label of a kit button.
sys::Ref<engine::Text> CaptionOf(const sys::Ref<engine::Button>& button);
// A pop-up: a centred panel with a title; returns the panel.
sys::Ref<engine::GameObject> PopUpPanel(const sys::Ref<engine::GameObject>& canvas, const std::string& title,
                                        Anchors anchors = {{0.08f, 0.3f}, {0.92f, 0.7f}});

} // namespace Kavo::Ringfort::Bootstrapping::Kit
