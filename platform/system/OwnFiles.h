// The files this program keeps for itself (saves, stored settings, logs, reports): each writer
// adds its file when it opens, reads or writes it, so that a reset of the player's data finds
// every one of them, a later module's included. What a writer makes beside its file (a backup, a
// copy set aside, a temporary, an older log) is named after it: the file's name, a dot, and more.
#pragma once

#include <string>
#include <vector>

namespace sys {

class OwnFiles {
public:
    static void Add(const std::string& path);
    // Whether `path` is an added file or one made beside it (the same folder).
    static bool Owns(const std::string& path);
    // The added files, absolute, in the order first added.
    static std::vector<std::string> All();
};

} // namespace sys
