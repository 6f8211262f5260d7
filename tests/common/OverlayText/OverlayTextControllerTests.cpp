/*
 * Checks how overlay messages travel from the controller to its listeners, first by direct
 * subscription and then through a presenter that finds the controller in a reactive asset.
 * Messages are pushed to whoever is subscribed at that moment and are not kept for later. A
 * presenter is given its asset while its object is inactive, and its subscription follows the
 * object's being switched on and off.
 */
#include "OverlayText/OverlayTextController.h"
#include "OverlayText/OverlayTextControllerReactiveAsset.h"
#include "OverlayText/Presentation/OverlayTextPresenter.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::OverlayText;
using Signal = IOverlayTextController::OverlayTextSignal;

// Keeps each message the base class hands to its hook, in order of arrival, so a test can see what
// passed through the presenter and what did not.
class RecordingPresenter final : public Presentation::OverlayTextPresenter {
public:
    std::vector<Signal> shown;

protected:
    void OnTextAdded(const Signal& text) override { shown.push_back(text); }
};

class OverlayTextTest : public enginetest::EngineTest {
protected:
    sys::Ref<OverlayTextController> controller = sys::MakeRef<OverlayTextController>();
    sys::Ref<OverlayTextControllerReactiveAsset> asset = sys::MakeRef<OverlayTextControllerReactiveAsset>();

    // Binds the controller before the object is switched on, so the presenter finds a value the
    // moment it is enabled.
    sys::Ref<RecordingPresenter> MakePresenter() {
        asset->ResetValue();
        asset->SetValue(controller);
        auto go = engine::GameObject::Create("Overlay");
        go->SetActive(false);
        auto presenter = go->AddComponent<RecordingPresenter>();
        presenter->controller = asset;
        go->SetActive(true);
        return presenter;
    }
};

TEST_F(OverlayTextTest, MessagesReachTheListenersWithTheirColourAndPlainTextIsWhite) {
    std::vector<Signal> heard;
    auto subscription = controller->Text()->Subscribe([&](const Signal& s) { heard.push_back(s); });
    controller->Add("Not enough Gems");
    controller->Add("Saved", engine::Color{0.0f, 1.0f, 0.0f, 0.5f});
    // Ends the subscription between two messages; the count of two below proves that the third did
    // not arrive.
    subscription->Dispose();
    controller->Add("unheard");

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Text, "Not enough Gems");
    EXPECT_EQ(heard[0].TextColor, engine::Color::white());
    EXPECT_EQ(heard[1].Text, "Saved");
    EXPECT_EQ(heard[1].TextColor, (engine::Color{0.0f, 1.0f, 0.0f, 0.5f}));
}

TEST_F(OverlayTextTest, APresenterHearsOnlyWhileEnabledAndMessagesSentMeanwhileAreLost) {
    auto presenter = MakePresenter();
    controller->Add("one");
    // Off and on again with a message in between: the presenter subscribes anew and gets "two",
    // but "lost" is not delivered late.
    presenter->GetGameObject()->SetActive(false);
    controller->Add("lost");
    presenter->GetGameObject()->SetActive(true);
    controller->Add("two");
    ASSERT_EQ(presenter->shown.size(), 2u);
    EXPECT_EQ(presenter->shown[0].Text, "one");
    EXPECT_EQ(presenter->shown[1].Text, "two");
}

TEST_F(OverlayTextTest, APresenterEnabledBeforeTheServiceIsBoundStaysQuietInsteadOfFailing) {
    auto go = engine::GameObject::Create("Overlay");
    go->SetActive(false);
    auto presenter = go->AddComponent<RecordingPresenter>();
    // The asset is reset but given no value, so the presenter has an asset to ask and finds no
    // controller in it.
    asset->ResetValue();
    presenter->controller = asset;
    go->SetActive(true);
    controller->Add("nobody listens");
    EXPECT_TRUE(presenter->shown.empty());
}

} // namespace
