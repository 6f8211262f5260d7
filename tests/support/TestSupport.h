// Helpers shared by the test programs.
#pragma once

#include "system/Log.h"

#include <string>

namespace testsupport {

// Captures the log for the lifetime of the object and keeps standard error quiet.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    sys::CaptureLogSink& Sink() { return *sink_; }
    const sys::CaptureLogSink* operator->() const { return sink_.get(); }
    sys::CaptureLogSink* operator->() { return sink_.get(); }

private:
    sys::Ref<sys::CaptureLogSink> sink_;
};

// A fresh, empty folder under the system's temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The whole text of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// The repository's root folder (for tests that read the shipped assets).
std::string SourceDir();

} // namespace testsupport
