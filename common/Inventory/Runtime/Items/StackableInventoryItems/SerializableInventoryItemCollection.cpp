/*
 * Keeps configured items in four lists, one per record type, and presents them as a single list of
 * item references. Parse fills the four lists from four texts. Items joins them on first use and
 * keeps the result in cachedEnumerable_, which must be dropped whenever the lists are replaced.
 */
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"

#include "system/Split.h"

#include <utility>

namespace Kavo::Inventory {

namespace {

// Records keep the order of the text. An exception from `make` ends the whole parse, so one bad
// part yields no records at all.
template <class Record, class Make>
std::vector<Record> ParseParts(std::string_view text, char itemSeparator, Make make) {
    std::vector<Record> records;
    // Empty text means no records; returning here keeps `make` from being called for it.
    if (text.empty()) {
        return records;
    }
    for (const auto& part : sys::Split(text, itemSeparator)) {
        records.push_back(make(part));
    }
    return records;
}

template <class Record>
void AppendCopies(const std::vector<Record>& records, std::vector<sys::Ref<IInventoryItem>>& out) {
    for (const auto& record : records) {
        // Each record is copied into an object of its own, so a reference taken from the list
        // outlives the collection, and changing that object leaves the stored record as it was.
        out.push_back(sys::MakeRef<Record>(record));
    }
}

} // namespace

SerializableInventoryItemCollection::SerializableInventoryItemCollection(
    std::vector<SerializableSimpleInventoryItem> simpleItems,
    std::vector<SerializableIntStackableInventoryItem> intItems,
    std::vector<SerializableFloatStackableInventoryItem> floatItems,
    std::vector<SerializableBigNumberStackableInventoryItem> bigNumberItems)
    : simpleItems_(std::move(simpleItems)), intItems_(std::move(intItems)),
      floatItems_(std::move(floatItems)), bigNumberItems_(std::move(bigNumberItems)) {}

// The cache is not stored data: a copy builds its own.
SerializableInventoryItemCollection::SerializableInventoryItemCollection(
    const SerializableInventoryItemCollection& other)
    : simpleItems_(other.simpleItems_), intItems_(other.intItems_), floatItems_(other.floatItems_),
      bigNumberItems_(other.bigNumberItems_) {}

SerializableInventoryItemCollection&
SerializableInventoryItemCollection::operator=(const SerializableInventoryItemCollection& other) {
    // Assigning a collection to itself must keep the cache, or references returned earlier by
    // Items would dangle for no reason.
    if (this != &other) {
        simpleItems_ = other.simpleItems_;
        intItems_ = other.intItems_;
        floatItems_ = other.floatItems_;
        bigNumberItems_ = other.bigNumberItems_;
        // The cache holds copies of the old records; dropping it makes the next Items call build
        // from the new ones. The vector reference that Items returned before is invalid from here
        // on.
        cachedEnumerable_.reset();
    }
    return *this;
}

// Lists simple items first, then int, float and big-number stacks. The returned reference lasts
// until the collection is assigned to or destroyed. Although const, the first call writes the
// cache, so first calls from several threads need outside locking.
const std::vector<sys::Ref<IInventoryItem>>& SerializableInventoryItemCollection::Items() const {
    if (!cachedEnumerable_) {
        std::vector<sys::Ref<IInventoryItem>> items;
        items.reserve(simpleItems_.size() + intItems_.size() + floatItems_.size() + bigNumberItems_.size());
        AppendCopies(simpleItems_, items);
        AppendCopies(intItems_, items);
        AppendCopies(floatItems_, items);
        AppendCopies(bigNumberItems_, items);
        cachedEnumerable_ = std::move(items);
    }
    return *cachedEnumerable_;
}

// With ':' between id and amount and ';' between items, the int text "gold:5;gem:2" gives two
// records, gold with 5 and gem with 2. Simple items have no amount, so each part is taken whole as
// the id, even if it contains the amount separator.
SerializableInventoryItemCollection
SerializableInventoryItemCollection::Parse(std::string_view simpleItems, std::string_view intItems,
                                           std::string_view floatItems, std::string_view bigNumberItems,
                                           char amountSeparator, char itemSeparator) {
    auto simple =
        ParseParts<SerializableSimpleInventoryItem>(simpleItems, itemSeparator, [](const std::string& part) {
            return SerializableSimpleInventoryItem(part);
        });
    auto ints = ParseParts<SerializableIntStackableInventoryItem>(
        intItems, itemSeparator, [=](const std::string& part) {
            return SerializableIntStackableInventoryItem::Parse(part, amountSeparator);
        });
    auto floats = ParseParts<SerializableFloatStackableInventoryItem>(
        floatItems, itemSeparator, [=](const std::string& part) {
            return SerializableFloatStackableInventoryItem::Parse(part, amountSeparator);
        });
    auto bigNumbers = ParseParts<SerializableBigNumberStackableInventoryItem>(
        bigNumberItems, itemSeparator, [=](const std::string& part) {
            return SerializableBigNumberStackableInventoryItem::Parse(part, amountSeparator);
        });
    // Reached only when all four texts have parsed, so a failure in any of them leaves no partly
    // filled collection.
    return SerializableInventoryItemCollection(std::move(simple), std::move(ints), std::move(floats),
                                               std::move(bigNumbers));
}

} // namespace Kavo::Inventory
