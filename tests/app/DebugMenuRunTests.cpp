// The debug menu in a run of the game: F12 opens it only where the run asked for it, and a reset
// leaves the data folder as a fresh install finds it, keeping what is not the game's.
#include "Bootstrapping/DebugScenes.h"
#include "Bootstrapping/SceneKit.h"
#include "Debug/DebugMenuSystem.h"
#include "InProcessGame.h"
#include "ScreenChecks.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/InputField.h"
#include "services/cloud/CloudBackend.h"
#include "services/crashreporting/CrashReporter.h"
#include "support/TestSupport.h"
#include "system/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using apptests::Game;
using apptests::boot::BootstrapProjectInternal;
const std::string Menu = apptests::boot::Scenes::DebugMenu;

// A game that installs energy after its start-up, so that a feature record of its own file is kept.
class EnergyGame final : public BootstrapProjectInternal {
protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        // The coroutine is a static function that takes the game as a counted reference. Its frame
        // then keeps the game alive while the start-up is suspended, which a plain this pointer
        // would not do.
        return RunThenInstall(std::static_pointer_cast<EnergyGame>(shared_from_this()), std::move(token));
    }

private:
    static tasks::Task<> RunThenInstall(sys::Ref<EnergyGame> self, tasks::CancellationToken token) {
        // The qualified name calls the base class's version directly. A plain call would come back
        // to the override above and never end.
        co_await self->BootstrapProjectInternal::RunInternal(std::move(token));
        self->InstallEnergy(self->LoadEnergySaveData());
    }
};

// The stream is a temporary, so the file is closed, and its text handed over, when the statement
// ends. An existing file is replaced. A missing parent folder gives no file and no exception, so
// the folder has to be made first.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Looks at one level only and counts folders and links as well as files. The set is sorted, so it
// can be compared with a literal whatever order the file system lists entries in.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

