/*
 * Presses support-mail and open-link buttons and checks what reaches a local share sheet, the
 * application's list of opened URLs and the log; a locale button is checked through the text it
 * displays. The fixture installs the sheet, product name and user id before a test starts. A press
 * on the mail button turns its settings into one recorded request, which the test inspects and may
 * answer by hand.
 */
#include "ReactiveAssets/Runtime/BasicTypes/StringReactiveAsset.h"
#include "Saving/SaveFilePath.h"
#include "UI/Buttons/LocaleButtonHandler.h"
#include "UI/Buttons/OpenLinkButton.h"
#include "UI/Buttons/SendSupportMailLinkButton.h"
#include "common/UI/UiTest.h"
#include "engine/Application.h"
#include "services/share/ShareSheet.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Kavo::UI;

namespace {

struct ButtonTest : UiTest {
    sys::Ref<services::LocalShareSheet> sheet = sys::MakeRef<services::LocalShareSheet>();
    sys::Ref<Kavo::ReactiveAssets::StringReactiveAsset> userId =
        sys::MakeRef<Kavo::ReactiveAssets::StringReactiveAsset>();

    void SetUp() override {
        UiTest::SetUp();
        services::ShareSheet::SetCurrent(sheet);
        engine->App().SetProductName("Ringfort");
        userId->OnLoaded();
        userId->SetValue("u7");
    }
    void TearDown() override {
        // The current sheet is set through a static call, so it outlives the fixture unless it is
        // cleared here.
        services::ShareSheet::SetCurrent(nullptr);
        UiTest::TearDown();
    }
    sys::Ref<SendSupportMailLinkButton> MailButton(sys::Ref<engine::Button>* button = nullptr) {
        auto o = Object("Support");
        auto b = o->AddComponent<engine::Button>();
        if (button) {
            *button = b;
        }
        // Switched off while the component is added, so that its fields are filled in before it is
        // first enabled.
        o->SetActive(false);
        auto mail = o->AddComponent<SendSupportMailLinkButton>();
        mail->mailAdress = "support@example.com";
        // The placeholder stands twice on purpose: replacing just the first one would fail the
        // subject checks.
        mail->subject = "{AppName} support ({AppName})";
        mail->body = "Hi";
        mail->userIdAsset = userId;
        o->SetActive(true);
        return mail;
    }
};

} // namespace

TEST_F(ButtonTest, MailTextByItsSwitches) {
    auto mail = MailButton();
    struct Case {
        bool version, user;
        const char* text;
    };
    // Nothing separates the body from the first added line, so "Hi" runs straight into "Version:".
    // The version line brings its own line break; the user id line ends without one.
    const Case cases[] = {
        {true, true, "HiVersion: 1.2\nUser ID: u7"},
        {false, true, "HiUser ID: u7"},
        {true, false, "HiVersion: 1.2\n"},
        {false, false, "Hi"},
    };
    for (const auto& c : cases) {
        mail->includeVersionNumberInBody = c.version;
        mail->includeUserIdInBody = c.user;
        EXPECT_EQ(mail->MailText(), c.text) << c.version << c.user;
    }
    EXPECT_EQ(mail->MailSubject(), "Ringfort support (Ringfort)");
}

TEST_F(ButtonTest, ClickSharesTheMailWithTheSaveFileAndLogsTheResult) {
    testsupport::LogCapture log;
    // The file has to exist before the press, because a missing one is left out of the request.
    std::ofstream(Kavo::Saving::SaveFilePath(dir.Path())) << "save";
    sys::Ref<engine::Button> button;
    MailButton(&button);
    button->Press();
    ASSERT_EQ(sheet->Requests().size(), 1u);
    const auto& request = sheet->Requests()[0];
    ASSERT_EQ(request.files.size(), 1u);
    EXPECT_EQ(request.files[0].path, dir.Path() + "/data.save");
    EXPECT_EQ(request.files[0].mimeType, "");
    EXPECT_EQ(request.subject, "Ringfort support (Ringfort)");
    EXPECT_EQ(request.text, "HiVersion: 1.2\nUser ID: u7");
    EXPECT_EQ(request.emailRecipients, (std::vector<std::string>{"support@example.com"}));
    // The log line depends on the sheet's answer, so the response must come before the check.
    sheet->Respond(services::ShareResult::Shared, "Mail");
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "shareResult Shared shareTarget Mail"));
}

TEST_F(ButtonTest, AMissingSaveFileStillOffersTheMail) {
    testsupport::LogCapture log;
    sys::Ref<engine::Button> button;
    auto mail = MailButton(&button);
    button->Press();
    ASSERT_EQ(sheet->Requests().size(), 1u);
    EXPECT_TRUE(sheet->Requests()[0].files.empty());
    mail->includeSaveDataFile = false;
    button->Press();
    EXPECT_EQ(sheet->Requests().size(), 2u);
}

TEST_F(ButtonTest, ReEnablingKeepsExactlyOneClickSubscription) {
    auto o = Object("Link");
    auto button = o->AddComponent<engine::Button>();
    auto link = o->AddComponent<OpenLinkButton>();
    link->url = "https://example.com/help";
    // Two off-and-on cycles, one through the object and one through the component. If either left
    // an old subscription behind, the single press would open the URL more than once.
    o->SetActive(false);
    o->SetActive(true);
    link->SetEnabled(false);
    link->SetEnabled(true);
    button->Press();
    EXPECT_EQ(engine->App().OpenedUrls(), (std::vector<std::string>{"https://example.com/help"}));
    link->SetEnabled(false);
    button->Press();
    EXPECT_EQ(engine->App().OpenedUrls().size(), 1u);
}

TEST_F(ButtonTest, LocaleButtonShowsItsName) {
    auto o = Object("Locale");
    auto text = o->AddComponent<engine::Text>();
    o->AddComponent<TextView>();
    auto handler = o->AddComponent<LocaleButtonHandler>();
    handler->SetLocaleName("Deutsch");
    EXPECT_EQ(text->GetText(), "Deutsch");
    EXPECT_EQ(handler->LocaleName(), "Deutsch");
}
