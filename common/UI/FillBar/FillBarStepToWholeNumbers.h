// A whole-number slider over a range, with one divider per step and optional texts of the value
// and the maximum; the model is a value in the range, or a fraction of it when normalised.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Kavo::UI {

class FillBarStepToWholeNumbers : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    sys::Ref<engine::Slider> slider;
    std::vector<sys::Ref<engine::GameObject>> dividers;
    sys::Ref<TextView> currentValueText;
    sys::Ref<TextView> maxValueText;
    // Minimum and maximum.
    std::pair<std::int32_t, std::int32_t> range{0, 1};
    bool useNormalizedValue = false;

    void SetRange(std::pair<std::int32_t, std::int32_t> value);

protected:
    void Awake() override;
    void OnModelChanged(const float& model) override;

private:
    bool hasRangeBeenSet_ = false;
};

} // namespace Kavo::UI
