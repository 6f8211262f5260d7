/*
 * Passes the asset's text to CSVParser, checking first that an asset is set; rows are parsed anew
 * on each call.
 */
#include "CSVParsing/TextAssetCSVParser.h"

#include "system/Exceptions.h"

namespace Kavo::CSVParsing {

std::vector<RowData> TextAssetCSVParser::GetRows() const {
    if (!textAsset_) {
        throw sys::NullReferenceException("The CSV parser has no text asset.");
    }
    return CSVParser::GetRows(textAsset_->Text());
}

} // namespace Kavo::CSVParsing
