// A fresh headless engine per test (testsupport::HeadlessEngine), and a behaviour that records its
// callbacks.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace enginetest {

class EngineTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    EngineTest() : HeadlessEngine("1.2.3") {}
};

// Records its callbacks as "<object>.<callback>" into a shared list.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::vector<std::string>* out) : out_(out) {}
    Recorder(const Recorder&) = default;
    ENGINE_CLONEABLE(Recorder)

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const char* what) { out_->push_back(Name() + "." + what); }
    std::vector<std::string>* out_;
};

} // namespace enginetest
