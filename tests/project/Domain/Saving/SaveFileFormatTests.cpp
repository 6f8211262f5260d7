/*
 * Pins the byte layout of the save file and the repairs made when one is read. A record is its
 * member count, then one length per member, then the member bodies in the same order. No member
 * names are stored, so the order in Describe() is part of the format, and moving a member would
 * make existing files read wrongly. Some tests compare bytes with literal values; others serialise
 * a save, pass it through Read() and look at the result.
 */
#include "Domain/Saving/GameSaveData.h"
#include "serialization/Serializer.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

using Kavo::Template::Saving::GameSaveData;
using Kavo::Template::Saving::MetaSaveData;
using Bytes = std::vector<std::uint8_t>;

Bytes Hex(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// The whole text must match, in lower case: 32 hex digits and 4 dashes, 36 characters in all. The
// pattern is static, so it is built once.
bool IsNewSdkUserId(const std::string& id) {
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, form);
}

// Runs OnAfterDeserialize() after decoding, so callers see the record with its repairs made and
// not just the decoded bytes.
std::shared_ptr<GameSaveData> Read(const Bytes& bytes) {
    auto data = std::make_shared<GameSaveData>(serialization::Deserialize<GameSaveData>(bytes));
    data->OnAfterDeserialize();
    return data;
}

// The record with one member fewer, as an older writer wrote it, and one more, as a newer one would.
struct SevenMembers {
    GameSaveData whole;
    // Leaves out LevelUpgradesSaveData, the last of the eight. The others must keep their real
    // order, since position alone identifies a member in the bytes.
    template <class V> void Describe(V& v) {
        v("ForceOverwriteLocalSaveGame", whole.ForceOverwriteLocalSaveGame);
        v("MetaSaveData", whole.MetaSaveData);
        v("ShopSaveData", whole.ShopSaveData);
        v("InAppPurchasesSaveData", whole.InAppPurchasesSaveData);
        v("IdleIncomeSaveData", whole.IdleIncomeSaveData);
        v("InventorySaveData", whole.InventorySaveData);
        v("DailyLoginRewardsSaveData", whole.DailyLoginRewardsSaveData);
    }
};
struct NineMembers {
    GameSaveData whole;
    std::optional<std::string> Later = "from a later version";
    template <class V> void Describe(V& v) {
        // The eight real members come first, so the extra one lands at the end, where a reader
        // that does not know it can leave it unread.
        whole.Describe(v);
        v("Later", Later);
    }
};

TEST(SaveFileFormatTest, RecordsEncodeAsTheFileHoldsThem) {
    using Kavo::Template::Inventory::InventorySaveData;
    using Kavo::Template::Shop::ShopSaveData;
    // One member of length 4: an empty dictionary is just its count, a four-byte zero.
    EXPECT_EQ(serialization::Serialize(ShopSaveData{}), Hex({0x01, 0x04, 0x00, 0x00, 0x00, 0x00}));
    Bytes inventory = Hex({0x03, 0x04, 0x04, 0x04});
    // Three empty collections of 4 bytes each follow the 4 header bytes, which makes 16, all zero
    // after the header.
    inventory.resize(16, 0);
    EXPECT_EQ(serialization::Serialize(InventorySaveData{}), inventory);
    // Two members of 4 bytes, both little-endian: 1.5f is 0x3FC00000, so it is stored as 00 00 C0
    // 3F, and the integer 2 follows.
    EXPECT_EQ(serialization::Serialize(Kavo::BigNumbers::MemoryPackableBigNumber(1.5f, 2)),
              Hex({0x02, 0x04, 0x04, 0x00, 0x00, 0xC0, 0x3F, 0x02, 0x00, 0x00, 0x00}));
    Kavo::Ringfort::IdleIncome::IdleIncomeSaveData idle;
    idle.LastClaimedTime = sys::DateTimeOffset(2024, 1, 1, 0, 0, 0, sys::TimeSpan::Zero());
    // The time takes 16 bytes: eight for the little-endian tick count, then eight that are zero
    // here, where the offset is zero.
    EXPECT_EQ(serialization::Serialize(idle),
              Hex({0x01, 0x10, 0x00, 0xC0, 0x00, 0x99, 0x5C, 0x0A, 0xDC, 0x08, 0, 0, 0, 0, 0, 0, 0, 0}));

    Kavo::Template::Saving::UnvalidatedPurchaseSaveData purchase;
    purchase.ProductId = "abc";
    purchase.CurrencyCode = "EUR";
    Bytes encoded = serialization::Serialize(purchase);
    // Four lengths: "abc" and "EUR" take 8 + 3 = 11 each, the amount 8 and the timestamp 16.
    EXPECT_EQ(Bytes(encoded.begin(), encoded.begin() + 5), Hex({0x04, 11, 8, 11, 16}));
    // The first text body starts after the 5 header bytes and runs for 11. It holds the bitwise
    // complement of 3, then a plain 3, then the three letters.
    EXPECT_EQ(Bytes(encoded.begin() + 5, encoded.begin() + 16),
              Hex({0xFC, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}));
}