bool AnyStartsWith(const std::set<std::string>& names, const std::string& prefix) {
    for (const auto& name : names) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        if (name.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The game's files as the executable keeps them (the log, reports, analytics), an unreadable save
// from before, and beside them a tester's file, the stand-ins' server folder and a link out.
struct DebugMenuRun : ::testing::Test {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    testsupport::TempDir outside;
    // Kept as a member so that the test can ask afterwards who is signed in and which calls were
    // made.
    sys::Ref<services::LocalCloudAuth> auth = sys::MakeRef<services::LocalCloudAuth>();
    sys::Ref<sys::FileLogSink> fileLog;

    DebugMenuRun() {
        const fs::path data = dir.Path();
        Write(data / "notes.txt", "the tester's");
        fs::create_directory(data / "server");
        Write(data / "server" / "owned.json", "{}");
        Write(fs::path(outside.Path()) / "target.txt", "outside");
        // The link leads into a second temporary folder. A reset that followed it, instead of
        // leaving it alone, would delete target.txt there.
        fs::create_directory_symlink(outside.Path(), data / "elsewhere");
        // The start-up cannot read this as a save and has to set it aside; the check for a
        // data.save.corrupt- name depends on it.
        Write(data / "data.save", "not a save");
        // The older log has to exist before the rotation, which turns it into ringfort.1.log. Only
        // then is the sink for the current ringfort.log opened.
        Write(data / "ringfort.log", "an earlier run\n");
        sys::FileLogSink::Rotate(dir.File("ringfort.log"), 5);
        fileLog = sys::MakeRef<sys::FileLogSink>(dir.File("ringfort.log"), 1u << 20);
        sys::Log::AddSink(fileLog);
        services::CrashReporting::SetCurrent(
            sys::MakeRef<services::LocalCrashReporter>(dir.File("crash_reports.jsonl"), true));
        services::CloudBackend::SetAnalytics(
            sys::MakeRef<services::LocalCloudAnalytics>(dir.File("analytics_events.jsonl")));
        // A user is signed in from the beginning, so that keeping the sign-in and ending it give
        // different results.
        auth->SetCurrentUser("player-1", false);
        services::CloudBackend::SetAuth(auth);
    }
    // The log's sinks and the current services are shared by the whole process, and these write
    // into dir. The body of the destructor runs before the members are destroyed, so they are
    // detached while the folder still exists.
    ~DebugMenuRun() override {
        sys::Log::RemoveSink(fileLog);
        services::CrashReporting::SetCurrent(nullptr);
        services::CloudBackend::SetAnalytics(nullptr);
        services::CloudBackend::SetAuth(nullptr);
    }

    // Brings a game to the state a reset has to clean up: started, with the menu open and each of
    // the game's files written at least once. The menu scene is loaded directly, so this does not
    // depend on the F12 key being enabled.
    std::unique_ptr<Game> Play() {
        auto game = std::make_unique<Game>(dir.Path(), sys::MakeRef<EnergyGame>());
        game->AcceptTerms();
        EXPECT_TRUE(game->Until([&] { return game->Bootstrapped(); }));
        game->engine->Scenes().LoadScene(Menu, engine::LoadSceneMode::Additive);
        game->Frames(3);
        // Gems added through the menu, twice, so that the save is written and then backed up.
        for (int i = 0; i < 2; ++i) {
            game->Object(Menu, "CoefficientField")->GetComponent<engine::InputField>()->SetText("5");
            game->Find(Menu, "AddHardCurrencyButton")->Press();
            // The frames between the two presses let the first save be written. Without them both
            // additions could end up in one write, with no earlier save to back up.
            game->Frames(2);
        }
        // One exception and one event, so that the report file and the analytics file both exist
        // before the reset. Collection is switched on before the event is logged.
        services::CrashReporting::Current().LogException(std::make_exception_ptr(std::runtime_error("seen")));
        services::CloudBackend::Analytics().SetAnalyticsCollectionEnabled(true);
        services::CloudBackend::Analytics().LogEvent("debug_menu_opened", {});
        return game;
    }

    // Shared by both reset tests. It checks first that the files are there, since a file that was
    // never written would look just like one the reset removed.
    void ResetAfterARun(bool signOut) {
        auto game = Play();
        const auto before = Names(dir.Path());
        for (const char* file : {"data.save", "data.save.bak", "PlayerPrefs.json", "ringfort.log",
                                 "ringfort.1.log", "crash_reports.jsonl", "analytics_events.jsonl"}) {
            EXPECT_EQ(before.count(file), 1u) << file << " was not written";
        }
        EXPECT_TRUE(AnyStartsWith(before, "data.save.corrupt-")) << "the unreadable save set aside";
        ASSERT_TRUE(engine::PlayerPrefs::HasKey("TERMS_OF_SERVICE_ACCEPTED"));

        // A change in the reset's own frame: its write would land at the frame's end.
        game->Find(Menu, "AddHardCurrencyButton")->Press();
        // No frame runs between this press and the one above, so the reset meets a change that has
        // not been saved yet.
        game->Find(Menu, signOut ? "ResetAndSignOutButton" : "ResetPlayerButton")->Press();
        game->Frames(2);
        // The whole listing is compared, so an unexpected leftover fails too: the energy record,
        // the save set aside, or a file written again in the two frames after the reset. The log
        // sink is still attached during those frames.
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"elsewhere", "notes.txt", "server"}));
        EXPECT_TRUE(fs::exists(fs::path(dir.Path()) / "server" / "owned.json"));
        EXPECT_TRUE(fs::is_symlink(fs::path(dir.Path()) / "elsewhere"));
        EXPECT_TRUE(fs::exists(fs::path(outside.Path()) / "target.txt")) << "the link's target is intact";
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("TERMS_OF_SERVICE_ACCEPTED"));
        EXPECT_TRUE(game->engine->App().QuitRequested());
        // One comparison covers both buttons: with signOut false a user must still be there, with
        // signOut true there must be none. The count below then shows that SignOut was called once
        // or not at all.
        EXPECT_EQ(auth->CurrentUser() == nullptr, signOut);
        const auto& calls = auth->Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "SignOut"), signOut ? 1 : 0);
    }
};

