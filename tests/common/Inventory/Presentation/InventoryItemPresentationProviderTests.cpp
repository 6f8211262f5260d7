/*
 * Checks how inventory amounts, names, colours and icons are turned into what the UI shows. Amount
 * texts are tested first as plain strings and then through views, where a shown amount can be
 * fixed or observed and is lowered by what flying icons still carry. The subscription returned by
 * such a call keeps the view up to date until it is disposed. The remaining tests cover the lookup
 * of configurations by type id, its errors, and the builder.
 */
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "PresentationTestSupport.h"
#include "engine/ui/Image.h"
#include "system/Exceptions.h"

using namespace Kavo::Inventory;
using namespace presentationtests;
using Kavo::BigNumbers::BigNumber;

namespace {

using ProviderTest = PresentationTest;

const char* const Tag = "<mspace=0.56em>";

// The expected form of int and float amounts. BigNumber amounts come without the tag, so their
// cases below are written as bare text.
std::string Mono(const std::string& number) {
    return Tag + number + "</mspace>";
}

TEST_F(ProviderTest, AmountTexts) {
    struct Case {
        const char* name;
        std::function<std::string(const InventoryItemPresentationConfig&)> text;
        std::string shown;
    };
    // Copies of the configurations. The two differ in how they treat negative amounts: gems shows
    // -5 as it is, while coins raises it to 0.
    auto gems = *provider->GetConfig("gems");
    auto coins = *provider->GetConfig("coins"); // hides negative amounts
    const std::string f = "{amount} {name}";
    // The name is chosen from the exact amount, not from the text shown: 1.5 is shown as 1 but
    // still reads Gems. Int amounts stay in full up to 9999 and then use thousands with at most
    // one decimal, so 12345 gives 12.3k and 1234567 gives 1234.6k. BigNumber shortens from 1000 on
    // and has larger units.
    const std::vector<Case> cases = {
        {"int one", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, 1); },
         Mono("1") + " Gem"},
        {"int zero", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, 0); },
         Mono("0") + " Gems"},
        {"int two", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, 2); },
         Mono("2") + " Gems"},
        {"float one", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, 1.0f); },
         Mono("1") + " Gem"},
        {"float 1.5 floors",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, 1.5f); },
         Mono("1") + " Gems"},
        {"float 2.7", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, 2.7f); },
         Mono("2") + " Gems"},
        {"big one",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, BigNumber(1)); }, "1 Gem"},
        {"negative shown", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, f, -5); },
         Mono("-5") + " Gems"},
        {"9999", [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "{amount}", 9999); },
         Mono("9999")},
        {"10000",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "{amount}", 10000); },
         Mono("10k")},
        {"12345",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "{amount}", 12345); },
         Mono("12.3k")},
        {"1234567",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "{amount}", 1234567); },
         Mono("1234.6k")},
        {"big 999.9",
         [&](auto& c) {
             // Below 1000 the fraction is cut off, not rounded, so 999.9 doesn't become 1000 or
             // 1k.
             return InventoryItemPresentationProvider::AmountText(c, "{amount}", BigNumber(999.9f));
         },
         "999"},
        {"big 1000",
         [&](auto& c) {
             return InventoryItemPresentationProvider::AmountText(c, "{amount}", BigNumber(1000));
         },
         "1k"},
        {"big 1234",
         [&](auto& c) {
             return InventoryItemPresentationProvider::AmountText(c, "{amount}", BigNumber(1234));
         },
         "1.23k"},
        {"big 9999",
         [&](auto& c) {
             // Shortened values are rounded to three digits: 9.999 thousand becomes 10.0, and the
             // trailing zero is dropped.
             return InventoryItemPresentationProvider::AmountText(c, "{amount}", BigNumber(9999));
         },
         "10k"},
        {"big 123456",
         [&](auto& c) {
             // Three digits are used up before the decimal point, so 123.456 thousand has no
             // decimals left.
             return InventoryItemPresentationProvider::AmountText(c, "{amount}", BigNumber(123456));
         },
         "123k"},
        {"big 1.5 million",
         [&](auto& c) {
             return InventoryItemPresentationProvider::AmountText(c, "{amount}", BigNumber(1500000));
         },
         "1.5m"},
        {"no placeholders",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "plain", 3); }, "plain"},
        {"amount twice",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "{amount}/{amount}", 3); },
         Mono("3") + "/" + Mono("3")},
        {"sprite tag",
         [&](auto& c) { return InventoryItemPresentationProvider::AmountText(c, "+{sprite}", 3); },
         "+<sprite name=gems>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text(gems), c.shown) << c.name;
    }
    // The amount is raised to 0 before the name is chosen, hence the plural. All three amount
    // types follow this rule.
    EXPECT_EQ(InventoryItemPresentationProvider::AmountText(coins, f, -5), Mono("0") + " Coins");
    EXPECT_EQ(InventoryItemPresentationProvider::AmountText(coins, f, -5.0f), Mono("0") + " Coins");
    EXPECT_EQ(InventoryItemPresentationProvider::AmountText(coins, f, BigNumber(-5)), "0 Coins");
}

