// The game in this process as the executable starts it, over the shipped assets and a data folder
// of its own: frames stepped by the test, scenes and buttons found by name.
#pragma once

#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "Bootstrapping/SceneNames.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace apptests {

namespace boot = Kavo::Ringfort::Bootstrapping;

// Starts an engine on the given data folder, loads the runner asset, prepares its entry step and
// loads the start scene; after that the game advances when a test steps it through Frames or
// Until. The usual path is Until on a condition such as Loaded, a button press through Find or
// AcceptTerms, then Until on Bootstrapped. Int and Big read amounts out of the runner's container,
// so the inventory must be bound before they are called. Follow gathers the progress values along
// the way for checks afterwards.
struct Game {
    // An entry passed in replaces the loaded step but takes over its playerPrefsController and
    // audioMixer, which a step made in code does not get from the asset.
    explicit Game(const std::string& dataFolder, sys::Ref<boot::BootstrapProjectInternal> entry = nullptr) {
        engine::EngineOptions options;
        options.persistentDataPath = dataFolder;
        engine = std::make_unique<engine::Engine>(options);
        boot::RegisterBootstrappingClasses(engine->Assets());
        runner = engine->Assets().Load<boot::ProjectBootstrapRunner>(boot::RunnerAssetPath);
        if (entry) {
            const auto& loaded = runner->bootstrapEntry->Value();
            entry->playerPrefsController = loaded->playerPrefsController;
            entry->audioMixer = loaded->audioMixer;
            runner->bootstrapEntry->SetValue(entry);
        }
        // Set after the swap, so that the entry in use gets both fields whether it was loaded or
        // passed in.
        runner->bootstrapEntry->Value()->random = sys::MakeRef<boot::RunRandom>(5);
        runner->bootstrapEntry->Value()->runner = runner;
        boot::RegisterBootstrapScenes(engine->Scenes(), runner);
        boot::RegisterGameScenes(engine->Scenes(), engine->Assets());
        // Subscribed before the start scene is loaded, so that the first start signal is not
        // missed.
        progress = runner->OnStartRunning()->Subscribe([this](const rx::Unit&) { Follow(); });
        engine->Scenes().LoadScene(boot::StartSceneName);
    }
    // The callbacks capture this, so they are cut off before the members they write to go.
    // followed is still null if no progress was offered. Members are then destroyed in reverse
    // order, the engine last.
    ~Game() {
        progress->Dispose();
        if (followed) {
            followed->Dispose();
        }
    }

    // Subscribes once: with followed set, a further start signal does nothing, so values are not
    // recorded twice.
    void Follow() {
        if (!followed && runner->Progress()) {
            followed = runner->Progress()->Subscribe([this](const float& value) {
                seen.push_back(value);
                // Values 0.125, 0.5 and 1.0 all land in seen, but highestBeforeDone ends at 0.5.
                if (!runner->IsBootstrapped()->Value() && value < 1.0f) {
                    highestBeforeDone = std::max(highestBeforeDone, value);
                }
            });
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine->Step(1.0 / 60.0);
        }
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more at the end, so the last step counts too. The default 1200 frames are 20 seconds of game
    // time.
    bool Until(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine->Step(1.0 / 60.0);
        }
        return done();
    }
    bool Loaded(const std::string& scene) const { return engine->Scenes().GetSceneByName(scene) != nullptr; }
    bool Bootstrapped() const { return runner->IsBootstrapped()->Value(); }
    // An object of a loaded scene: the first one named like the path's first part, then the rest of
    // the path below it ("Panel/Title").
    sys::Ref<engine::GameObject> Object(const std::string& scene, const std::string& path) const {
        auto loaded = engine->Scenes().GetSceneByName(scene);
        if (!loaded) {
            return nullptr;
        }
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (const auto& root : loaded->GetRootGameObjects()) {
            for (const auto& transform : root->GetComponentsInChildren<engine::Transform>(true)) {
                if (transform->GetGameObject()->Name() != first) {
                    continue;
                }
                if (slash == std::string::npos) {
                    return transform->GetGameObject();
                }
                // For "Panel/Title" this looks for "Title" below a "Panel"; if it is not there,
                // the search goes on to the next object named "Panel".
                if (auto below = transform->Find(path.substr(slash + 1))) {
                    return below->GetGameObject();
                }
            }
        }
        return nullptr;
    }
    // Returns null both for a scene that is not loaded and for a missing button, which lets
    // AcceptTerms poll with it.
    sys::Ref<engine::Button> Find(const std::string& scene, const std::string& name) const {
        auto loaded = engine->Scenes().GetSceneByName(scene);
        if (!loaded) {
            return nullptr;
        }
        for (const auto& root : loaded->GetRootGameObjects()) {
            for (const auto& button : root->GetComponentsInChildren<engine::Button>(true)) {
                if (button->GetGameObject()->Name() == name) {
                    return button;
                }
            }
        }
        return nullptr;
    }
    const sys::Ref<Kavo::Bootstrap::BootstrappingContainer>& Container() const { return runner->Container(); }
    std::int32_t Int(const std::string& id) const {
        return Container()
            ->Get<Kavo::Inventory::IInventoryItemCollection>()
            ->GetStackableItemAmount<std::int32_t>(id)
            ->Value();
    }
    Kavo::BigNumbers::BigNumber Big(const std::string& id) const {
        return Container()
            ->Get<Kavo::Inventory::IInventoryItemCollection>()
            ->GetStackableItemAmount<Kavo::BigNumbers::BigNumber>(id)
            ->Value();
    }
    std::size_t LiveAudioSources() const {
        std::size_t count = 0;
        for (const auto& root : engine->AllRoots()) {
            count += root->GetComponentsInChildren<engine::AudioSource>(true).size();
        }
        return count;
    }
    // A failed ASSERT leaves just this function, so callers still have to check that the start-up
    // went on. The press does not wait for it.
    void AcceptTerms() {
        ASSERT_TRUE(Until([this] { return Find(boot::Scenes::AcceptTerms, "AcceptButton") != nullptr; }));
        Find(boot::Scenes::AcceptTerms, "AcceptButton")->Press();
    }

    std::unique_ptr<engine::Engine> engine;
    sys::Ref<boot::ProjectBootstrapRunner> runner;
    sys::Ref<rx::IDisposable> progress;
    sys::Ref<rx::IDisposable> followed;
    std::vector<float> seen;
    float highestBeforeDone = 0.0f;
};

} // namespace apptests
