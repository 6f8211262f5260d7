/*
 * Turns a test's settings into one shell command, runs it to its end and returns the exit code
 * with what the program wrote to out.txt in the data folder, which a second run there overwrites.
 */
#include "GameRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace apptests {

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // A quote inside the text closes the string, adds an escaped quote and reopens it: it's
        // becomes 'it'\''s'.
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

Run RunGame(const testsupport::TempDir& data, const std::string& args, const RunSettings& settings) {
    const std::string log = data.File("out.txt");
    if (settings.termsAccepted && !std::ifstream(data.File("PlayerPrefs.json"))) {
        std::ofstream(data.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})";
    }
    std::string command;
    if (!settings.folder.empty()) {
        command = "cd " + Quoted(settings.folder) + " && ";
    }
    command += "env -u RINGFORT_ASSETS " +
               Quoted(settings.binary.empty() ? RINGFORT_BINARY : settings.binary) +
               (settings.windowed ? "" : " --headless") + " --data " + Quoted(data.Path()) + " " + args +
               " > " + Quoted(log) + " 2>&1";
    Run run;
    const int status = std::system(command.c_str());
    // Only a normal exit has a code to read; anything else is reported as -1.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

} // namespace apptests