TEST_F(ProviderTest, AmountTextsInADecimalCommaCulture) {
    // The culture reaches the width inside the tag as well as the number, so the expected text has
    // 0,56em.
    CultureScope german(sys::CultureInfo::Get("de-DE"));
    auto gems = *provider->GetConfig("gems");
    EXPECT_EQ(InventoryItemPresentationProvider::AmountText(gems, "{amount}", 12345),
              "<mspace=0,56em>12,3k</mspace>");
    EXPECT_EQ(InventoryItemPresentationProvider::AmountText(gems, "{amount}", BigNumber(1234)), "1,23k");
}

TEST_F(ProviderTest, ItemsShowTheirAmountAndUniquesShowOne) {
    auto view = View();
    provider->Present(sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 5), "{amount} {name}", view,
                      nullptr);
    EXPECT_EQ(Shown(view), Mono("5") + " Gems");
    // An item without a stack counts as an amount of 1 and so takes the singular name.
    provider->Present(sys::MakeRef<SimpleInventoryItem>("hero"), "{amount} {name}", view, nullptr);
    EXPECT_EQ(Shown(view), Mono("1") + " Hero");
    EXPECT_THROW(provider->Present(sys::MakeRef<SimpleInventoryItem>("none"), "{amount}", view, nullptr),
                 sys::KeyNotFoundException);
}

TEST_F(ProviderTest, AFixedAmountIsHeldBackByIconsInFlight) {
    auto view = View();
    auto icons = sys::MakeRef<FakeFlyingIcons>();
    // 30 of the 100 are still in flight, so the view starts at 70 and rises as icons land: 90
    // after 20, 100 after the last 10.
    icons->outstanding->SetValue(30);
    auto sub = provider->Present<std::int32_t>("gems", "{amount}", view, 100, [icons] {
        return std::vector<sys::Ref<Kavo::FlyingIcons::IFlyingIconsController>>{icons};
    });
    EXPECT_EQ(Shown(view), Mono("70"));
    icons->Land(20);
    EXPECT_EQ(Shown(view), Mono("90"));
    icons->Land(10);
    EXPECT_EQ(Shown(view), Mono("100"));
    // After Dispose a change in the outstanding amount no longer reaches the view; a live
    // subscription would have shown 50.
    sub->Dispose();
    icons->outstanding->SetValue(50);
    EXPECT_EQ(Shown(view), Mono("100"));
    // An empty list of icon controllers holds nothing back, so the full amount is shown.
    auto none = provider->Present<std::int32_t>("gems", "{amount}", view, 100, [] {
        return std::vector<sys::Ref<Kavo::FlyingIcons::IFlyingIconsController>>{};
    });
    EXPECT_EQ(Shown(view), Mono("100"));
}

TEST_F(ProviderTest, AnObservedAmountFollowsItsChangesAndTheIcons) {
    auto view = View();
    auto icons = sys::MakeRef<FakeFlyingIcons>();
    auto amount = sys::MakeRef<rx::ReactiveProperty<BigNumber>>(BigNumber(10));
    auto plain = provider->Present<BigNumber>(
        "soft", "{amount}", view, sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>>(amount), nullptr);
    EXPECT_EQ(Shown(view), "10");
    amount->SetValue(BigNumber(60));
    EXPECT_EQ(Shown(view), "60");
    // Both subscriptions write to the same view, so the first is ended before the second begins.
    plain->Dispose();
    auto held = provider->Present<BigNumber>(
        "soft", "{amount}", view, sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>>(amount),
        [icons] { return std::vector<sys::Ref<Kavo::FlyingIcons::IFlyingIconsController>>{icons}; });
    // The burst puts 50 in flight, so 60 shows as 10. When the amount rises to 110 the same 50 is
    // still held back, giving 60, until the icons land.
    icons->Burst({}, 50, 0);
    EXPECT_EQ(Shown(view), "10");
    amount->SetValue(BigNumber(110));
    EXPECT_EQ(Shown(view), "60");
    icons->Land(50);
    EXPECT_EQ(Shown(view), "110");
    held->Dispose();
}

