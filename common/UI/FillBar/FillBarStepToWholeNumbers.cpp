/*
 * Feeds a slider in whole steps: the range sets its limits, the visible dividers and the maximum
 * text, and each model value is floored before it is shown.
 */
#include "UI/FillBar/FillBarStepToWholeNumbers.h"

#include "engine/math/Mathf.h"
#include "system/NumberFormatting.h"

#include <cmath>

namespace Kavo::UI {

void FillBarStepToWholeNumbers::Awake() {
    ReactiveAssetReferenceComponent<float>::Awake();
    slider->SetWholeNumbers(true);
    // A range given through SetRange before Awake stays in force, and the field's own value is
    // applied only without one.
    if (!hasRangeBeenSet_) {
        SetRange(range);
    }
}

void FillBarStepToWholeNumbers::SetRange(std::pair<std::int32_t, std::int32_t> value) {
    hasRangeBeenSet_ = true;
    range = value;
    slider->SetMinValue(static_cast<float>(value.first));
    slider->SetMaxValue(static_cast<float>(value.second));
    for (std::size_t i = 0; i < dividers.size(); ++i) {
        if (dividers[i]) {
            // Subtracted in 64 bits so extreme limits can't overflow. A range of 2 to 5 shows
            // dividers 0, 1 and 2.
            dividers[i]->SetActive(static_cast<std::int64_t>(i) <
                                   static_cast<std::int64_t>(value.second) - value.first);
        }
    }
    if (maxValueText) {
        maxValueText->Set(sys::ToString(value.second), 0);
    }
}

void FillBarStepToWholeNumbers::OnModelChanged(const float& model) {
    float v = model;
    if (useNormalizedValue) {
        const auto min = static_cast<float>(range.first);
        const auto max = static_cast<float>(range.second);
        // In a range of 0 to 5, a fraction of 0.5 gives 2.5, shown as 2.
        v = min + engine::Mathf::Clamp01(v) * (max - min);
    }
    slider->SetValue(std::floor(v));
    if (currentValueText) {
        currentValueText->Set(sys::ToString(slider->Value()), 0);
    }
}

} // namespace Kavo::UI
