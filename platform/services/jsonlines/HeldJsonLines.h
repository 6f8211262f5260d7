// The local file of a stand-in service: one JSON text per line, appended. Lines logged while the
// service's collection is off are held on the device and written, oldest first, once it is on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace services {

class HeldJsonLines {
public:
    // `filePath` empty: nothing is written or held. At most `maxHeld` lines wait for collection;
    // older ones are dropped first. `what` names the lines in the one warning of a failed write
    // ("Crash reports cannot be written to ...").
    HeldJsonLines(std::string filePath, bool collectionEnabled, std::size_t maxHeld, std::string what);

    // Writes the line now, or holds it while collection is off.
    void Add(std::string line);
    // Switching on writes what was held first.
    void SetCollectionEnabled(bool enabled);
    bool IsCollectionEnabled() const { return collectionEnabled_; }
    const std::string& FilePath() const { return filePath_; }
    std::size_t HeldCount() const { return held_.size(); }
    void ClearHeld() { held_.clear(); }

private:
    void Write(const std::string& line);

    std::string filePath_;
    bool collectionEnabled_;
    std::size_t maxHeld_;
    std::string what_;
    std::vector<std::string> held_;
    bool writeFailed_ = false;
};

} // namespace services
