// The save file's companions on the disk: the backup of the previous good file, and the files set
// aside because they could not be read (kept, never overwritten or deleted).
#pragma once

#include "system/DateTimeOffset.h"

#include <functional>
#include <string>

namespace Kavo::Template::Saving::detail {

class SaveFiles {
public:
    explicit SaveFiles(std::string path);

    const std::string& Main() const { return main_; }
    const std::string& Backup() const { return backup_; }

    // Makes the backup a copy of the main file as it is now (atomically; nothing when there is no
    // main file). Throws sys::IOException when the copy cannot be made; the old backup then stays.
    void KeepBackup() const;

    // Renames an unreadable file to file + ".corrupt-" + the UTC time (a free name is chosen when
    // that one is taken) and returns the new path. Throws sys::IOException when it cannot be moved.
    static std::string SetAside(const std::string& file, const sys::DateTimeOffset& nowUtc);

    // Reads the main file, else its backup, through `read`, which throws sys::FileNotFoundException
    // for a missing file and anything else for one it cannot read. An unreadable file is set aside;
    // a backup loaded in place of the main file is logged (an error when the main file was
    // unreadable, a warning when it was missing), and so is a fresh start after unreadable files,
    // with one error naming each file set aside. False when nothing could be read (start fresh).
    // Throws only when an unreadable file cannot be moved aside, so that it is never overwritten.
    // First removes the temporary files of writes that a kill cut short (the save's own and the
    // backup's); the files they were for are still whole.
    bool Recover(const sys::DateTimeOffset& nowUtc,
                 const std::function<void(const std::string&)>& read) const;

private:
    void RemoveLeftoverTemporaryFiles() const;

    std::string main_;
    std::string backup_;
};

} // namespace Kavo::Template::Saving::detail
