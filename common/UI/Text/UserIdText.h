// Shows the player's user id; the optional copy button puts the id on the system clipboard.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"

#include <string>

namespace Kavo::UI {

class UserIdText : public ReactiveAssets::ReactiveAssetReferenceComponent<std::string> {
public:
    // Null means the one on the same object.
    sys::Ref<TextView> userIdTextView;
    sys::Ref<engine::Button> copyButton;

protected:
    void OnModelChanged(const std::string& model) override;
};

} // namespace Kavo::UI
