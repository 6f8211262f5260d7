/*
 * Lower-cases names and throws the key errors of the table types; ToLower handles pure ASCII
 * itself and leaves other text to ICU, and ColumnKey offers the same folding outside detail.
 */
#include "CSVParsing/detail/TableErrors.h"

#include "CSVParsing/ColumnKey.h"
#include "system/Exceptions.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Kavo::CSVParsing::detail {

std::string ToLower(std::string_view text) {
    bool ascii = true;
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (ascii) {
        return out;
    }
    // The loop may have lower-cased a prefix already, and toUTF8String appends, so out is emptied
    // and the whole text converted anew.
    out.clear();
    // The root locale keeps language rules out: "I" becomes "i" even under Turkish settings.
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}

void ThrowDuplicateKey(const std::string& key) {
    throw sys::ArgumentException("An item with the same key has already been added. Key: " + key);
}

void ThrowMissingKey(const std::string& key) {
    throw sys::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
}

} // namespace Kavo::CSVParsing::detail

namespace Kavo::CSVParsing {

std::string ColumnKey(std::string_view name) {
    return detail::ToLower(name);
}

} // namespace Kavo::CSVParsing
