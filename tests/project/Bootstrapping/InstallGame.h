// A game that runs one install step the start-up does not run, over the shipped runner and its
// assets: the entry step is replaced by `TEntry`, whose run prepares the container as the start-up
// does and then installs the feature. Frames are stepped by hand at 60 a second.
#pragma once

#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "engine/Engine.h"

#include <memory>
#include <string>

namespace installtest {

template <class TEntry> struct InstallGame {
    explicit InstallGame(const std::string& dataFolder) {
        engine::EngineOptions options;
        options.persistentDataPath = dataFolder;
        engine = std::make_unique<engine::Engine>(options);
        Kavo::Ringfort::Bootstrapping::RegisterBootstrappingClasses(engine->Assets());
        runner = engine->Assets().Load<Kavo::Ringfort::Bootstrapping::ProjectBootstrapRunner>(
            Kavo::Ringfort::Bootstrapping::RunnerAssetPath);
        const auto& loaded = runner->bootstrapEntry->Value();
        entry->playerPrefsController = loaded->playerPrefsController;
        entry->audioMixer = loaded->audioMixer;
    }
    ~InstallGame() {
        runner->Reset();
        engine.reset();
    }
    // Runs the start-up until bootstrapped (at most 30 seconds of frames).
    bool Start() {
        runner->bootstrapEntry->SetValue(entry);
        runner->Initialize(sys::TimeSpan::FromSeconds(30));
        for (int i = 0; i < 60 * 30 && !runner->IsBootstrapped()->Value(); ++i) {
            Frames(1);
        }
        return runner->IsBootstrapped()->Value();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine->Step(1.0 / 60.0);
        }
    }
    template <class T> sys::Ref<T> Get() const { return runner->Container()->Get<T>(); }

    std::unique_ptr<engine::Engine> engine;
    sys::Ref<TEntry> entry = sys::MakeRef<TEntry>();
    sys::Ref<Kavo::Ringfort::Bootstrapping::ProjectBootstrapRunner> runner;
};

} // namespace installtest
