// A series of onboarding texts shown one after another; the empty text past the last closes it.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Onboarding {

class OnboardingDialogueConfig final : public sys::Object {
public:
    std::vector<std::string> Texts;
};

class IOnboardingDialogueController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> CurrentDialogueText() const = 0;
    // A series without a text is an argument error and changes nothing.
    virtual void Add(const sys::Ref<OnboardingDialogueConfig>& config) = 0;
    virtual void AdvanceStep() = 0;
};

class OnboardingDialogueController final : public IOnboardingDialogueController {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> CurrentDialogueText() const override {
        return currentDialogueText_;
    }
    void Add(const sys::Ref<OnboardingDialogueConfig>& config) override;
    void AdvanceStep() override;

private:
    sys::Ref<rx::ReactiveProperty<std::string>> currentDialogueText_ =
        sys::MakeRef<rx::ReactiveProperty<std::string>>();
    std::vector<std::string> dialogueTexts_;
    std::int32_t stepIndex_ = 0;
};

class OnboardingDialogueControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IOnboardingDialogueController> {};

} // namespace Kavo::Onboarding

SYS_TYPE_BASES(Kavo::Onboarding::OnboardingDialogueController,
               Kavo::Onboarding::IOnboardingDialogueController)