TEST_F(ProviderTest, OtherAmountTypesAreNotImplemented) {
    auto view = View();
    // The template compiles for double, so the unsupported type is reported only when the call
    // runs.
    EXPECT_THROW(provider->Present<double>("gems", "{amount}", view, 1.0, nullptr),
                 sys::NotImplementedException);
}

TEST_F(ProviderTest, Colours) {
    auto a = Object("A")->AddComponent<engine::Image>();
    auto b = Object("B")->AddComponent<engine::Image>();
    std::vector<sys::Ref<engine::Graphic>> primary{a}, secondary{b}, empty;
    provider->Present("gems", &primary, &secondary);
    EXPECT_EQ(a->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(b->GetColor(), engine::Color(0, 0, 1, 1));
    // Without arrays no configuration is needed; an empty array still needs one.
    EXPECT_NO_THROW(provider->Present("none", nullptr, nullptr));
    // A null array skips the lookup, but an empty one doesn't, so the unknown id throws even with
    // nothing to colour.
    EXPECT_THROW(provider->Present("none", &empty, nullptr), sys::KeyNotFoundException);
}

TEST_F(ProviderTest, IconsBySize) {
    auto small = engine::Sprite::Create("small", "", {});
    auto large = engine::Sprite::Create("large", "", {});
    auto config = Config("gems", "Gem", "Gems");
    // Each sprite is paired with the size from which it applies: small from 0, large from 64.
    config->SetSprite(sys::MakeRef<Kavo::UI::MipMappedSpriteConfig>(
        std::vector<Kavo::UI::MipMappedSprite>{{small, 0.0f}, {large, 64.0f}}));
    InventoryItemPresentationProvider withIcons({config});
    auto image = engine::CreateUIObject("Icon")->AddComponent<engine::Image>();
    // The width of 100 passes 64, so the large sprite is used although the height is only 30. At
    // 20 by 30 neither side reaches 64 and the small one is chosen.
    image->GetRectTransform()->SetSizeDelta({100, 30});
    withIcons.Present("gems", *image);
    EXPECT_EQ(image->GetSprite(), large);
    image->GetRectTransform()->SetSizeDelta({20, 30});
    withIcons.Present(sys::MakeRef<SimpleInventoryItem>("gems"), *image);
    EXPECT_EQ(image->GetSprite(), small);
}

TEST_F(ProviderTest, ConfigurationsAreKeyedByTypeIdOnce) {
    try {
        // Building the provider is enough to trigger the check. ADD_FAILURE is reached only if
        // nothing was thrown; the try block is there so that the message can be compared too.
        InventoryItemPresentationProvider({Config("gems", "a", "b"), Config("gems", "c", "d")});
        ADD_FAILURE();
    } catch (const sys::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Two inventory item presentation configs have the type id gems");
    }
    EXPECT_THROW(InventoryItemPresentationProvider({Config("", "a", "b")}), sys::ArgumentException);
    EXPECT_THROW(provider->GetConfig("none"), sys::KeyNotFoundException);
}

TEST(InventoryItemPresentationConfigBuilderTest, BuildStartsAfresh) {
    InventoryItemPresentationConfig::Builder builder;
    auto built = builder.SetTypeId("gems").SetPlural("Gems").SetDoNotPresentNegativeAmount(true).Build();
    EXPECT_EQ(built->TypeId(), "gems");
    EXPECT_EQ(built->Plural(), "Gems");
    EXPECT_TRUE(built->DoNotPresentNegativeAmount());
    // Build hands out the configuration and leaves the builder with default values, so nothing set
    // for the first one leaks into the second. A caller has to set every field again for each
    // configuration.
    auto next = builder.Build();
    EXPECT_EQ(next->TypeId(), "");
    EXPECT_FALSE(next->DoNotPresentNegativeAmount());
    EXPECT_EQ(next->PrimaryPresentationColor(), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(next->Sprite(), nullptr);
}

} // namespace
