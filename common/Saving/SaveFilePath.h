// Where the game's save file lives: "data.save" in the persistent data folder. The save data
// controller writes it there and the support mail attaches it from there.
#pragma once

#include <string>

namespace Kavo::Saving {

inline constexpr const char* SaveFileName = "data.save";

inline std::string SaveFilePath(const std::string& persistentDataPath) {
    return persistentDataPath + "/" + SaveFileName;
}

} // namespace Kavo::Saving
