// The built and the installed game find their own assets and font from any working folder.
#include "GameRun.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// A zero exit code alone would not show that the start-up finished, so the log must also hold the
// bootstrapper's completion line and no error or exception. The whole output goes with any
// failure.
void ExpectCompletedStartUp(const apptests::Run& run) {
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("Bootstrapper BootstrapProjectInternal completed in"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;
}

// The closing newline makes the match exact: without it, "/x/assets" would also be found in a line
// naming "/x/assets2".
std::string AssetsLine(const std::string& folder) {
    return "assets " + folder + "\n";
}

} // namespace

// A program outside the source tree, as from a build folder anywhere, run from an empty folder
// that is not the source tree either.
TEST(GameFolders, BuiltGameRunsFromAFolderOutsideTheSourceTree) {
    testsupport::TempDir program;
    testsupport::TempDir work;
    testsupport::TempDir data;
    const std::string binary = program.File("ringfort");
    // The binary is copied alone, with no assets beside it, yet the run below must report the
    // source tree's assets folder.
    fs::copy_file(RINGFORT_BINARY, binary);
    auto run = apptests::RunGame(data, "--frames 600 --seed 7 --screenshot shot.png",
                                 apptests::RunSettings::In(work.Path(), binary));
    ExpectCompletedStartUp(run);
    EXPECT_NE(run.output.find(AssetsLine(testsupport::SourceDir() + "/assets")), std::string::npos)
        << run.output;
    // The screenshot path is relative, so it lands in the working folder, not beside the binary or
    // in the data folder.
    EXPECT_TRUE(fs::is_regular_file(work.File("shot.png")));
}

// Whatever "assets" folder the working folder has is not the game's.
TEST(GameFolders, AnUnrelatedAssetsFolderInTheWorkingFolderIsIgnored) {
    testsupport::TempDir work;
    testsupport::TempDir data;
    // The decoy has a subfolder but no files, so a game that picked it would find nothing to load.
    fs::create_directories(work.File("assets/Bootstrapping"));
    auto run = apptests::RunGame(data, "--frames 600 --seed 7", apptests::RunSettings::In(work.Path()));
    ExpectCompletedStartUp(run);
}

TEST(GameFolders, InstalledGameRunsFromAnEmptyFolder) {
    testsupport::TempDir prefix;
    testsupport::TempDir work;
    testsupport::TempDir data;
    // The command goes through a shell, so paths are quoted against spaces. Its output and errors
    // are kept in the data folder, out of the test's own output.
    const std::string install = apptests::Quoted(RINGFORT_CMAKE) + " --install " +
                                apptests::Quoted(RINGFORT_BUILD_DIR) + " --prefix " +
                                apptests::Quoted(prefix.Path()) + " > " +
                                apptests::Quoted(data.File("install.txt")) + " 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0);
    const std::string assets = prefix.File("share/ringfort/assets");
    ASSERT_TRUE(fs::is_regular_file(prefix.File("bin/ringfort")));
    ASSERT_TRUE(fs::is_directory(assets));
    // The font is expected in the install only on machines that have it at this system path;
    // elsewhere the check is skipped.
    if (fs::is_regular_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        EXPECT_TRUE(fs::is_regular_file(assets + "/Fonts/DejaVuSans.ttf"));
    }
    auto run = apptests::RunGame(data, "--frames 600 --seed 7 --screenshot shot.png",
                                 apptests::RunSettings::In(work.Path(), prefix.File("bin/ringfort")));
    ExpectCompletedStartUp(run);
    // The source tree still exists on this machine, so a good start-up alone would not prove that
    // the installed assets were used.
    EXPECT_NE(run.output.find(AssetsLine(assets)), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_regular_file(work.File("shot.png")));
}
