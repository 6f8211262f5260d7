/*
 * Implements the shared test helpers, with the log sink and temporary folder set up in
 * constructors and undone in the matching destructors.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace testsupport {

LogCapture::LogCapture() : sink_(sys::MakeRef<sys::CaptureLogSink>()) {
    sys::Log::AddSink(sink_);
    sys::Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
    sys::Log::RemoveSink(sink_);
    sys::Log::SetStderrEnabled(true);
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("ringfort-test-" + std::to_string(rd()));
        // False means the folder already exists, so another random name is drawn; other failures
        // throw instead of looping.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // Passing an error code keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SourceDir() {
    if (const char* dir = std::getenv("RINGFORT_SOURCE_DIR")) {
        return dir;
    }
    return RINGFORT_SOURCE_DIR_DEFAULT;
}

} // namespace testsupport
