/*
 * Builds subject and text from the set fields on each click and passes them, with the save file if
 * wanted, to the share sheet. The outcome is only logged.
 */
#include "UI/Buttons/SendSupportMailLinkButton.h"

#include "Saving/SaveFilePath.h"
#include "engine/Application.h"
#include "services/share/ShareSheet.h"
#include "system/Format.h"
#include "system/Log.h"

namespace Kavo::UI {

std::string SendSupportMailLinkButton::MailText() const {
    std::string text = body;
    // The version follows the body with no break between: the body "Hi " gives "Hi Version: 1.0",
    // then the user id on the next line.
    if (includeVersionNumberInBody) {
        text += sys::Format(VersionNumberFormat, engine::Application::Version()) + LineBreak;
    }
    if (includeUserIdInBody) {
        const std::string userId = userIdAsset ? userIdAsset->Value() : std::string();
        text += sys::Format(UserIdFormat, userId);
    }
    return text;
}

std::string SendSupportMailLinkButton::MailSubject() const {
    static const std::string placeholder = "{AppName}";
    const std::string& name = engine::Application::ProductName();
    std::string out = subject;
    // The search resumes behind the inserted name, so a name that contained the placeholder could
    // not cause an endless loop.
    for (std::size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + name.size())) {
        out.replace(at, placeholder.size(), name);
    }
    return out;
}

void SendSupportMailLinkButton::OnButtonClicked() {
    services::ShareRequest request;
    if (includeSaveDataFile) {
        request.files.push_back({Saving::SaveFilePath(engine::Application::PersistentDataPath()), ""});
    }
    request.subject = MailSubject();
    request.text = MailText();
    request.emailRecipients = {mailAdress};
    // The callback captures nothing, so it does not depend on the button still existing when the
    // result arrives.
    request.callback = [](services::ShareResult result, const std::string& target) {
        sys::Log::Info(
            sys::Format("shareResult {0} shareTarget {1}", std::string(services::ToString(result)), target));
    };
    services::ShareSheet::Current().Share(std::move(request));
}

} // namespace Kavo::UI