TEST_F(DebugMenuRun, AResetLeavesOnlyWhatIsNotTheGamesKeepsTheSignInAndQuits) {
    ResetAfterARun(false);
}

TEST_F(DebugMenuRun, AResetThatSignsOutAlsoEndsTheSignIn) {
    ResetAfterARun(true);
}

// Additive loading can put the same scene in the list more than once, so the entries are counted
// instead of asking only whether the scene is loaded.
std::size_t Opened(const Game& game, const std::string& scene) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < game.engine->Scenes().SceneCount(); ++i) {
        count += game.engine->Scenes().GetSceneAt(i)->Name() == scene ? 1 : 0;
    }
    return count;
}

TEST(DebugMenuKey, F12OpensTheMenuOnlyInARunThatAskedForIt) {
    // Each pass has its own folder and game, and both inject the same keys. Only the call that
    // enables the key differs, so the expected result of F12 is simply the value of asked.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "--debug-menu" : "without --debug-menu");
        testsupport::LogCapture log;
        testsupport::TempDir dir;
        Game game(dir.Path());
        game.AcceptTerms();
        ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); }));
        if (asked) {
            apptests::boot::EnableDebugMenuKey();
        }
        // Escape goes first as a control: a menu that opened on just any key would fail here,
        // before F12 is tried.
        game.engine->GetInput().InjectKeyPress(engine::KeyCode::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.Loaded(Menu)) << "another key";
        game.engine->GetInput().InjectKeyPress(engine::KeyCode::F12);
        game.Frames(3);
        EXPECT_EQ(game.Loaded(Menu), asked);
        if (asked) {
            // Open already: a second press opens no second menu.
            game.engine->GetInput().InjectKeyPress(engine::KeyCode::F12);
            game.Frames(3);
            EXPECT_EQ(Opened(game, Menu), 1u);
            game.Find(Menu, "CloseButton")->Press();
            game.Frames(3);
            EXPECT_FALSE(game.Loaded(Menu));
        }
    }
}

