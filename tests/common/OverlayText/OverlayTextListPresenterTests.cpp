/*
 * Checks a list presenter that shows overlay messages in a fixed ring of three slots. A message
 * sent through the controller goes to the slot at the current index, sets its text and colour,
 * moves it to the end of its siblings and starts its display time; the index then moves on and
 * wraps. The tests count that time in frames, with 60 frames to the one second set here.
 */
#include "OverlayText/OverlayTextController.h"
#include "OverlayText/OverlayTextControllerReactiveAsset.h"
#include "OverlayText/Presentation/OverlayTextListPresenter.h"
#include "engine/ui/Text.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::OverlayText;

// Three slots under one list, each a text with its view and its show/hide handler; 1 s display.
class OverlayTextListTest : public enginetest::EngineTest {
protected:
    sys::Ref<OverlayTextController> controller = sys::MakeRef<OverlayTextController>();
    sys::Ref<OverlayTextControllerReactiveAsset> asset = sys::MakeRef<OverlayTextControllerReactiveAsset>();
    sys::Ref<engine::GameObject> root;
    sys::Ref<Presentation::OverlayTextListPresenter> list;
    std::vector<sys::Ref<engine::Text>> texts;

    void SetUp() override {
        asset->ResetValue();
        asset->SetValue(controller);
        root = engine::GameObject::Create("OverlayText");
        root->SetActive(false);
        list = root->AddComponent<Presentation::OverlayTextListPresenter>();
        list->controller = asset;
        list->activeDurationInSeconds = 1.0f;
        // The two lists run in parallel: entry i of the views and entry i of the handlers must
        // belong to the same slot, or one slot's text would appear with another's visibility.
        for (int i = 0; i < 3; ++i) {
            auto slot = engine::GameObject::Create("Slot" + std::to_string(i));
            slot->GetTransform()->SetParent(root->GetTransform());
            texts.push_back(slot->AddComponent<engine::Text>());
            list->textViews.push_back(slot->AddComponent<Kavo::UI::TextView>());
            list->activeHandlers.push_back(slot->AddComponent<Kavo::Animations::ActiveHandler>());
        }
        // Comes after the slots are complete, because enabling the list is what hides them.
        root->SetActive(true);
    }

    // Reads the slot's own flag, so the answer does not depend on whether the root is active.
    bool Shown(int slot) const {
        return list->activeHandlers[static_cast<std::size_t>(slot)]->GetGameObject()->ActiveSelf();
    }
    std::size_t SiblingIndex(int slot) const {
        return list->activeHandlers[static_cast<std::size_t>(slot)]->GetTransform()->GetSiblingIndex();
    }
};

TEST_F(OverlayTextListTest, EverySlotStartsHidden) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(i)) << i;
    }
}

TEST_F(OverlayTextListTest, AMessageShowsInTheNextSlotAboveTheOthersAndHidesAfterItsTime) {
    controller->Add("Not enough Gems", engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(texts[0]->GetText(), "Not enough Gems");
    EXPECT_EQ(texts[0]->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Index 2 is the last of three siblings, and later siblings are drawn on top.
    EXPECT_EQ(SiblingIndex(0), 2u);
    // The index names the slot the next message will take, not the one just filled.
    EXPECT_EQ(list->CurrentIndex(), 1);
    controller->Add("plain");
    EXPECT_EQ(texts[1]->GetColor(), engine::Color::white());
    // Seventy frames are ten more than the display time, enough for both messages to run out.
    Step(70);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

TEST_F(OverlayTextListTest, MoreMessagesThanSlotsReuseTheOldestSlotAndRestartItsTime) {
    // The messages arrive at frames 0, 20 and 40, and the last step brings the count to 60.
    for (const char* message : {"a", "b", "c"}) {
        controller->Add(message);
        Step(20);
    }
    // Slot 0 has been shown for 60 frames of its 60; the fourth message takes it over.
    controller->Add("d");
    EXPECT_EQ(texts[0]->GetText(), "d");
    // Four messages in three slots: the index went 1, 2, 0 and is back at 1.
    EXPECT_EQ(list->CurrentIndex(), 1);
    // Now at frame 105. Slot 1 ran out at 80, while slot 0 was started again at 60 and lasts until
    // 120; the next 20 frames take it past that.
    Step(45);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    Step(20);
    EXPECT_FALSE(Shown(0));
}

TEST_F(OverlayTextListTest, AMessageSentWhileTheListIsDisabledIsNeverShown) {
    list->SetEnabled(false);
    controller->Add("lost");
    list->SetEnabled(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(i)) << i;
    }
    // The index has not moved, so the message took no slot, not even a hidden one.
    EXPECT_EQ(list->CurrentIndex(), 0);
}

} // namespace
