// One headless engine for a test: the log captured, the data folder in a fresh temporary folder,
// frames stepped at 1/60 s as headless runs step them. Test fixtures derive from it.
#pragma once

#include "engine/Engine.h"
#include "support/TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class HeadlessEngine {
public:
    explicit HeadlessEngine(const std::string& version = "1.0")
        : engine{engine::EngineOptions{.headless = true,
                                       .persistentDataPath = dir.Path(),
                                       .assetsRoot = dir.Path() + "/assets",
                                       .version = version}} {}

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

    LogCapture log;
    TempDir dir;
    // What the test's behaviours record; before the engine, whose shutdown still records into it.
    std::vector<std::string> calls;
    engine::Engine engine;
};

} // namespace testsupport
