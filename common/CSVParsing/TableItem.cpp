#include "CSVParsing/TableItem.h"

#include "CSVParsing/Table.h"

namespace Kavo::CSVParsing {

namespace {

constexpr const char* BundleSuffixes[] = {".string", ".int", ".float", ".bignumber"};

std::string RemoveAll(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

} // namespace

TableItem::TableItem(ColumnData data) : rawData_(std::move(data)) {
    for (const auto& [name, cells] : rawData_) {
        const auto point = name.find(ItemDelimiter);
        if (point == std::string::npos) {
            continue;
        }
        const std::string group = name.substr(0, point);
        const std::string field = RemoveAll(name, group + std::string(ItemDelimiter));
        auto& subRows = subRowsByKey_[group];
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].empty()) {
                continue;
            }
            if (subRows.size() < i + 1) {
                subRows.resize(i + 1);
            }
            auto data = subRows[i].RawData();
            data.set(field, cells[i]);
            subRows[i] = Row(std::move(data));
        }
    }
}

const std::vector<std::string>& TableItem::Cells(const std::string& lowerKey) const {
    const auto* cells = rawData_.find(lowerKey);
    if (!cells) {
        detail::ThrowMissingKey(lowerKey);
    }
    return *cells;
}

std::string TableItem::BundleCell(const std::string& lowerKey, const char* suffix, std::size_t row) const {
    const auto* cells = rawData_.find(lowerKey + suffix);
    return cells && row < cells->size() ? (*cells)[row] : std::string();
}

bool TableItem::HasBundleAt(const std::string& lowerKey, std::size_t row) const {
    for (const char* suffix : BundleSuffixes) {
        if (!BundleCell(lowerKey, suffix, row).empty()) {
            return true;
        }
    }
    return false;
}

bool TableItem::HasBundleColumn(const std::string& lowerKey) const {
    for (const char* suffix : BundleSuffixes) {
        if (rawData_.contains(lowerKey + suffix)) {
            return true;
        }
    }
    return false;
}

Inventory::SerializableInventoryItemCollection TableItem::BundleAt(const std::string& lowerKey,
                                                                   std::size_t row) const {
    return Inventory::SerializableInventoryItemCollection::Parse(
        BundleCell(lowerKey, BundleSuffixes[0], row), BundleCell(lowerKey, BundleSuffixes[1], row),
        BundleCell(lowerKey, BundleSuffixes[2], row), BundleCell(lowerKey, BundleSuffixes[3], row), ':', '|');
}

const Row& TableItem::GetSubRow(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    const auto* subRows = subRowsByKey_.find(lower);
    if (!subRows) {
        detail::ThrowMissingKey(lower);
    }
    if (subRows->empty()) {
        throw sys::IndexOutOfRangeException("The group " + lower + " has no sub-row.");
    }
    return subRows->front();
}

std::vector<Row> TableItem::GetSubRowCollection(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    const auto* subRows = subRowsByKey_.find(lower);
    if (!subRows) {
        detail::ThrowMissingKey(lower);
    }
    return *subRows;
}

Table TableItem::ToTable() const {
    return Table(rawData_);
}

} // namespace Kavo::CSVParsing
