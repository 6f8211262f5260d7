/*
 * Keeps one process-wide list of file paths and answers whether a given path belongs to it. Paths
 * are brought to the same absolute, normalised form on adding and on asking, so they can be
 * compared directly. Each access to the list holds the registry's mutex.
 */
#include "system/OwnFiles.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace sys {

namespace {

namespace fs = std::filesystem;

struct Registry {
    std::mutex mutex;
    std::vector<fs::path> files;
};

// Never destroyed: writers may add their files while the program ends.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

fs::path Normal(const std::string& path) {
    std::error_code error;
    // The error_code overload avoids a throw for filesystem errors; the path is then normalised as
    // given. Normalising is purely textual, so the file need not exist and symbolic links are not
    // resolved.
    auto absolute = fs::absolute(fs::path(path), error);
    return (error ? fs::path(path) : absolute).lexically_normal();
}

bool MadeBeside(const fs::path& candidate, const fs::path& file) {
    if (candidate.parent_path() != file.parent_path()) {
        return false;
    }
    const std::string name = candidate.filename().string();
    const std::string own = file.filename().string();
    // With "save.dat" registered, "save.dat.bak" matches but "save.dat2" does not, as the name
    // must go on with a dot. The size test comes first so that the character after the prefix
    // exists.
    return name == own ||
           (name.size() > own.size() && name.compare(0, own.size(), own) == 0 && name[own.size()] == '.');
}

} // namespace

void OwnFiles::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    auto file = Normal(path);
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (std::find(registry.files.begin(), registry.files.end(), file) == registry.files.end()) {
        registry.files.push_back(std::move(file));
    }
}

bool OwnFiles::Owns(const std::string& path) {
    const auto candidate = Normal(path);
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return std::any_of(registry.files.begin(), registry.files.end(),
                       [&](const fs::path& file) { return MadeBeside(candidate, file); });
}

std::vector<std::string> OwnFiles::All() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> out;
    for (const auto& file : registry.files) {
        out.push_back(file.string());
    }
    return out;
}

} // namespace sys
