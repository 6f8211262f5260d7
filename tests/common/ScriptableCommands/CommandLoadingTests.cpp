/*
 * Builds commands and conditions from JSON files through the asset database and runs them in an
 * engine stepped by hand. The fixture registers the classes that the files name and writes three
 * flag assets, which commands and conditions refer to by path. A test writes a command file, loads
 * it, starts Run() and then changes flags between frames to steer it. The button test needs no
 * file: it connects a counting command to a button in a scene and presses the button.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/BoolReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "ScriptableCommands/CommandAsset.h"
#include "ScriptableCommands/CommandButton.h"
#include "ScriptableCommands/ScriptableCommandLoading.h"
#include "ScriptableConditions/Composites/Composite.h"
#include "ScriptableConditions/ScriptableConditionLoading.h"
#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"
#include "system/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace Kavo::ScriptableCommands;
using Kavo::ReactiveAssets::BoolReactiveAsset;

class CommandFilesTest : public testing::Test {
protected:
    // Registration has to come before the first Load, since a file that names an unregistered
    // class is refused.
    CommandFilesTest() {
        Kavo::ReactiveAssets::RegisterReactiveAssetClasses(db);
        Kavo::ScriptableConditions::RegisterScriptableConditions(db);
        RegisterScriptableCommands(db);
        for (const char* flag : {"Flags/Ready", "Flags/Paused", "Flags/Done"}) {
            Write(flag, R"({"class": "BoolReactiveAsset"})");
        }
    }
    void Write(const std::string& path, const std::string& text) {
        // Asset paths carry no extension: "Flags/Ready" becomes Flags/Ready.json in the temporary
        // folder. The folder is created first because an ofstream does not create directories.
        auto file = std::filesystem::path(dir.Path()) / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after.
        std::ofstream(file) << text;
    }
    // Relies on the database giving back the object that the loaded commands already hold; with a
    // second copy, setting the flag would not reach a running command.
    sys::Ref<BoolReactiveAsset> Flag(const std::string& name) {
        return db.Load<BoolReactiveAsset>("Flags/" + name);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A quarter of a second a frame, so a delay of 0.5 s spans two frames and one of 1 s
            // spans four.
            engine.Step(0.25);
        }
    }

    engine::Engine engine;
    testsupport::TempDir dir;
    // Declared after dir because its initialiser reads the folder's path.
    engine::AssetDatabase db{dir.Path()};
};

TEST_F(CommandFilesTest, ASequenceFromAFileWaitsForItsCompositeConditionThenSetsItsFlag) {
    // The sequence waits until Ready is set and Paused is not, then waits 0.5 s, then sets Done.
    Write("Intro", R"({"class": "CommandAsset", "command": {"class": "RunCommandsInSequence", "commands": [
        {"class": "WaitForCondition", "condition": {"class": "And", "conditions": [
            {"class": "IsReactiveBoolAsset", "asset": "Flags/Ready"},
            {"class": "Not", "condition": {"class": "IsReactiveBoolAsset", "asset": "Flags/Paused"}}]}},
        {"class": "Delay", "delayInSeconds": 0.5},
        {"class": "SetReactiveBoolAssetValue", "reactiveAsset": "Flags/Done", "value": true}]}})");
    auto intro = db.Load<CommandAsset>("Intro");
    auto sequence = std::dynamic_pointer_cast<RunCommandsInSequence>(intro->Value());
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->Commands().size(), 3u);

    auto run = intro->Value()->Run();
    // Paused is set first, so at no point is Ready true while Paused is false, which would end the
    // wait.
    Flag("Paused")->SetValue(true);
    Flag("Ready")->SetValue(true);
    Frames(3);
    EXPECT_FALSE(run.IsCompleted()) << "ready but paused";
    Flag("Paused")->SetValue(false);
    // One frame lets the composite take up the change, but it is too short for the 0.5 s delay, so
    // Done must still be false.
    Frames(1);
    EXPECT_FALSE(Flag("Done")->Value()) << "the delay runs after the wait";
    // Three frames make 0.75 s, which covers the delay with a frame to spare.
    Frames(3);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(Flag("Done")->Value());
}

TEST_F(CommandFilesTest, AWhileFromAFileAndRefusedFields) {
    Write("Loop", R"({"class": "CommandAsset", "command": {"class": "While",
        "condition": {"class": "IsReactiveBoolAsset", "asset": "Flags/Ready"},
        "command": {"class": "Delay", "delayInSeconds": 1}}})");
    auto loop = db.Load<CommandAsset>("Loop")->Value();
    ASSERT_NE(std::dynamic_pointer_cast<While>(loop), nullptr);
    Flag("Ready")->SetValue(true);
    auto run = loop->Run();
    // Eight frames are 2 s, twice the delay, so the loop must have started its command again while
    // Ready stayed true.
    Frames(8);
    EXPECT_FALSE(run.IsCompleted());
    Flag("Ready")->SetValue(false);
    // Four frames cover one whole delay, so a run in progress has time to end before the loop
    // finishes.
    Frames(4);
    EXPECT_TRUE(run.IsCompletedSuccessfully());

    // Pairs of a faulty command and a fragment of the expected message. The errors must appear on
    // loading, before anything runs.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"class": "Delay", "delayInSeconds": "soon"})", "must be a number"},
        {R"({"class": "SetReactiveBoolAssetValue", "reactiveAsset": "Flags/Done", "value": "yes"})",
         "is not a Boolean"},
        {R"({"class": "RunCommandsInSequence", "commands": [{"class": "Teleport"}]})",
         "unknown class 'Teleport'"},
    };
    int n = 0;
    for (const auto& [command, message] : bad) {
        const std::string path = "Bad" + std::to_string(n++);
        Write(path, std::string(R"({"class": "CommandAsset", "command": )") + command + "}");
        try {
            db.Load<CommandAsset>(path);
            // Reached only when Load did not throw. An exception other than FormatException is not
            // caught here and also fails the test.
            ADD_FAILURE() << command << " loaded";
        } catch (const sys::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// Counts its runs; fails when told to.
class Counter final : public ScriptableCommand {
public:
    // This is a plain function, not a coroutine, so the exception leaves the Run() call itself
    // instead of arriving in a faulted task. The run is counted before the throw, so failed runs
    // count too.
    tasks::Task<> Run() override {
        ++runs;
        if (fail) {
            throw std::runtime_error("command failed");
        }
        return tasks::Task<>::CompletedTask();
    }
    int runs = 0;
    bool fail = false;
};

TEST_F(CommandFilesTest, ACommandButtonRunsItsCommandOnEveryClickWhileEnabled) {
    auto scene = engine.Scenes().CreateScene("Test");
    auto object = engine::GameObject::Create("Play", *scene);
    // Inactive during setup, so the command button is enabled only once it has its button and its
    // command.
    object->SetActive(false);
    auto button = object->AddComponent<engine::Button>();
    auto commandButton = object->AddComponent<CommandButton>();
    // Nobody assigns the button by hand; Reset() has to find the one on the same object.
    commandButton->Reset();
    EXPECT_EQ(commandButton->GetButton(), button);
    auto counter = sys::MakeRef<Counter>();
    commandButton->SetCommand(counter);
    object->SetActive(true);

    button->Press();
    button->Press();
    EXPECT_EQ(counter->runs, 2);
    // Disabling must take the listener off the button, not just ignore the click, as the listener
    // count below shows.
    commandButton->SetEnabled(false);
    button->Press();
    EXPECT_EQ(counter->runs, 2);
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);

    commandButton->SetEnabled(true);
    counter->fail = true;
    testsupport::LogCapture log;
    button->Press();
    EXPECT_EQ(counter->runs, 3);
    // The throw from Run() is turned into one log entry, so Press() returns normally and the run
    // count still rises from 2 to 3.
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u)
        << "a failed run is reported, not thrown at the click";
}

} // namespace