TEST(DebugMenuScreen, ItsFieldsAndButtonsOnAPortraitScreen) {
    using namespace apptests;
    namespace Colors = boot::Kit::Colors;
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    // Declared before the game, so it is destroyed after it.
    engine::NullRenderer renderer;
    Game game(dir.Path());
    game.AcceptTerms();
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); }));
    game.engine->Scenes().LoadScene(Menu, engine::LoadSceneMode::Additive);
    game.Frames(3);
    // A tester types a coefficient: a click focuses the field.
    game.engine->GetInput().InjectClick(OnScreen(game.Object(Menu, "CoefficientField")).Center());
    // A frame has to pass for the click to give the field its focus; the text injected next goes
    // to whichever field has it.
    game.Frames(1);
    game.engine->GetInput().InjectText("2.5");
    game.Frames(2);
    ASSERT_TRUE(game.Object(Menu, "CoefficientField")->GetComponent<engine::InputField>()->IsFocused());

    struct Field {
        const char* name;
        const char* shown;
    };
    // The exponent's own text is empty, and the 0 a tester sees there is its placeholder, checked
    // separately below. The hours and the time scale hold real text.
    const std::vector<Field> fields = {
        {"CoefficientField", "2.5"}, {"ExponentField", ""}, {"HoursField", "0"}, {"TimeScaleField", "1"}};
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"AddSoftCurrencyButton", "Add coins"},
        {"AddHardCurrencyButton", "Add gems"},
        {"AddHeroExperienceButton", "Add hero XP"},
        {"ApplyHoursButton", "Apply"},
        {"ApplyTimeScaleButton", "Apply"},
        {"AdDebuggerButton", "Ad debugger"},
        {"QuitButton", "Quit"},
        {"ResetPlayerButton", "Reset player"},
        {"ResetAndSignOutButton", "Reset, sign out"},
        {"CloseButton", "Close"}};
    EXPECT_EQ(TextOf(game, Menu, "Title"), "Debug Menu");
    // Only the form is checked, a line starting with Local and then one starting with UTC, because
    // the times themselves are not what this test is about.
    EXPECT_EQ(TextOf(game, Menu, "TimeText").rfind("Local ", 0), 0u) << TextOf(game, Menu, "TimeText");
    EXPECT_NE(TextOf(game, Menu, "TimeText").find("\nUTC "), std::string::npos);
    EXPECT_EQ(TextOf(game, Menu, "ExponentField/Placeholder"), "0");

    auto picture = [&] {
        // The canvases are brought up to date first, so that the picture shows the same layout and
        // text that the rectangles below are read from.
        engine::Canvas::ForceUpdateCanvases();
        const std::string path = dir.File("debug-menu.png");
        EXPECT_TRUE(renderer.SaveScreenshot(path));
        return ReadScreenshot(path, "debug-menu");
    }();
    const engine::Rect screen{0.0f, 0.0f, 1080.0f, 1920.0f};
    // Collects the rectangles of the 4 fields and then the 10 buttons, in that order; the index in
    // a failure message below counts through both lists, so 4 is the first button.
    std::vector<engine::Rect> placed;
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(TextOf(game, Menu, std::string(field.name) + "/Text"), field.shown);
        const auto box = OnScreen(game.Object(Menu, field.name));
        placed.push_back(box);
        EXPECT_TRUE(Near(picture->Fill(box), Rgb{15, 20, 28}, 10)) << "the field's dark box";
        // Its text, or its placeholder where it is empty.
        EXPECT_GT(picture->Marked(box), 20);
    }
    for (const auto& [name, caption] : buttons) {
        SCOPED_TRACE(name);
        auto button = game.Find(Menu, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(boot::Kit::CaptionOf(button)->GetText(), caption);
        const auto at = OnScreen(button->GetGameObject());
        placed.push_back(at);
        EXPECT_GT(picture->Marked(at), 20) << "its caption";
    }
    EXPECT_TRUE(Near(picture->Fill(OnScreen(game.Object(Menu, "ResetPlayerButton"))), Bytes(Colors::Danger)));
    EXPECT_TRUE(
        Near(picture->Fill(OnScreen(game.Object(Menu, "AddHardCurrencyButton"))), Bytes(Colors::Accept)));
    // Every control on the screen, none over another, and each large enough for a finger.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Both rectangles are upright, so two opposite corners inside the screen mean that the
        // whole control is inside.
        EXPECT_TRUE(screen.Contains({placed[i].x, placed[i].y}) &&
                    screen.Contains({placed[i].x + placed[i].width, placed[i].y + placed[i].height}))
            << i;
        EXPECT_GE(placed[i].height, 80.0f) << i;
        // Starting at i + 1 compares each pair once and never a control with itself: 14 controls
        // make 91 pairs.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(placed[i].Overlaps(placed[j])) << i << " and " << j;
        }
    }
    // The focused field's caret stands after its text.
    auto caret = game.Object(Menu, "CoefficientField/Text/Caret");
    const auto caretAt = OnScreen(caret);
    const auto text = OnScreen(game.Object(Menu, "CoefficientField/Text"));
    // With 2.5 typed, the caret has to be well to the right of the text's left edge; a caret still
    // at the start would be at about text.x.
    EXPECT_GT(caretAt.x, text.x + 20.0f);
    EXPECT_TRUE(Near(picture->At(caretAt.Center()), Bytes(Colors::Body), 30));
}

} // namespace
