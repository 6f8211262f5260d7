// A fresh headless engine with one scene, for the toolkit's component tests.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/CultureScope.h"
#include "support/TestSupport.h"
#include "system/CultureInfo.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using testsupport::CultureScope;

// Gives each test its own engine and temporary directory. The directory is declared first and so
// outlives the engine that uses it.
struct UiTest : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        // Tests of the version text expect this value.
        options.version = "1.2";
        options.assetsRoot = dir.Path() + "/assets";
        engine = std::make_unique<engine::Engine>(options);
        engine->Scenes().CreateScene("test");
    }
    void TearDown() override { engine.reset(); }

    sys::Ref<engine::GameObject> Object(const std::string& name = "Object") {
        return engine::GameObject::Create(name);
    }
    // Runs n engine steps of delta seconds each, so the time that passes is n times delta.
    void Frames(int n, double delta = 0.05) {
        for (int i = 0; i < n; ++i) {
            engine->Step(delta);
        }
    }
};

// An object with a text component and a view of type V over it.
template <class V> struct TextObjectTest : UiTest {
    sys::Ref<engine::GameObject> object;
    sys::Ref<engine::Text> text;
    sys::Ref<V> view;

    // The base must run first, as objects need its engine and scene. The text component is added
    // before the view that writes to it.
    void SetUp() override {
        UiTest::SetUp();
        object = Object("Label");
        text = object->template AddComponent<engine::Text>();
        view = object->template AddComponent<V>();
    }
    // References are dropped before the engine they belong to is destroyed.
    void TearDown() override {
        view = nullptr;
        text = nullptr;
        object = nullptr;
        UiTest::TearDown();
    }
    // Reads the text component, not the view, so tests see what was rendered.
    std::string Shown() const { return text->GetText(); }
};
