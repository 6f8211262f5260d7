/*
 * Keeps share requests and answers them oldest first when told to. Share drops files it cannot
 * find, stores the request and queues its index; Respond takes the front index and runs that
 * request's callback.
 */
#include "services/share/ShareSheet.h"

#include "system/Log.h"

#include <filesystem>
#include <system_error>

namespace services {

namespace {

sys::Ref<IShareSheet>& Slot() {
    static sys::Ref<IShareSheet> current = sys::MakeRef<LocalShareSheet>();
    return current;
}

} // namespace

const char* ToString(ShareResult result) {
    switch (result) {
    case ShareResult::Shared:
        return "Shared";
    case ShareResult::NotShared:
        return "NotShared";
    case ShareResult::Unknown:
        break;
    }
    return "Unknown";
}

void LocalShareSheet::Share(ShareRequest request) {
    std::vector<ShareFile> attached;
    for (auto& file : request.files) {
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing. A
        // directory is left out too.
        if (std::filesystem::is_regular_file(file.path, error)) {
            attached.push_back(std::move(file));
        } else {
            sys::Log::Warning("Share sheet: " + file.path + " does not exist and is not attached");
        }
    }
    request.files = std::move(attached);
    // Taken before the push, so the size is the new request's index: 0 for the first. Indexes stay
    // valid when the list grows.
    pending_.push_back(requests_.size());
    requests_.push_back(std::move(request));
}

bool LocalShareSheet::Respond(ShareResult result, const std::string& target) {
    if (pending_.empty()) {
        return false;
    }
    const std::size_t index = pending_.front();
    // Removed before the callback runs, so a Respond made inside it answers the next request, not
    // this one again.
    pending_.erase(pending_.begin());
    // A copy: the callback may share again, which may move the list.
    auto callback = requests_[index].callback;
    if (callback) {
        callback(result, target);
    }
    return true;
}

IShareSheet& ShareSheet::Current() {
    return *Slot();
}

sys::Ref<IShareSheet> ShareSheet::CurrentRef() {
    return Slot();
}

void ShareSheet::SetCurrent(sys::Ref<IShareSheet> sheet) {
    Slot() = sheet ? std::move(sheet) : sys::MakeRef<LocalShareSheet>();
}

} // namespace services
