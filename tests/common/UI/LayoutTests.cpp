/*
 * Checks UI components that place, size or fill images: a grid, a follower, a one-frame layout
 * switch, a masking material, sprites chosen by size and sprites loaded by key. The fixture
 * creates a canvas for the objects and can write a small picture into the test's asset folder.
 * Most tests set up a component, let frames or a forced layout pass run and then read back
 * positions, sprites or enabled states. The loading tests also follow the load handle, which has
 * to be released when the key changes or the view goes away.
 */
#include "UI/AddressableImageView.h"
#include "UI/CenterAlignedGridLayoutGroup.h"
#include "UI/FollowRectTransform.h"
#include "UI/Images/MipMappedSpriteConfig.h"
#include "UI/InverseMaskableImage.h"
#include "UI/LayoutUpdater.h"
#include "common/UI/UiTest.h"
#include "engine/ui/Canvas.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Kavo::UI;

namespace {

// A 4 x 2 PNG.
const unsigned char SmallPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f,
    0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0xa0, 0x0b, 0x00, 0x00, 0x0f, 0x21, 0x0f, 0xf1, 0x04,
    0x37, 0xc6, 0x9f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct LayoutTest : UiTest {
    sys::Ref<engine::GameObject> canvas;

    void SetUp() override {
        UiTest::SetUp();
        engine->App().SetScreenSize(800, 600);
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // Let go before the base class tears down, so the fixture holds no UI object beyond that
        // point.
        canvas = nullptr;
        UiTest::TearDown();
    }
    static sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& o) {
        return std::dynamic_pointer_cast<engine::RectTransform>(o->GetTransform());
    }
    // Writes the picture under the assets folder, which keys such as "Sprites/A.png" are relative
    // to. The folders are created first because a file stream does not make them, and binary mode
    // keeps line-break translation from changing the bytes.
    void WriteSprite(const std::string& path) {
        const auto file = std::filesystem::path(dir.Path()) / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(SmallPng), sizeof SmallPng);
    }
};

} // namespace

TEST_F(LayoutTest, GridCentresItsLastRow) {
    auto gridObject = engine::CreateUIObject("Grid", canvas->GetTransform());
    Rect(gridObject)->SetSizeDelta({400, 400});
    auto grid = gridObject->AddComponent<CenterAlignedGridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    std::vector<sys::Ref<engine::RectTransform>> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(Rect(engine::CreateUIObject("Cell" + std::to_string(i), gridObject->GetTransform())));
    }
    // Runs the layout now; the cells have no final positions to read before that.
    engine::Canvas::ForceUpdateCanvases();
    // Rows of 3, 3 and 1: the block is 320 wide, starting 40 in from the grid's left edge.
    auto left = [&](int i) { return cells[i]->AnchoredPosition().x - 50.0f; };
    auto top = [&](int i) { return -(cells[i]->AnchoredPosition().y + 25.0f); };
    EXPECT_FLOAT_EQ(left(0), 40.0f);
    // Two columns on from the first: 40 + 2 * (100 + 10). Rows are 50 + 20 apart, which puts the
    // second at 70 and the third at 140.
    EXPECT_FLOAT_EQ(left(2), 260.0f);
    EXPECT_FLOAT_EQ(left(3), 40.0f);
    EXPECT_FLOAT_EQ(top(3), 70.0f);
    // Alone in its row, the cell is centred in the block: 40 + (320 - 100) / 2 = 150, the same as
    // the middle column.
    EXPECT_FLOAT_EQ(left(6), 150.0f);
    EXPECT_FLOAT_EQ(left(6), left(1));
    EXPECT_FLOAT_EQ(top(6), 140.0f);
    EXPECT_EQ(cells[6]->SizeDelta(), (engine::Vector2{100, 50}));
}

TEST(MipMappedSpriteTest, GetSpriteByPixelSize) {
    auto at = [](float size) {
        auto s = engine::Sprite::Create("s" + std::to_string(static_cast<int>(size)), "", {});
        return MipMappedSprite{s, size};
    };
    const MipMappedSpriteConfig config({at(0), at(64), at(128)});
    // The entry with the largest size not above the request wins: 100 picks 64, an exact 128 picks
    // 128, and 1000 stays with the last.
    EXPECT_EQ(config.GetSprite(100), config.Sprites()[1].Sprite);
    EXPECT_EQ(config.GetSprite(128), config.Sprites()[2].Sprite);
    EXPECT_EQ(config.GetSprite(1000), config.Sprites()[2].Sprite);
    EXPECT_EQ(config.GetSprite(0), config.Sprites()[0].Sprite);
    // A request below the smallest size finds nothing and gives null, as an empty config does. An
    // entry of size 0 avoids this, since it matches small requests too.
    EXPECT_EQ(MipMappedSpriteConfig({at(32), at(64)}).GetSprite(10), nullptr);
    EXPECT_EQ(MipMappedSpriteConfig().GetSprite(10), nullptr);
    auto single = engine::Sprite::Create("one", "", {});
    EXPECT_EQ(MipMappedSpriteConfig(single).GetSprite(1), single);
}