TEST(SaveFileFormatTest, LongMembersHaveWiderLengths) {
    struct Case {
        std::size_t idLength;
        Bytes lengthBytes;
    };
    // A text of n bytes encodes in 8 + n.
    for (const Case& c :
         {Case{192, Hex({0x84, 0xC8, 0x00})}, Case{39992, Hex({0x82, 0x40, 0x9C, 0x00, 0x00})}}) {
        MetaSaveData meta;
        meta.SDKUserId = std::string(c.idLength, 'x');
        // An id of 192 encodes in 200 bytes, 0xC8, stored as a marker byte and two length bytes.
        // One of 39992 encodes in 40000, 0x9C40, which is past the signed 16-bit limit of 32767
        // and so takes a marker and four bytes.
        Bytes encoded = serialization::Serialize(meta);
        ASSERT_EQ(encoded[0], 13);
        EXPECT_EQ(encoded[1], 0x04) << "absent FirebaseUserId";
        // Skips the member count and the one-byte length of the absent first member; the id is the
        // second member.
        EXPECT_EQ(Bytes(encoded.begin() + 2,
                        encoded.begin() + 2 + static_cast<std::ptrdiff_t>(c.lengthBytes.size())),
                  c.lengthBytes);
        EXPECT_EQ(serialization::Deserialize<MetaSaveData>(encoded).SDKUserId, meta.SDKUserId);
    }
}

TEST(SaveFileFormatTest, AFreshSaveHasEveryRecordAndAnInstallId) {
    auto fresh = GameSaveData::Create();
    ASSERT_TRUE(fresh->MetaSaveData && fresh->ShopSaveData && fresh->InAppPurchasesSaveData &&
                fresh->IdleIncomeSaveData && fresh->InventorySaveData && fresh->DailyLoginRewardsSaveData &&
                fresh->LevelUpgradesSaveData);
    EXPECT_TRUE(IsNewSdkUserId(fresh->MetaSaveData->SDKUserId));
    EXPECT_NE(fresh->MetaSaveData->SDKUserId, GameSaveData::Create()->MetaSaveData->SDKUserId);
    EXPECT_TRUE(fresh->ShopSaveData->BoughtCountByOfferId.empty())
        << "the no-ads entry comes only with a read";
    Bytes encoded = serialization::Serialize(*fresh);
    EXPECT_EQ(encoded[0], 8);
    EXPECT_EQ(encoded[1], 1) << "ForceOverwriteLocalSaveGame is one byte";
    // Texts never set by this game stay absent.
    Bytes meta = serialization::Serialize(*fresh->MetaSaveData);
    // Thirteen lengths follow the count byte. The 44 is the install id, 8 + 36, and an absent text
    // takes 4.
    EXPECT_EQ(Bytes(meta.begin() + 1, meta.begin() + 14), Hex({4, 44, 4, 16, 16, 4, 16, 4, 4, 8, 8, 4, 4}));
}

TEST(SaveFileFormatTest, AWrittenSaveReadsBackEqual) {
    auto data = GameSaveData::Create();
    data->ForceOverwriteLocalSaveGame = true;
    data->MetaSaveData->FirebaseUserId = "firebase-user";
    // An empty text is set on purpose next to absent ones: the two must stay distinct after a
    // read.
    data->MetaSaveData->AppleUserId = "";
    data->MetaSaveData->SessionCount = 12;
    data->MetaSaveData->TotalPlaytimeSeconds = 1234.5;
    // The two-hour offset makes the exact comparison below count, since a plain comparison of
    // instants would not notice a lost offset.
    data->MetaSaveData->LastSaveTimestamp =
        sys::DateTimeOffset(2024, 5, 6, 7, 8, 9, sys::TimeSpan::FromMinutes(120));
    Kavo::Template::Saving::UnvalidatedPurchaseSaveData purchase;
    purchase.ProductId = "com.hollowpine.ringfort.gems";
    purchase.SpentLocalizedCurrency = 4.99;
    purchase.CurrencyCode = "EUR";
    data->MetaSaveData->UnvalidatedPurchases.push_back(purchase);
    // The no-ads offer is stored in its DOT form already. Without it, reading would add an entry
    // with count 0 and the second encoding would differ from the first.
    data->ShopSaveData->BoughtCountByOfferId.insert("comDOThollowpineDOTtemplateDOTnoads", 1);
    data->InAppPurchasesSaveData->PurchasedNonConsumableIds = {"com.hollowpine.template.noads"};
    data->InventorySaveData->IntStackableItemAmounts.insert("hard-currency", 5);
    data->InventorySaveData->BigNumberStackableItemAmounts.insert("soft-currency", {1.5f, 2});
    data->InventorySaveData->SimpleInventoryItemIds = {"hero-gunner"};
    data->DailyLoginRewardsSaveData->CurrentRewardIndex = 3;
    data->LevelUpgradesSaveData->LevelsPerId.insert("income", 4);

    Bytes encoded = serialization::Serialize(*data);
    auto back = Read(encoded);
    EXPECT_EQ(serialization::Serialize(*back), encoded);
    EXPECT_EQ(back->MetaSaveData->FirebaseUserId, std::optional<std::string>("firebase-user"));
    EXPECT_EQ(back->MetaSaveData->AppleUserId, std::optional<std::string>(""));
    EXPECT_FALSE(back->MetaSaveData->FirstSessionAppVersion.has_value());
    EXPECT_TRUE(back->MetaSaveData->LastSaveTimestamp.EqualsExact(data->MetaSaveData->LastSaveTimestamp));
}

