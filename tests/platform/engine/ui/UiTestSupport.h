// A fresh engine with an 800 x 600 screen and one overlay canvas per test.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace uitest {

// The engine is a base class, so it is built before the canvas and destroyed after the canvas
// members are released. Constructors of derived fixtures can rely on both.
class UiTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    sys::Ref<engine::GameObject> canvasObject;
    sys::Ref<engine::Canvas> canvas;

    // The screen gets its size before the canvas is made, and the forced update runs once so that
    // tests start from a canvas that has been processed.
    UiTest() {
        engine.App().SetScreenSize(800, 600);
        canvasObject = engine::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
    }

    // Gives null when the object has a plain Transform, so pass it objects made by CreateUIObject.
    sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& go) {
        return std::dynamic_pointer_cast<engine::RectTransform>(go->GetTransform());
    }
    // A UI object under `parent` (the canvas when null), centred, of `size`.
    sys::Ref<engine::GameObject> Child(const std::string& name, engine::Vector2 size,
                                       sys::Ref<engine::GameObject> parent = nullptr) {
        auto go = engine::CreateUIObject(name, (parent ? parent : canvasObject)->GetTransform());
        Rect(go)->SetSizeDelta(size);
        return go;
    }
    // The position is an offset in pixels from the parent's centre: {0, 0} on the canvas is the
    // middle of the screen.
    sys::Ref<engine::Image> ImageAt(const std::string& name, engine::Vector2 anchored, engine::Vector2 size,
                                    sys::Ref<engine::GameObject> parent = nullptr) {
        auto go = Child(name, size, std::move(parent));
        Rect(go)->SetAnchoredPosition(anchored);
        return go->AddComponent<engine::Image>();
    }
};

} // namespace uitest
