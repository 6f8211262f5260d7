/*
 * Builds the item configs, the provider and the text views that the presentation tests share.
 * SetUp makes a new provider for each test once the base fixture is ready, and TearDown lets it go
 * before the base fixture is taken down.
 */
#include "PresentationTestSupport.h"

namespace presentationtests {

using namespace Kavo::Inventory;

// Every type gets the same two colours, red as primary and blue as secondary, so a tint check
// tells which of the two was used but not which type it came from.
sys::Ref<InventoryItemPresentationConfig> Config(const std::string& typeId, const std::string& singular,
                                                 const std::string& plural, bool doNotPresentNegative) {
    return InventoryItemPresentationConfig::Builder()
        .SetTypeId(typeId)
        .SetSingular(singular)
        .SetPlural(plural)
        .SetTextSpriteTag("<sprite name=" + typeId + ">")
        .SetDoNotPresentNegativeAmount(doNotPresentNegative)
        .SetPrimaryPresentationColor({1, 0, 0, 1})
        .SetSecondaryPresentationColor({0, 0, 1, 1})
        .Build();
}

void PresentationTest::SetUp() {
    UiTest::SetUp();
    // Coins alone pass true, so negative amounts are held back for them and not for the other
    // types.
    provider = sys::MakeRef<InventoryItemPresentationProvider>(
        std::vector<sys::Ref<InventoryItemPresentationConfig>>{
            Config("gems", "Gem", "Gems"), Config("coins", "Coin", "Coins", true),
            Config("soft", "Soft", "Softs"), Config("hero", "Hero", "Heroes")});
}

void PresentationTest::TearDown() {
    provider = nullptr;
    UiTest::TearDown();
}

sys::Ref<Kavo::UI::TextView> PresentationTest::View(const std::string& name) {
    auto object = Object(name);
    object->AddComponent<engine::Text>();
    return object->AddComponent<Kavo::UI::TextView>();
}

} // namespace presentationtests
