// Shows the dialogue's current text in its box, typed out character by character; the skip
// button first completes the text being typed and then moves on to the next.
#pragma once

#include "Animations/ActiveHandler.h"
#include "Onboarding/OnboardingDialogueController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

#include <cstddef>
#include <string>

namespace Kavo::Onboarding {

// The designer-set fields of OnboardingDialoguePresenter, copied whole with its object.
struct OnboardingDialoguePresenterSettings {
    sys::Ref<UI::TextView> dialogueText;
    sys::Ref<engine::Button> skipButton;
    sys::Ref<Animations::ActiveHandler> inputBlocker;
    sys::Ref<Animations::ActiveHandler> content;
    sys::Ref<Animations::ActiveHandler> background;
    sys::Ref<engine::RectTransform> textContainer;
    bool operator==(const OnboardingDialoguePresenterSettings&) const = default;
};

// The references live in a base of their own so that they can be copied, compared and assigned as
// one value, apart from the typing state below.
class OnboardingDialoguePresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IOnboardingDialogueController>,
      public OnboardingDialoguePresenterSettings {
public:
    // These four values feed ContainerHeight and have to match the font and layout of the text
    // box, or the box will not fit its text.
    static constexpr int CharactersPerLine = 52;
    static constexpr float HeightPerLine = 67.5f;
    static constexpr float TopPadding = 70.0f;
    static constexpr float BottomPadding = 50.0f;
    static constexpr const char* PunctuationCharacters = ".,!?";
    // Waits are in seconds and follow the character just shown; the longer one applies to the
    // characters listed above.
    static constexpr double PunctuationWait = 0.25;
    static constexpr double NextCharacterWait = 0.02;

    OnboardingDialoguePresenter() = default;
    // The typing state is deliberately absent from this list: a copy starts with an empty text and
    // no run. sys::Object is a virtual base, so this class has to pass it on itself.
    OnboardingDialoguePresenter(const OnboardingDialoguePresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<IOnboardingDialogueController>(other),
          OnboardingDialoguePresenterSettings(other) {}
    ENGINE_CLONEABLE(OnboardingDialoguePresenter)
    const OnboardingDialoguePresenterSettings& Settings() const { return *this; }
    // Assigns the settings part only; a run in progress goes on and uses the new dialogueText from
    // its next character.
    void SetSettings(const OnboardingDialoguePresenterSettings& settings) {
        static_cast<OnboardingDialoguePresenterSettings&>(*this) = settings;
    }
    // Each reference in the settings needs a line here, so a field added there must be added here
    // too; one left out would not be remapped for the clone.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(dialogueText);
        map.Remap(skipButton);
        map.Remap(inputBlocker);
        map.Remap(content);
        map.Remap(background);
        map.Remap(textContainer);
    }

    // True from the start of a run until it finishes or is stopped, including the wait after the
    // last character.
    bool IsTyping() const { return typewriter_ != nullptr; }

    // The length the box is sized by: UTF-16 units of the whole text, markup included.
    static std::size_t Utf16Length(const std::string& text);
    static float ContainerHeight(const std::string& text);

protected:
    void OnModelChanged(const sys::Ref<IOnboardingDialogueController>& model) override;
    // Stops the typing only; the box's visibility is left as it was.
    void OnModelChangedToNull() override;

private:
    void OnTextChanged(const std::string& text);
    void OnSkip();
    void StopTypewriter();
    static tasks::Task<> Typewrite(std::weak_ptr<engine::Component> weak, std::string text,
                                   tasks::CancellationToken token);

    // Kept whole so that a skip can show the full text while the coroutine holds only its own
    // copy.
    std::string currentText_;
    sys::Ref<tasks::CancellationTokenSource> typewriter_;
};

} // namespace Kavo::Onboarding
