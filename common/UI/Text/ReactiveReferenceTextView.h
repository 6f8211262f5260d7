// A presenter that shows its model's text form in a text view (empty for a missing model).
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "UI/Text/detail/TextOf.h"

namespace Kavo::UI {

template <class T>
class ReactiveReferenceTextView : public ReactiveAssets::ReactiveAssetReferenceComponent<T> {
public:
    using typename ReactiveAssets::ReactiveAssetReferenceComponent<T>::ValueType;

    // Null means the one on the same object.
    sys::Ref<TextView> textView;

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }

    void OnModelChanged(const ValueType& model) override {
        if (!textView) {
            textView = this->template GetComponent<TextView>();
        }
        textView->Set(detail::TextOf(model));
    }
};

} // namespace Kavo::UI
