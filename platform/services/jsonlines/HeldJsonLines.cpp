/*
 * Appends lines to a file, or queues them in memory while collection is off. Add chooses between
 * the two, and SetCollectionEnabled drains the queue through the same Write, so held lines come
 * before later ones.
 */
#include "services/jsonlines/HeldJsonLines.h"

#include "system/Log.h"
#include "system/OwnFiles.h"

#include <cstdio>
#include <utility>

namespace services {

HeldJsonLines::HeldJsonLines(std::string filePath, bool collectionEnabled, std::size_t maxHeld,
                             std::string what)
    : filePath_(std::move(filePath)), collectionEnabled_(collectionEnabled), maxHeld_(maxHeld),
      what_(std::move(what)) {
    sys::OwnFiles::Add(filePath_);
}

void HeldJsonLines::Add(std::string line) {
    if (filePath_.empty()) {
        return;
    }
    if (collectionEnabled_) {
        Write(line);
        return;
    }
    held_.push_back(std::move(line));
    // The oldest line goes first: with a limit of 2, adding a, b and c leaves b and c. A limit of
    // 0 holds nothing.
    if (held_.size() > maxHeld_) {
        held_.erase(held_.begin());
    }
}

void HeldJsonLines::SetCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    if (!enabled) {
        return;
    }
    // The queue is emptied before writing, so switching on twice writes no line twice.
    auto held = std::move(held_);
    held_.clear();
    for (const auto& line : held) {
        Write(line);
    }
}

void HeldJsonLines::Write(const std::string& line) {
    std::FILE* file = std::fopen(filePath_.c_str(), "ab");
    if (!file) {
        // Reported once: a service that cannot write must not flood the log.
        if (!writeFailed_) {
            writeFailed_ = true;
            sys::Log::Warning(what_ + " cannot be written to " + filePath_);
        }
        return;
    }
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

} // namespace services
