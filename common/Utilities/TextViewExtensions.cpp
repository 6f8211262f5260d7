/*
 * Applies one colour, text or format to a whole array of views. The overloads hand TryForEach a
 * lambda for a single view, except the one for an object, which turns it into a string first and
 * goes through the string overload.
 */
#include "Utilities/TextViewExtensions.h"

#include "Extensions/EnumerableExtensions.h"

namespace Kavo::Utilities {

using Extensions::EnumerableExtensions;

void TextViewExtensions::SetAll(const Views* views, engine::Color color) {
    EnumerableExtensions::TryForEach(views, [&](const sys::Ref<UI::TextView>& v) { v->SetColor(color); });
}

void TextViewExtensions::SetAll(const Views* views, const std::string& text) {
    EnumerableExtensions::TryForEach(views, [&](const sys::Ref<UI::TextView>& v) { v->Set(text); });
}

void TextViewExtensions::SetAll(const Views* views, const sys::Any& value) {
    // Checked before the conversion, so that ToString does not run when there is no array to fill.
    if (!views) {
        return;
    }
    SetAll(views, value.IsNull() ? std::string() : value.ToString());
}

void TextViewExtensions::SetAll(const Views* views, const std::vector<std::string>& texts) {
    EnumerableExtensions::TryForEach(views, [&](const sys::Ref<UI::TextView>& v) { v->Set(texts); });
}

void TextViewExtensions::SetAll(const Views* views, const std::string& format,
                                std::int32_t formatArgumentCount, const std::vector<std::string>& texts) {
    EnumerableExtensions::TryForEach(views, [&](const sys::Ref<UI::TextView>& v) {
        // Each view gets its format before its texts, and is finished before the next one starts.
        v->SetFormatString(format, formatArgumentCount);
        v->Set(texts);
    });
}

void TextViewExtensions::ClearAll(const Views* views) {
    EnumerableExtensions::TryForEach(views, [&](const sys::Ref<UI::TextView>& v) { v->Clear(); });
}

} // namespace Kavo::Utilities
