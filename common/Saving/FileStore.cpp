/*
 * Replaces files by way of a temporary one: every byte is written, SyncFile flushes, close is
 * checked, and only then does rename put it in place. A failure after the temporary file is
 * created removes it and throws with the errno text. WriteChunk and SyncFile are virtual, so a
 * subclass can stand in for those system calls without changing the order. The text functions are
 * thin layers over the byte ones.
 */
#include "Saving/FileStore.h"

#include "system/Exceptions.h"
#include "system/OwnFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Kavo::Saving {

namespace {

std::string Describe(const std::string& what, const std::string& path, int error) {
    return what + " '" + path + "': " + std::strerror(error);
}

// Makes the rename itself durable; a folder that cannot be opened or synced is not an error.
void SyncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "save.dat" has no parent path, so the current folder is opened.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

sys::Ref<FileStore> FileStore::Default() {
    static const sys::Ref<FileStore> store = sys::MakeRef<FileStore>();
    return store;
}

long FileStore::WriteChunk(int fd, const std::uint8_t* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int FileStore::SyncFile(int fd) {
    return ::fsync(fd);
}

void FileStore::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    sys::OwnFiles::Add(path);
    // mkstemp fills in the X's in place and creates the file, so two writes to one path get
    // different temporary files. It sits beside the target because rename cannot cross file
    // systems.
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw sys::IOException(Describe("Could not create a temporary file for", path, errno));
    }
    // Takes the error as an argument because close and unlink may overwrite errno.
    auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw sys::IOException(Describe(what, path, error));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: of 10 bytes, a first write of 4 sets done to 4,
        // and the next call gets the remaining 6.
        long n = WriteChunk(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("Could not write", errno);
        }
        // Zero bytes would leave done unchanged and repeat the loop forever; it sets no errno, so
        // EIO is reported.
        if (n == 0) {
            fail("Could not write", EIO);
        }
        done += static_cast<std::size_t>(n);
    }
    if (SyncFile(fd) != 0) {
        fail("Could not flush", errno);
    }
    // Handled without `fail`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw sys::IOException(Describe("Could not close", path, error));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw sys::IOException(Describe("Could not replace", path, error));
    }
    SyncFolderOf(path);
}

void FileStore::WriteAllText(const std::string& path, std::string_view utf8) {
    WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

std::vector<std::uint8_t> FileStore::ReadAllBytes(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT) {
            throw sys::FileNotFoundException("Could not find file '" + path + "'.");
        }
        throw sys::IOException(Describe("Could not open", path, error));
    }
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            throw sys::IOException(Describe("Could not read", path, error));
        }
        if (n == 0) {
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}

std::string FileStore::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    // A byte-order mark is not part of the text.
    std::size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    // An empty file, or one holding just the mark, gives an empty string.
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

} // namespace Kavo::Saving
