// A button that offers a support mail through the share sheet: the body with the version and the
// player's user id, the product name in the subject, and the save file attached.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "UI/Buttons/ButtonClickBehaviour.h"

#include <string>

namespace Kavo::UI {

class SendSupportMailLinkButton : public ButtonClickBehaviour {
public:
    static constexpr const char* VersionNumberFormat = "Version: {0}";
    static constexpr const char* UserIdFormat = "User ID: {0}";
    static constexpr const char* LineBreak = "\n";

    SendSupportMailLinkButton() = default;
    SendSupportMailLinkButton(const SendSupportMailLinkButton&) = default;
    ENGINE_CLONEABLE(SendSupportMailLinkButton)

    std::string mailAdress;
    // "{AppName}" is replaced by the product name.
    std::string subject;
    std::string body;
    bool includeVersionNumberInBody = true;
    bool includeSaveDataFile = true;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<std::string>> userIdAsset;
    bool includeUserIdInBody = true;

    // The mail's text: the body, the version line, the user id line.
    std::string MailText() const;
    // The subject with the product name in place.
    std::string MailSubject() const;

protected:
    void OnClicked() override { OnButtonClicked(); }

private:
    void OnButtonClicked();
};

} // namespace Kavo::UI
