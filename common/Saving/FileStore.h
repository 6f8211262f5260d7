// Whole-file reads and atomic whole-file replacement: a save is written to a temporary file in
// the same folder, flushed to the disk and renamed over the old one, so that a failed or
// interrupted write leaves the previous file as it was.
#pragma once

#include "system/Object.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kavo::Saving {

class FileStore : public virtual sys::Object {
public:
    // Throws sys::IOException when the file cannot be replaced (the old one is then untouched).
    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    void WriteAllText(const std::string& path, std::string_view utf8);
    // Throws sys::FileNotFoundException for a missing file, sys::IOException otherwise.
    std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    std::string ReadAllText(const std::string& path);

    // The store every serializer uses unless given another.
    static sys::Ref<FileStore> Default();

protected:
    // Seams for tests: one write of a chunk to the temporary file (returns bytes written, or -1
    // with errno set), and the flush of it to the disk (0, or -1 with errno set).
    virtual long WriteChunk(int fd, const std::uint8_t* data, std::size_t size);
    virtual int SyncFile(int fd);
};

} // namespace Kavo::Saving
