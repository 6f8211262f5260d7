/*
 * Turns each text published by the dialogue controller into a visible, sized box and a typing
 * coroutine. A text change stops the previous run before starting its own, and an empty text only
 * hides the box. Skipping goes back to the controller through AdvanceStep, whose new text returns
 * by the subscription. The token source in typewriter_ doubles as the typing flag, so every path
 * that ends a run has to clear it.
 */
#include "Onboarding/OnboardingDialoguePresenter.h"

#include "engine/GameObject.h"
#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <cmath>
#include <cstring>

namespace Kavo::Onboarding {

namespace {

// The bytes of the UTF-8 sequence that starts at `at` (1 for a stray continuation byte), so that
// the text shown never ends in half a character.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    // The lead byte's high bits give the length: 0xE2 shifted right by 4 is 0xE, hence 3 bytes.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A sequence cut off by the end of the text is shortened, so callers never step past it.
    return std::min(length, text.size() - at);
}

void Show(const sys::Ref<Animations::ActiveHandler>& handler, bool active) {
    if (engine::Alive(handler)) {
        handler->SetActive(active);
    }
}

} // namespace

std::size_t OnboardingDialoguePresenter::Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto length = SequenceLength(text, at);
        // Four-byte sequences lie outside the basic plane and take a surrogate pair in UTF-16;
        // every other sequence counts as one unit.
        units += length == 4 ? 2 : 1;
        at += length;
    }
    return units;
}

float OnboardingDialoguePresenter::ContainerHeight(const std::string& text) {
    // A started line counts as a whole one: 53 units make 2 lines, so the height is 2 * 67.5 + 70
    // + 50 = 255, against 187.5 for 52 units.
    const auto lines = std::ceil(static_cast<double>(Utf16Length(text)) / CharactersPerLine);
    return static_cast<float>(lines * HeightPerLine + TopPadding + BottomPadding);
}

void OnboardingDialoguePresenter::OnModelChanged(const sys::Ref<IOnboardingDialogueController>& model) {
    // Everything starts hidden, and only a non-empty text arriving through the subscription below
    // shows it.
    Show(content, false);
    Show(inputBlocker, false);
    Show(background, false);
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(model->CurrentDialogueText()->Subscribe([weak](const std::string& text) {
        if (auto self = std::static_pointer_cast<OnboardingDialoguePresenter>(weak.lock())) {
            self->OnTextChanged(text);
        }
    }));
    if (skipButton) {
        ModelSubscriptions().Add(skipButton->OnClickAsObservable()->Subscribe([weak](const rx::Unit&) {
            if (auto self = std::static_pointer_cast<OnboardingDialoguePresenter>(weak.lock())) {
                self->OnSkip();
            }
        }));
    }
}

void OnboardingDialoguePresenter::OnModelChangedToNull() {
    StopTypewriter();
}

void OnboardingDialoguePresenter::OnTextChanged(const std::string& text) {
    const bool shown = !text.empty();
    Show(content, shown);
    Show(inputBlocker, shown);
    Show(background, shown);
    // The old run must end before the field is cleared and retyped, or two runs would write to the
    // same view.
    StopTypewriter();
    currentText_ = text;
    if (!shown) {
        return;
    }
    if (dialogueText) {
        dialogueText->Set("");
    }
    if (textContainer) {
        textContainer->SetSizeDelta({textContainer->SizeDelta().x, ContainerHeight(text)});
    }
    typewriter_ = sys::MakeRef<tasks::CancellationTokenSource>();
    Typewrite(weak_from_this(), text, typewriter_->Token()).Forget();
}

void OnboardingDialoguePresenter::OnSkip() {
    // The first press during typing cancels the run and shows the whole text; only a press with no
    // run active asks the model for the next one.
    if (IsTyping()) {
        StopTypewriter();
        if (dialogueText) {
            dialogueText->Set(currentText_);
        }
        return;
    }
    if (auto model = Model()->Value()) {
        model->AdvanceStep();
    }
}

void OnboardingDialoguePresenter::StopTypewriter() {
    // The field is emptied before Cancel, so code that runs in response to the cancellation
    // already sees IsTyping as false. With no run active this does nothing.
    if (auto typewriter = std::move(typewriter_)) {
        typewriter_ = nullptr;
        typewriter->Cancel();
        typewriter->Dispose();
    }
}

tasks::Task<> OnboardingDialoguePresenter::Typewrite(std::weak_ptr<engine::Component> weak, std::string text,
                                                     tasks::CancellationToken token) {
    std::string shown;
    try {
        for (std::size_t at = 0; at < text.size();) {
            auto self = std::static_pointer_cast<OnboardingDialoguePresenter>(weak.lock());
            if (!self || token.IsCancellationRequested()) {
                co_return;
            }
            const auto length = SequenceLength(text, at);
            shown.append(text, at, length);
            if (self->dialogueText) {
                self->dialogueText->Set(shown);
            }
            // Only single-byte sequences can match the punctuation list. "Hi!" waits 0.02 + 0.02 +
            // 0.25 seconds, the last wait coming after the text is complete but while it still
            // counts as typing.
            const bool punctuation = length == 1 && std::strchr(PunctuationCharacters, text[at]) != nullptr;
            at += length;
            // The strong reference is dropped before the wait, so a suspended run does not keep
            // the presenter alive; it is locked again for the next character.
            self = nullptr;
            co_await tasks::Delay(punctuation ? PunctuationWait : NextCharacterWait,
                                  tasks::DelayType::DeltaTime, token);
        }
    } catch (const sys::OperationCanceledException&) {
        co_return;
    }
    // A cancelled run must leave the field alone, since it may already hold the source of the run
    // that replaced it.
    if (auto self = std::static_pointer_cast<OnboardingDialoguePresenter>(weak.lock());
        self && !token.IsCancellationRequested()) {
        // Done: the routine is forgotten, so the next skip advances.
        self->typewriter_ = nullptr;
    }
}

} // namespace Kavo::Onboarding
