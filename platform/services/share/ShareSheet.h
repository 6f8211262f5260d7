// The device's native share sheet: files, a subject, a text and e-mail recipients offered to the
// app the player picks, with a result callback. LocalShareSheet stands in for it: it keeps every
// request (attaching only files that exist, as the sheet does) and answers a request only when
// told, as a player would by picking a target or dismissing the sheet.
#pragma once

#include "system/Object.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace services {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };
// "Unknown", "Shared", "NotShared".
const char* ToString(ShareResult result);

struct ShareFile {
    std::string path;
    // Empty: the sheet guesses from the file.
    std::string mimeType;
};

struct ShareRequest {
    std::vector<ShareFile> files;
    std::string subject;
    std::string text;
    std::vector<std::string> emailRecipients;
    // The result kind and the name of the target the player picked (empty when none).
    std::function<void(ShareResult, const std::string&)> callback;
};

class IShareSheet : public virtual sys::Object {
public:
    virtual void Share(ShareRequest request) = 0;
};

class LocalShareSheet final : public IShareSheet {
public:
    void Share(ShareRequest request) override;

    // Every request so far, files that did not exist left out.
    const std::vector<ShareRequest>& Requests() const { return requests_; }
    std::size_t PendingCount() const { return pending_.size(); }
    // Answers the oldest unanswered request; false when none waits.
    bool Respond(ShareResult result, const std::string& target);

private:
    std::vector<ShareRequest> requests_;
    std::vector<std::size_t> pending_;
};

// The share sheet the game reaches; a recording LocalShareSheet until another is set.
class ShareSheet {
public:
    static IShareSheet& Current();
    static sys::Ref<IShareSheet> CurrentRef();
    // Null restores a fresh recording stand-in.
    static void SetCurrent(sys::Ref<IShareSheet> sheet);
};

} // namespace services
