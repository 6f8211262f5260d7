// Reads the rows of a CSV text asset.
#pragma once

#include "CSVParsing/CSVParser.h"
#include "engine/Asset.h"

#include <utility>

namespace Kavo::CSVParsing {

class TextAssetCSVParser {
public:
    TextAssetCSVParser() = default;
    explicit TextAssetCSVParser(sys::Ref<engine::TextAsset> textAsset) : textAsset_(std::move(textAsset)) {}

    const sys::Ref<engine::TextAsset>& TextAsset() const { return textAsset_; }
    void SetTextAsset(sys::Ref<engine::TextAsset> value) { textAsset_ = std::move(value); }

    // NullReferenceException without a text asset.
    std::vector<RowData> GetRows() const;

private:
    sys::Ref<engine::TextAsset> textAsset_;
};

} // namespace Kavo::CSVParsing
