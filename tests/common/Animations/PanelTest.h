// A fresh engine with one scene and a "Panel" object whose ActiveHandler comes after the parts
// a fixture adds first.
#pragma once

#include "Animations/ActiveHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

struct PanelTest : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    sys::Ref<engine::GameObject> object;
    sys::Ref<Kavo::Animations::ActiveHandler> handler;

    void SetUp() override {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        engine = std::make_unique<engine::Engine>(options);
        engine->Scenes().CreateScene("test");
        object = engine::GameObject::Create("Panel");
        AddParts();
        handler = object->AddComponent<Kavo::Animations::ActiveHandler>();
    }
    void TearDown() override {
        handler = nullptr;
        DropParts();
        object = nullptr;
        engine.reset();
    }
    void Frames(int n, double delta = 0.05) {
        for (int i = 0; i < n; ++i) {
            engine->Step(delta);
        }
    }

protected:
    // Components the handler's animations drive, added before the handler.
    virtual void AddParts() {}
    virtual void DropParts() {}
};
