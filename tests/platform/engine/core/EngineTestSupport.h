// A fresh engine per test, with its data folder in a temporary folder and the log captured.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    // Before the engine: the engine's shutdown still records into it.
    std::vector<std::string> calls;
    engine::Engine engine{engine::EngineOptions{true, dir.Path(), dir.Path() + "/assets", nullptr, "1.2.3"}};

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // Steps until `done` holds (at most `limit` frames); returns the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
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
