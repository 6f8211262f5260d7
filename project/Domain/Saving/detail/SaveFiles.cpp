#include "Domain/Saving/detail/SaveFiles.h"

#include "Saving/FileStore.h"
#include "system/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace Kavo::Template::Saving::detail {

namespace {

std::string TimeText(const sys::DateTimeOffset& nowUtc) {
    sys::DateTime utc = nowUtc.UtcDateTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

} // namespace

SaveFiles::SaveFiles(std::string path) : main_(std::move(path)), backup_(main_ + ".bak") {}

void SaveFiles::KeepBackup() const {
    // A hard link shares the main file's bytes, so the backup costs no copy; the rename puts it in
    // place in one step, so a kill leaves either the old backup or the new one.
    std::string staged = backup_ + ".tmp";
    ::unlink(staged.c_str());
    if (::link(main_.c_str(), staged.c_str()) == 0) {
        if (::rename(staged.c_str(), backup_.c_str()) != 0) {
            int error = errno;
            ::unlink(staged.c_str());
            throw sys::IOException("Could not replace '" + backup_ + "': " + std::strerror(error));
        }
        return;
    }
    if (errno == ENOENT) {
        return;
    }
    // A file system without hard links: an atomic copy instead.
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Kavo::Saving::FileStore::Default()->ReadAllBytes(main_);
    } catch (const sys::FileNotFoundException&) {
        return;
    }
    Kavo::Saving::FileStore::Default()->WriteAllBytes(backup_, bytes);
}

std::string SaveFiles::SetAside(const std::string& file, const sys::DateTimeOffset& nowUtc) {
    std::string base = file + ".corrupt-" + TimeText(nowUtc);
    std::string target = base;
    for (int n = 2; Exists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        throw sys::IOException("Could not move the unreadable save '" + file + "' aside to '" + target +
                               "': " + std::strerror(errno));
    }
    return target;
}

} // namespace Kavo::Template::Saving::detail
