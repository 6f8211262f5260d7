/*
 * Replaces a file's contents through a fixed sequence of POSIX steps, and reads a file whole;
 * failures become IOException. WriteFileAtomically drives the steps through a FileOps, so that the
 * path names either the old contents or the complete new ones. FaultyFileOps wraps another FileOps
 * and fails from a chosen step on, so each stage of that sequence can be interrupted.
 */
#include "engine/FileOps.h"

#include "system/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace {
// Call it right after the failing call: the reason comes from errno, which later calls may
// overwrite.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw sys::IOException(what + " " + path + ": " + std::strerror(errno));
}
// "a.json" gives ".", "/a.json" gives "/" and "/d/a.json" gives "/d".
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}
} // namespace

int PosixFileOps::Create(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("Cannot create", path);
    }
    return fd;
}

void PosixFileOps::Write(int handle, const char* data, std::size_t size) {
    while (size > 0) {
        // May take fewer bytes than offered: if 4 of 10 go, the next round offers the remaining 6.
        ssize_t n = ::write(handle, data, size);
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are offered again.
            if (errno == EINTR) {
                continue;
            }
            Fail("Cannot write", "file");
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void PosixFileOps::Sync(int handle) {
    if (::fsync(handle) != 0) {
        Fail("Cannot flush", "file");
    }
}

void PosixFileOps::Close(int handle) {
    if (::close(handle) != 0) {
        Fail("Cannot close", "file");
    }
}

void PosixFileOps::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Fail("Cannot rename " + from + " to", to);
    }
}

void PosixFileOps::SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return; // not every file system lets a folder be opened; the rename is done anyway
    }
    ::fsync(fd);
    ::close(fd);
}

PosixFileOps& PosixFileOps::Shared() {
    static PosixFileOps ops;
    return ops;
}

// With failAt_ 2, two steps pass and the third fails. From then on failed_ makes each later step
// fail too. A negative failAt_ never fails.
bool FaultyFileOps::Fails() {
    if (failed_) {
        return true;
    }
    if (failAt_ >= 0 && steps_ == failAt_) {
        failed_ = true;
        return true;
    }
    ++steps_;
    return false;
}

int FaultyFileOps::Create(const std::string& path) {
    if (Fails()) {
        throw sys::IOException("Injected failure creating " + path);
    }
    return inner_.Create(path);
}

void FaultyFileOps::Write(int handle, const char* data, std::size_t size) {
    if (Fails()) {
        // Leaves a torn file behind: of 5 bytes, 2 are written.
        inner_.Write(handle, data, size / 2);
        throw sys::IOException("Injected failure writing");
    }
    inner_.Write(handle, data, size);
}

void FaultyFileOps::Sync(int handle) {
    if (Fails()) {
        throw sys::IOException("Injected failure flushing");
    }
    inner_.Sync(handle);
}

void FaultyFileOps::Close(int handle) {
    if (Fails()) {
        inner_.Close(handle); // the descriptor must not leak
        throw sys::IOException("Injected failure closing");
    }
    inner_.Close(handle);
}

void FaultyFileOps::Rename(const std::string& from, const std::string& to) {
    if (Fails()) {
        throw sys::IOException("Injected failure renaming " + from);
    }
    inner_.Rename(from, to);
}

void FaultyFileOps::SyncFolder(const std::string& folder) {
    if (Fails()) {
        throw sys::IOException("Injected failure flushing " + folder);
    }
    inner_.SyncFolder(folder);
}

void WriteFileAtomically(FileOps& ops, const std::string& path, const std::string& contents) {
    // Beside the target, because a rename replaces a file atomically only within one file system.
    std::string temp = path + ".tmp";
    int handle = ops.Create(temp);
    try {
        ops.Write(handle, contents.data(), contents.size());
        // Must come before the rename, or a power loss could leave the new name on data that never
        // reached the disk.
        ops.Sync(handle);
    } catch (...) {
        // A second failure while closing must not replace the one being reported.
        try {
            ops.Close(handle);
        } catch (...) {
        }
        throw;
    }
    ops.Close(handle);
    ops.Rename(temp, path);
    ops.SyncFolder(FolderOf(path));
}

// False means the file does not exist, and `contents` is then untouched; an empty file gives true
// and an empty string.
bool ReadWholeFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) {
            return false;
        }
        Fail("Cannot read", path);
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        Fail("Cannot read", path);
    }
    contents = buffer.str();
    return true;
}

} // namespace engine
