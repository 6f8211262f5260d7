#include "Domain/Saving/detail/SaveFiles.h"

#include "Saving/FileStore.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/OwnFiles.h"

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

// Whether `name` is a temporary file of the file named `target`: target + ".tmp", or
// target + ".tmp-" and the six characters of a unique temporary name.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
    const std::string temp = target + ".tmp";
    return name == temp ||
           (name.size() == temp.size() + 7 && name.compare(0, temp.size() + 1, temp + "-") == 0);
}

// One file tried: read, missing, or why it could not be read and where it was moved.
struct Attempt {
    bool read = false;
    bool missing = false;
    std::string failure;
    std::string setAsideAs;
};

Attempt TryRead(const std::string& file, const sys::DateTimeOffset& nowUtc,
                const std::function<void(const std::string&)>& read) {
    Attempt attempt;
    try {
        read(file);
        attempt.read = true;
        return attempt;
    } catch (const sys::FileNotFoundException&) {
        attempt.missing = true;
        return attempt;
    } catch (const std::exception& e) {
        attempt.failure = sys::Log::Describe(e);
    }
    attempt.setAsideAs = SaveFiles::SetAside(file, nowUtc);
    return attempt;
}

std::string Unreadable(const std::string& what, const std::string& file, const Attempt& attempt) {
    return what + " '" + file + "' could not be read (" + attempt.failure + "); it was kept as '" +
           attempt.setAsideAs + "'.";
}

} // namespace

SaveFiles::SaveFiles(std::string path) : main_(std::move(path)), backup_(main_ + ".bak") {
    sys::OwnFiles::Add(main_);
}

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

void SaveFiles::RemoveLeftoverTemporaryFiles() const {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(main_).parent_path();
    const std::string mainName = fs::path(main_).filename().string();
    const std::string backupName = fs::path(backup_).filename().string();
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if ((IsTemporaryOf(name, mainName) || IsTemporaryOf(name, backupName)) &&
            it->is_regular_file(error)) {
            std::error_code removeError;
            if (fs::remove(it->path(), removeError)) {
                sys::Log::Info("Removed '" + it->path().string() + "', left by a save that was cut short");
            }
        }
    }
}

bool SaveFiles::Recover(const sys::DateTimeOffset& nowUtc,
                        const std::function<void(const std::string&)>& read) const {
    RemoveLeftoverTemporaryFiles();
    Attempt main = TryRead(main_, nowUtc, read);
    if (main.read) {
        return true;
    }
    // The backup also covers a main file that is missing: the writes never remove it, so its
    // absence beside a backup means it was lost, not that the player never saved.
    Attempt backup = TryRead(backup_, nowUtc, read);
    std::string report = main.missing ? "" : Unreadable("The save file", main_, main);
    if (backup.read) {
        if (!report.empty()) {
            sys::Log::Error(report + " The backup '" + backup_ + "' was loaded instead.");
        } else {
            sys::Log::Warning("The save file '" + main_ + "' is missing; the backup '" + backup_ +
                              "' was loaded instead.");
        }
        return true;
    }
    if (!backup.missing) {
        report += (report.empty() ? "" : " ") + Unreadable("The backup", backup_, backup);
    }
    if (!report.empty()) {
        sys::Log::Error(report + " A fresh save was started.");
    }
    return false;
}

} // namespace Kavo::Template::Saving::detail
