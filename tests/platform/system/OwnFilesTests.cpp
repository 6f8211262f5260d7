/*
 * Checks which paths count as the program's own once a file has been added: the file itself and
 * names beside it that continue with a dot.
 */
#include "support/TestSupport.h"
#include "system/OwnFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(OwnFiles, AnAddedFileOwnsWhatIsMadeBesideItAndNothingElse) {
    testsupport::TempDir dir;
    sys::OwnFiles::Add(dir.File("game.save"));
    // The same file by another spelling of its path adds nothing.
    sys::OwnFiles::Add(dir.Path() + "/./game.save");
    struct Case {
        std::string path;
        bool owned;
    };
    // The dot decides: game.save.bak is owned, game.saves is not. Paths are normalised first, and
    // the same name in a subfolder does not count.
    const std::vector<Case> cases = {
        {dir.File("game.save"), true},
        {dir.File("game.save.bak"), true},
        {dir.File("game.save.corrupt-20250101T120000Z"), true},
        {dir.File("game.save.tmp-Ab12Cd"), true},
        {dir.Path() + "/sub/../game.save.bak", true},
        {dir.File("game.saves"), false},
        {dir.File("my-game.save"), false},
        {dir.File("notes.txt"), false},
        {dir.Path() + "/server/game.save", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys::OwnFiles::Owns(c.path), c.owned) << c.path;
    }
    // Counts only this path, because the list is shared by the process and may hold other files.
    int added = 0;
    for (const auto& file : sys::OwnFiles::All()) {
        added += file == dir.File("game.save") ? 1 : 0;
    }
    EXPECT_EQ(added, 1);
}

} // namespace
