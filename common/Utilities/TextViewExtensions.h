// Bulk setters over an optional array of text views (null does nothing), in array order.
#pragma once

#include "UI/Text/TextView.h"
#include "engine/math/Color.h"
#include "system/Any.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Utilities {

class TextViewExtensions {
public:
    using Views = std::vector<sys::Ref<UI::TextView>>;

    static void SetAll(const Views* views, engine::Color color);
    static void SetAll(const Views* views, const std::string& text);
    static void SetAll(const Views* views, const char* text) { SetAll(views, std::string(text)); }
    // The object's text is made once for all views.
    static void SetAll(const Views* views, const sys::Any& value);
    static void SetAll(const Views* views, const std::vector<std::string>& texts);
    static void SetAll(const Views* views, const std::string& format, std::int32_t formatArgumentCount,
                       const std::vector<std::string>& texts);
    static void ClearAll(const Views* views);
};

} // namespace Kavo::Utilities
