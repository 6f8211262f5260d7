// The small file-writing seam under stored settings (and anything else written atomically), so
// that tests can make a write fail at any step, leaving what a crash at that step would leave.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class FileOps {
public:
    virtual ~FileOps() = default;
    // Each step throws sys::IOException on failure.
    virtual int Create(const std::string& path) = 0; // truncates
    virtual void Write(int handle, const char* data, std::size_t size) = 0;
    virtual void Sync(int handle) = 0;
    virtual void Close(int handle) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    virtual void SyncFolder(const std::string& folder) = 0;
};

// The real file system (POSIX calls).
class PosixFileOps final : public FileOps {
public:
    int Create(const std::string& path) override;
    void Write(int handle, const char* data, std::size_t size) override;
    void Sync(int handle) override;
    void Close(int handle) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& folder) override;

    static PosixFileOps& Shared();
};

// Wraps another FileOps and fails at the n-th step (counted from 0 over every call), as a crash
// there would: a failing Write first writes half of its bytes. Later steps fail too until Reset,
// since a crashed process does nothing more.
class FaultyFileOps final : public FileOps {
public:
    explicit FaultyFileOps(FileOps& inner) : inner_(inner) {}
    // -1: never fail.
    void FailAtStep(int step) {
        failAt_ = step;
        steps_ = 0;
        failed_ = false;
    }
    int StepsTaken() const { return steps_; }
    bool Failed() const { return failed_; }

    int Create(const std::string& path) override;
    void Write(int handle, const char* data, std::size_t size) override;
    void Sync(int handle) override;
    void Close(int handle) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& folder) override;

private:
    bool Fails();
    FileOps& inner_;
    int failAt_ = -1;
    int steps_ = 0;
    bool failed_ = false;
};

// Writes `contents` to `path` through a temporary file in the same folder, flushed and renamed
// over the old file: a reader sees the old file or the new one, never a mix.
void WriteFileAtomically(FileOps& ops, const std::string& path, const std::string& contents);

// The whole file; false when it does not exist. Throws sys::IOException when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& contents);

} // namespace engine
