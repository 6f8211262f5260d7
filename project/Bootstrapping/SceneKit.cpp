/*
 * Makes the basic pieces of the UI that is built in code. Rect underlies them: it places an object
 * by fractions of its parent, Panel and Label add a graphic to it, and Button, FillBar and
 * PopUpPanel combine those. Objects are parented as they are created, so the order of calls is the
 * order of drawing.
 */
#include "Bootstrapping/SceneKit.h"

#include "SceneManagement/SceneRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::Ringfort::Bootstrapping::Kit {

using engine::GameObject;

sys::Ref<GameObject> Rect(const std::string& name, const sys::Ref<GameObject>& parent, Anchors anchors) {
    // A null parent makes a root object, which is how Canvas uses it.
    auto go = parent ? GameObject::Create(name, parent->GetTransform()) : GameObject::Create(name);
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchors.min, anchors.max);
    // Zero offsets pin the edges to the anchors: 0.1 to 0.6 across a parent 1000 wide gives 100 to
    // 600.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return go;
}

sys::Ref<GameObject> Canvas(const std::string& name, int sortingOrder) {
    auto root = Rect(name, nullptr);
    root->AddComponent<SceneManagement::SceneRoot>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

sys::Ref<engine::Image> Panel(const std::string& name, const sys::Ref<GameObject>& parent, Anchors anchors,
                              engine::Color color) {
    auto image = Rect(name, parent, anchors)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

sys::Ref<engine::Text> Label(const std::string& name, const sys::Ref<GameObject>& parent, Anchors anchors,
                             const std::string& text, float fontSize, engine::Color color,
                             engine::TextAlignment alignment) {
    auto label = Rect(name, parent, anchors)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetWordWrapping(true);
    // Text lets taps through, so a caption does not block the button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

sys::Ref<engine::Button> Button(const std::string& name, const sys::Ref<GameObject>& parent, Anchors anchors,
                                const std::string& caption, engine::Color color, float fontSize) {
    auto background = Panel(name, parent, anchors, color);
    auto button = background->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    // CaptionOf finds this child by its name, so the two strings must stay the same.
    Label("Caption", background->GetGameObject(), Stretch, caption, fontSize);
    return button;
}

sys::Ref<UI::FillBar> FillBar(const std::string& name, const sys::Ref<GameObject>& parent, Anchors anchors,
                              engine::Color fillColor) {
    auto back = Panel(name, parent, anchors, Colors::BarBack);
    back->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto fill = Panel("Fill", back->GetGameObject(), Stretch, fillColor);
    fill->SetRaycastTarget(false);
    auto bar = back->GetGameObject()->AddComponent<UI::FillBar>();
    bar->fillBarTransform = fill->GetGameObject()->GetComponent<engine::RectTransform>();
    bar->flashGraphics = {};
    bar->fillValue = 0.0f;
    // Called last, because it has to see the transform and the value set above.
    bar->OnValidate();
    return bar;
}

sys::Ref<UI::TextView> View(const sys::Ref<engine::Text>& label, const std::string& format, int arguments) {
    auto view = label->GetGameObject()->AddComponent<UI::TextView>();
    view->text = label;
    // With an empty format the view gets no format string, and arguments is ignored.
    if (!format.empty()) {
        view->SetFormatString(format, arguments);
    }
    return view;
}

// Expects a button made by Button above, or one with a child named "Caption"; the result of Find
// is used directly.
sys::Ref<engine::Text> CaptionOf(const sys::Ref<engine::Button>& button) {
    return button->GetGameObject()
        ->GetTransform()
        ->Find("Caption")
        ->GetGameObject()
        ->GetComponent<engine::Text>();
}

sys::Ref<GameObject> PopUpPanel(const sys::Ref<GameObject>& canvas, const std::string& title,
                                Anchors anchors) {
    auto panel = Panel("Panel", canvas, anchors, Colors::Panel)->GetGameObject();
    // The title takes the band from 0.78 to 0.95 of the panel, so callers should keep their
    // content below 0.78.
    Label("Title", panel, {{0.05f, 0.78f}, {0.95f, 0.95f}}, title, 64.0f, Colors::Title);
    return panel;
}

} // namespace Kavo::Ringfort::Bootstrapping::Kit