TEST_F(LayoutTest, MipMappedSpritePresentsByTheImagesLargerSide) {
    auto image = engine::CreateUIObject("Icon", canvas->GetTransform())->AddComponent<engine::Image>();
    // The larger side, 90, reaches the entry for 64; going by the width of 40 would pick the small
    // sprite.
    Rect(image->GetGameObject())->SetSizeDelta({40, 90});
    auto small = engine::Sprite::Create("small", "", {});
    auto large = engine::Sprite::Create("large", "", {});
    MipMappedSpriteConfig({{small, 0}, {large, 64}}).Present(*image);
    EXPECT_EQ(image->GetSprite(), large);
}

TEST_F(LayoutTest, FollowRectTransformSitsAgainstTheTargetsSide) {
    auto target = Rect(engine::CreateUIObject("Target", canvas->GetTransform()));
    target->SetSizeDelta({100, 60});
    auto follower = engine::CreateUIObject("Follower", canvas->GetTransform());
    Rect(follower)->SetSizeDelta({20, 20});
    auto follow = follower->AddComponent<FollowRectTransform>();
    follow->Target = target;
    // Not of unit length on purpose: the component normalises the direction and writes it back to
    // the field.
    follow->Direction = {2, 0};
    Frames(1);
    EXPECT_EQ(follow->Direction, (engine::Vector2{1, 0}));
    const auto t = target->GetTransform()->Position();
    const auto f = follower->GetTransform()->Position();
    // Half the target's width plus half the follower's, 50 + 10, so that their edges touch.
    EXPECT_FLOAT_EQ(f.x - t.x, 60.0f);
    EXPECT_FLOAT_EQ(f.y - t.y, 0.0f);
    // Too short to normalise, so it becomes zero instead of being blown up to unit length.
    follow->Direction = {0, 0.000001f};
    Frames(1);
    EXPECT_EQ(follow->Direction, (engine::Vector2{0, 0}));
}

TEST_F(LayoutTest, LayoutUpdaterRunsItsLayoutsForOneFrame) {
    auto o = engine::CreateUIObject("List", canvas->GetTransform());
    o->SetActive(false);
    auto group = o->AddComponent<engine::VerticalLayoutGroup>();
    auto fitter = o->AddComponent<engine::ContentSizeFitter>();
    auto updater = o->AddComponent<LayoutUpdater>();
    updater->layoutGroups = {group};
    updater->contentSizeFitters = {fitter};
    o->SetActive(true);
    EXPECT_TRUE(group->Enabled());
    EXPECT_TRUE(fitter->Enabled());
    // The layouts are still on after this frame and go off in the next one, so they get one full
    // frame to do their work.
    Frames(1);
    EXPECT_TRUE(group->Enabled());
    Frames(1);
    EXPECT_FALSE(group->Enabled());
    EXPECT_FALSE(fitter->Enabled());
    // Switching the object off and on starts the cycle again, with the layouts enabled at once.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(group->Enabled());
}

// One material for every request; a copy per request would make a new material each frame.
TEST_F(LayoutTest, InverseMaskableImageKeepsOneMaterial) {
    auto image = engine::CreateUIObject("Hole", canvas->GetTransform())->AddComponent<InverseMaskableImage>();
    auto first = image->MaterialForRendering();
    EXPECT_EQ(first->GetInt("_StencilComp"), engine::Material::StencilCompareNotEqual);
    EXPECT_EQ(image->MaterialForRendering(), first);
    // The shared default material must keep its own setting; changing it would affect the other
    // images that draw with it.
    EXPECT_EQ(engine::Material::DefaultUI()->GetInt("_StencilComp"), engine::Material::StencilCompareAlways);
    auto own = sys::MakeRef<engine::Material>("Tinted");
    own->SetColor(engine::Color{1, 0, 0, 1});
    // A new base material calls for a new derived one, which takes over its colour and is then
    // kept for later requests.
    image->SetMaterial(own);
    auto second = image->MaterialForRendering();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(image->MaterialForRendering(), second);
}

