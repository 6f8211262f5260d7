#include "Audio/AudioController.h"
#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Haptics/IHapticsEnabledController.h"
#include "OverlayText/IOverlayTextController.h"
#include "Tooltips/ITooltipController.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace boot = Kavo::Ringfort::Bootstrapping;

namespace {

struct StartUpTest : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        engine = std::make_unique<engine::Engine>(options);
    }

    sys::Ref<Kavo::Bootstrap::BootstrappingContainer>
    RunEntry(const sys::Ref<boot::BootstrapProjectInternal>& step) {
        auto container = sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>();
        auto run = step->Run(container, tasks::CancellationToken());
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return container;
    }
};

} // namespace

TEST_F(StartUpTest, EveryModulesAssetClassesAreRegisteredInOneCall) {
    auto& db = engine->Assets();
    boot::RegisterBootstrappingClasses(db);
    // One class at least of each module, and the start-up's own.
    const char* classes[] = {"AudioMixer",
                             "AnimationClip",
                             "FloatReactiveAsset",
                             "PooledReactiveAssetReferenceComponentsManagerReactiveAsset",
                             "PlayerPrefsController",
                             "ReactiveDatabaseDocumentReactiveAsset",
                             "RequestHandlerReactiveAsset",
                             "RemoteConfigProviderReactiveReactiveAsset",
                             "Always",
                             "OnlyOncePlayerPrefs",
                             "Delay",
                             "CommandAsset",
                             "CompositeTickableReactiveAsset",
                             "ActionQueueReactiveAsset",
                             "TimeProviderReactiveAsset",
                             "SerializerToPathReactiveAsset",
                             "DeserializerFromPathReactiveAsset",
                             "SignalBusReactiveAsset",
                             "AnalyticsServiceReactiveAsset",
                             "SessionProviderReactiveAsset",
                             "IsSessionCount",
                             "FlyingIconsControllerReactiveAsset",
                             "OverlayTextControllerReactiveAsset",
                             "HapticPatternReactiveAsset",
                             "ScreenEffectReactiveAsset",
                             "CameraReactiveAsset",
                             "SoundFXReactiveAsset",
                             "TooltipControllerReactiveAsset",
                             "BootstrapProject",
                             "ProjectBootstrapRunner"};
    for (const char* name : classes) {
        EXPECT_TRUE(db.IsClassRegistered(name)) << name;
    }
}

TEST_F(StartUpTest, ASecondRegistrationChangesNothing) {
    auto& db = engine->Assets();
    boot::RegisterBootstrappingClasses(db);
    // A loader replaced after the start-up's registration stays replaced.
    db.RegisterClass<boot::BootstrapProject>("BootstrapProject", nullptr);
    boot::RegisterBootstrappingClasses(db);
    testsupport::TempDir assets;
    { std::ofstream(assets.File("Entry.json")) << R"({"class": "BootstrapProject"})"; }
    db.SetRoot(assets.Path());
    EXPECT_EQ(db.Load<boot::BootstrapProject>("Entry")->Value(), nullptr);
}

TEST_F(StartUpTest, TheEntryStepBindsTheRunsRandomSourceInEveryRun) {
    auto random = sys::MakeRef<boot::RunRandom>(42);
    auto step = sys::MakeRef<boot::BootstrapProjectInternal>();
    step->random = random;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        step->Reset();
        auto container = RunEntry(step);
        EXPECT_EQ(container->Get<boot::RunRandom>(sys::Any(boot::RunRandomKey)), random);
        EXPECT_TRUE(container->HasValue<rx::IReactiveProperty<float>>(
            sys::Any(Kavo::Bootstrap::BootstrappingContainer::GameTimeMultiplierKey)));
    }
    // The same seed gives the same draws.
    boot::RunRandom again(42);
    EXPECT_EQ(random->Seed(), 42u);
    EXPECT_EQ(random->Source().NextUInt32(), again.Source().NextUInt32());
}

TEST_F(StartUpTest, WithoutARandomSourceNothingIsBoundForIt) {
    auto container = RunEntry(sys::MakeRef<boot::BootstrapProjectInternal>());
    EXPECT_FALSE(container->HasValue<boot::RunRandom>(sys::Any(boot::RunRandomKey)));
}

TEST_F(StartUpTest, TheEntryStepBindsThePresentationServices) {
    auto container = RunEntry(sys::MakeRef<boot::BootstrapProjectInternal>());
    EXPECT_TRUE(container->HasValue<Kavo::PlayerPrefs::PlayerPrefsController>());
    EXPECT_TRUE(container->HasValue<Kavo::OverlayText::IOverlayTextController>());
    EXPECT_TRUE(container->HasValue<Kavo::Tooltips::ITooltipController>());
    EXPECT_TRUE(container->HasValue<Kavo::Haptics::IHapticsEnabledController>());
    EXPECT_TRUE(container->HasValue<Kavo::Audio::AudioSourceFactory>());
    EXPECT_TRUE(container->HasValue<Kavo::Audio::IAudioController>());
}

TEST_F(StartUpTest, RebuiltContainersKeepOnePoolOfTwentyAudioSources) {
    auto step = sys::MakeRef<boot::BootstrapProjectInternal>();
    auto liveSources = [this] {
        std::size_t count = 0;
        for (const auto& root : engine->AllRoots()) {
            count += root->GetComponentsInChildren<engine::AudioSource>(true).size();
        }
        return count;
    };
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        step->Reset();
        auto container = RunEntry(step);
        container->InitializeBoundObjects();
        for (int frame = 0; frame < 6; ++frame) {
            engine->Step(1.0 / 60.0);
        }
        // The pool's twenty and the template they are copied from.
        EXPECT_EQ(liveSources(), 21u);
        container->DisposeBoundObjects();
        engine->Step(1.0 / 60.0);
    }
}
