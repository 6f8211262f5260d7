// The component presenters write their texts through: arguments by slot, a replaceable format,
// colour and fade. Nothing else writes the text component.
#pragma once

#include "UI/Text/TextViewBase.h"
#include "UI/Text/detail/TextOf.h"
#include "engine/tweening/TweenShortcuts.h"
#include "rx/Core.h"
#include "system/Weakly.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavo::UI {

class TextView : public TextViewBase {
public:
    TextView() = default;
    TextView(const TextView&) = default;
    ENGINE_CLONEABLE(TextView)

    void Set(const std::string& value) { SetText(value, 0); }
    void Set(const char* value) { SetText(std::string(value), 0); }
    void Set(const std::string& value, int argumentIndex) { SetText(value, argumentIndex); }
    void Set(const char* value, int argumentIndex) { SetText(std::string(value), argumentIndex); }
    void Set(const sys::Any& value, int argumentIndex) { SetText(value, argumentIndex); }
    // Renders with these arguments once; the stored slots are not changed.
    void Set(const std::vector<std::string>& texts);

    // Shows every value of `observable` in slot `argumentIndex` until the handle is disposed.
    template <class T>
    sys::Ref<rx::IDisposable> Set(const sys::Ref<rx::IObservable<T>>& observable, int argumentIndex) {
        return observable->Subscribe(sys::Weakly(*this, [argumentIndex](TextView& self, const T& value) {
            self.SetText(detail::TextOf(value), argumentIndex);
        }));
    }

    void SetFormatString(const std::string& formatString, std::int32_t count) {
        SetFormat(formatString, count);
    }
    void Clear() { ClearAll(); }
    void SetColor(engine::Color color) { SetTextColor(color); }
    void SetOpacity(float opacity) { SetTextOpacity(opacity); }
    // From the current colour over `duration` seconds of scaled time, with the default ease.
    engine::TweenerRef<engine::Color> DOColor(engine::Color color, float duration);
};

} // namespace Kavo::UI
