// Runs the game program as a user would, its output captured, for the end-to-end tests.
#pragma once

#include "support/TestSupport.h"

#include <string>
#include <utility>

namespace apptests {

struct Run {
    int code = -1;
    std::string output;
};

struct RunSettings {
    // The program; empty: the one this build made.
    std::string binary;
    // The working folder; empty: the test's own.
    std::string folder;
    bool windowed = false;
    // A player who accepted the terms before: the start-up does not wait for them.
    bool termsAccepted = true;

    static RunSettings Windowed(bool windowed) {
        RunSettings s;
        s.windowed = windowed;
        return s;
    }
    static RunSettings In(std::string folder, std::string binary = "") {
        RunSettings s;
        s.folder = std::move(folder);
        s.binary = std::move(binary);
        return s;
    }
};

// Runs the game with `--data` in `data`, headless unless asked, without RINGFORT_ASSETS (with the
// terms accepted in its stored settings unless told otherwise, when it has none yet);
// `args` are fixed strings of the calling test, quoted there as a shell needs.
Run RunGame(const testsupport::TempDir& data, const std::string& args, const RunSettings& settings = {});

// `text` inside single quotes for a shell.
std::string Quoted(const std::string& text);

} // namespace apptests