TEST_F(LayoutTest, AddressableImageShowsThePlaceholderUntilTheSpriteArrives) {
    WriteSprite("Sprites/A.png");
    WriteSprite("Sprites/B.png");
    auto o = engine::CreateUIObject("Portrait", canvas->GetTransform());
    auto image = o->AddComponent<engine::Image>();
    auto second = engine::CreateUIObject("Copy", canvas->GetTransform())->AddComponent<engine::Image>();
    auto indicator = Object("Spinner");
    auto fitter = o->AddComponent<engine::AspectRatioFitter>();
    auto placeholder = engine::Sprite::Create("placeholder", "", {});
    o->SetActive(false);
    auto view = o->AddComponent<AddressableImageView>();
    view->usePlaceholder = true;
    view->placeholderSprite = placeholder;
    view->placeholderColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
    view->secondaryImages = {second};
    view->loadingIndicator = indicator;
    view->aspectRatioFitter = fitter;
    // The key and the settings are in place before the view is switched on, and the placeholder is
    // expected right after that, with no frame in between.
    view->Model()->Set(std::string("Sprites/A.png"));
    o->SetActive(true);
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(image->GetSprite(), placeholder);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // The load finishes within these frames. The sprite then goes to both images and to
    // CurrentSprite, and the 4 x 2 picture sets the fitter to a ratio of 2.
    Frames(2);
    EXPECT_FALSE(indicator->ActiveSelf());
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->FilePath().find("A.png") != std::string::npos, true);
    EXPECT_EQ(second->GetSprite(), image->GetSprite());
    EXPECT_EQ(view->CurrentSprite()->Value(), image->GetSprite());
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 2.0f);
    // Kept so that the release of the first load can be checked after the key has changed.
    const auto firstHandle = view->LoadHandle();

    view->Model()->Set(std::string("Sprites/B.png"));
    EXPECT_TRUE(firstHandle->IsReleased());
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(image->GetSprite(), placeholder);
    Frames(2);
    EXPECT_NE(image->GetSprite()->FilePath().find("B.png"), std::string::npos);
    // Switching off also drops the second load, so the view is left without a handle.
    o->SetActive(false);
    EXPECT_EQ(view->LoadHandle(), nullptr);
}

TEST_F(LayoutTest, AddressableImageCanKeepTheOldSpriteWhileLoading) {
    WriteSprite("Sprites/A.png");
    WriteSprite("Sprites/B.png");
    auto o = engine::CreateUIObject("Portrait", canvas->GetTransform());
    auto image = o->AddComponent<engine::Image>();
    auto view = o->AddComponent<AddressableImageView>();
    view->showOldImageWhileLoading = true;
    view->Model()->Set(std::string("Sprites/A.png"));
    Frames(2);
    const auto a = image->GetSprite();
    ASSERT_TRUE(a);
    view->Model()->Set(std::string("Sprites/B.png"));
    // The old sprite stays visible from the moment the key changes, with no placeholder and
    // without the image being disabled.
    EXPECT_EQ(image->GetSprite(), a);
    EXPECT_TRUE(image->Enabled());
    // A missing key keeps what is shown; a failed load shows no sprite.
    view->Model()->Set(std::string());
    Frames(2);
    EXPECT_EQ(image->GetSprite(), a);
    // The capture begins just before the failing key, so the one error counted belongs to that
    // load.
    testsupport::LogCapture log;
    view->Model()->Set(std::string("Sprites/Missing.png"));
    Frames(2);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
}

TEST_F(LayoutTest, AnImageDestroyedWhileLoadingLetsGoOfItsLoad) {
    WriteSprite("Sprites/A.png");
    auto o = engine::CreateUIObject("Portrait", canvas->GetTransform());
    auto image = o->AddComponent<engine::Image>();
    auto view = o->AddComponent<AddressableImageView>();
    view->Model()->Set(std::string("Sprites/A.png"));
    // The test's own reference keeps the handle readable after the view has been destroyed.
    auto handle = view->LoadHandle();
    ASSERT_TRUE(handle);
    engine::Destroy(o);
    // Drops the test's reference, so that it does not keep the view alive during the frames that
    // follow.
    view = nullptr;
    Frames(3);
    EXPECT_TRUE(handle->IsReleased());
    // The load still comes to an end, but its released handle holds no sprite.
    EXPECT_TRUE(handle->IsDone());
    EXPECT_EQ(handle->Result(), nullptr);
}