TEST(SaveFileFormatTest, OlderAndNewerWritersAreRead) {
    SevenMembers older{*GameSaveData::Create()};
    older.whole.InventorySaveData->IntStackableItemAmounts.insert("hard-currency", 7);
    auto fromOlder = Read(serialization::Serialize(older));
    // The older bytes end before this record, so it has to be created on reading, while the
    // members that were written keep their values.
    ASSERT_TRUE(fromOlder->LevelUpgradesSaveData);
    EXPECT_TRUE(fromOlder->LevelUpgradesSaveData->LevelsPerId.empty());
    EXPECT_EQ(fromOlder->InventorySaveData->IntStackableItemAmounts.at("hard-currency"), 7);

    NineMembers newer{*GameSaveData::Create()};
    newer.whole.LevelUpgradesSaveData->LevelsPerId.insert("income", 2);
    Bytes encoded = serialization::Serialize(newer);
    ASSERT_EQ(encoded[0], 9);
    auto fromNewer = Read(encoded);
    EXPECT_EQ(fromNewer->LevelUpgradesSaveData->LevelsPerId.at("income"), 2);
    EXPECT_EQ(fromNewer->MetaSaveData->SDKUserId, newer.whole.MetaSaveData->SDKUserId);
}

TEST(SaveFileFormatTest, AbsentRecordsAndEmptyIdsAreMadeNew) {
    GameSaveData stored = *GameSaveData::Create();
    // A reset record is written as absent, and reading must put a new one in its place.
    stored.MetaSaveData.reset();
    stored.InventorySaveData.reset();
    auto read = Read(serialization::Serialize(stored));
    ASSERT_TRUE(read->MetaSaveData && read->InventorySaveData);
    EXPECT_TRUE(IsNewSdkUserId(read->MetaSaveData->SDKUserId));
    EXPECT_TRUE(read->MetaSaveData->UnvalidatedPurchases.empty());

    struct Case {
        const char* name;
        std::string stored;
        bool kept;
    };
    for (const Case& c :
         {Case{"empty", "", false}, Case{"stored", "0badc0de-0000-4000-8000-000000000001", true}}) {
        GameSaveData withId = *GameSaveData::Create();
        withId.MetaSaveData->SDKUserId = c.stored;
        std::string id = Read(serialization::Serialize(withId))->MetaSaveData->SDKUserId;
        // An empty id is replaced by a new one, while a stored id is kept as it is. Both results
        // have 36 characters, so the length check below fits either case.
        EXPECT_EQ(id == c.stored, c.kept) << c.name;
        EXPECT_EQ(id.size(), 36u) << c.name;
    }
}

TEST(SaveFileFormatTest, AReadShopRecordHoldsTheNoAdsOfferInItsDotForm) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::int32_t>> stored;
        std::int32_t noAdsCount;
    };
    const Case cases[] = {
        {"with dots", {{"com.hollowpine.template.noads", 1}}, 1},
        {"neither form", {{"HardCurrencyOffers_0", 2}}, 0},
        {"both forms are merged",
         {{"comDOThollowpineDOTtemplateDOTnoads", 2}, {"com.hollowpine.template.noads", 1}},
         3},
    };
    for (const Case& c : cases) {
        GameSaveData stored = *GameSaveData::Create();
        for (const auto& [id, count] : c.stored) {
            stored.ShopSaveData->BoughtCountByOfferId.insert(id, count);
        }
        auto read = Read(serialization::Serialize(stored));
        const auto& counts = read->ShopSaveData->BoughtCountByOfferId;
        // Counts under both spellings are added, 2 + 1 = 3, and with neither spelling stored the
        // entry still exists with 0.
        EXPECT_EQ(counts.at("comDOThollowpineDOTtemplateDOTnoads"), c.noAdsCount) << c.name;
        for (const auto& [key, count] : counts) {
            // Dotted keys have to be gone after the read, not merely copied, or the same offer
            // would be counted under two keys.
            EXPECT_EQ(key.find('.'), std::string::npos) << c.name << ": " << key;
        }
    }
}

} // namespace
