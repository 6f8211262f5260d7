/*
 * Runs the lucky draw's screen: it wires the buttons, cost and claimed state to the controller and
 * plays the spin. A click goes through Spin to the controller's TrySpin, which is given a callback
 * that animates the slot it receives. Animate moves the highlight over the slots along a curve,
 * then scales the result up and down, marking it claimed and pushing the other slots on the way.
 * isSpinning_ holds back closing and new spins until Animate ends, and lifetime_ tells a waiting
 * animation that the model changed or the screen was disabled.
 */
#include "LuckyDraw/Presentation/LuckyDrawUIPresenter.h"

#include "SceneManagement/SceneManagementExtensions.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "engine/ui/Canvas.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

#include <cmath>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

namespace {

using Kavo::LuckyDraw::ILuckyDrawController;
using SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable;

// A component can be dead to the engine while something still owns its memory, so both the lock
// and IsAlive are checked. The cast is unchecked: the pointer must come from a
// LuckyDrawUIPresenter.
sys::Ref<LuckyDrawUIPresenter> Alive(const std::weak_ptr<engine::Component>& weak) {
    auto self = std::static_pointer_cast<LuckyDrawUIPresenter>(weak.lock());
    return self && self->IsAlive() ? self : nullptr;
}

// A tween callback never throws into the tween that runs it.
void Guarded(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        sys::Log::Error(std::string("The lucky draw's ") + what + " failed: " + e.what());
    }
}

} // namespace

float LuckyDrawUIPresenter::Draw(float min, float max) const {
    // A random function set on the presenter takes the place of the engine's generator, which
    // makes the draws repeatable.
    return random ? random(min, max) : engine::Random::Range(min, max);
}

bool LuckyDrawUIPresenter::IsClaimed(std::int32_t slot) const {
    auto model = Model()->Value();
    return model && model->ClaimedSlots()->Contains(slot);
}

// Picks evenly among the unclaimed slots other than excludedIndex, and throws when there are none.
std::int32_t LuckyDrawUIPresenter::GetRandomHighlightSlot(std::int32_t excludedIndex) {
    const auto count = static_cast<std::int32_t>(itemEntries.size());
    std::int32_t qualifying = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (i != excludedIndex && !IsClaimed(i)) {
            ++qualifying;
        }
    }
    if (qualifying > 0) {
        // Each qualifying slot takes 1 off the draw and the one that brings it to 0 or below wins.
        // With slots 1 and 3 qualifying, r runs from 0 to 2: 0.4 gives slot 1, while 1.4 leaves
        // 0.4 after slot 1 and gives slot 3. A draw of exactly 2 still ends on slot 3, because 0
        // counts.
        float r = Draw(0.0f, static_cast<float>(qualifying));
        for (std::int32_t i = 0; i < count; ++i) {
            if (i == excludedIndex || IsClaimed(i)) {
                continue;
            }
            r -= 1.0f;
            if (r <= 0.0f) {
                return i;
            }
        }
    }
    throw sys::InvalidOperationException("No valid slot found!");
}

void LuckyDrawUIPresenter::OnModelChanged(const sys::Ref<ILuckyDrawController>& model) {
    // An animation started for the former model sees the new number after its next frame and gives
    // up.
    ++lifetime_;
    for (const auto& button : closeButtons) {
        if (button) {
            ModelSubscriptions().Add(SubscribeWhereSceneIsInteractable(
                button->OnClickAsObservable(), *this,
                sys::Weakly(*this, [](LuckyDrawUIPresenter& self, const rx::Unit&) {
                    auto loader = self.sceneLoader ? self.sceneLoader->Value() : nullptr;
                    // The screen is not unloaded in mid-spin; Animate clears the flag when it
                    // ends.
                    if (!self.isSpinning_ && loader) {
                        loader->Unload();
                    }
                })));
        }
    }
    std::weak_ptr<ILuckyDrawController> weakModel = model;
    if (spinButton) {
        std::weak_ptr<engine::Component> weak = weak_from_this();
        ModelSubscriptions().Add(SubscribeWhereSceneIsInteractable(
            spinButton->OnClickAsObservable(), *this,
            [weak, weakModel](const rx::Unit&) -> tasks::Task<> {
                auto self = Alive(weak);
                auto held = weakModel.lock();
                if (!self || !held || self->isSpinning_) {
                    return tasks::Task<>::CompletedTask();
                }
                return Spin(weak, held);
            },
            true));
    }
    if (timeRemainingView) {
        timeRemainingView->SetTimespan(model->TimeLeftUntilCurrentEventEnd(), {});
    }
    if (debugAnimateButton) {
        ModelSubscriptions().Add(debugAnimateButton->OnClickAsObservable()->Subscribe(
            sys::Weakly(*this, [](LuckyDrawUIPresenter& self, const rx::Unit&) {
                if (self.isSpinning_) {
                    return;
                }
                // Unmarks the slot so that its claim can be seen again. An index outside the list
                // is left for Animate, whose at() throws and gets logged.
                if (self.debugResultIndex >= 0 &&
                    self.debugResultIndex < static_cast<std::int32_t>(self.itemEntries.size()) &&
                    self.itemEntries[static_cast<std::size_t>(self.debugResultIndex)]) {
                    self.itemEntries[static_cast<std::size_t>(self.debugResultIndex)]->SetIsClaimed(false);
                }
                // Plays the animation directly, without asking the controller for a spin.
                self.PlaySelectionAnimation(self.debugResultIndex).Forget();
            })));
    }
    ModelSubscriptions().Add(model->NextSpinCost()->Subscribe(
        sys::Weakly(*this, [](LuckyDrawUIPresenter& self, const ILuckyDrawController::Items& cost) {
            if (!cost.empty()) {
                self.costView.Present(cost.front());
            }
        })));
    ModelSubscriptions().Add(model->ClaimedSlots()->ObserveCountChanged(true)->Subscribe(sys::Weakly(
        *this, [](LuckyDrawUIPresenter& self, const std::int32_t& count) { self.UpdateClaimedAll(count); })));
    if (flyingIconsPresenter && flyingIconBounceTarget) {
        // Read before subscribing, so a first notification with the same count is not taken for a
        // drop.
        previousOutstanding_ = flyingIconsPresenter->TotalOutstandingCount()->Value();
        ModelSubscriptions().Add(flyingIconsPresenter->TotalOutstandingCount()->Subscribe(
            sys::Weakly(*this, [](LuckyDrawUIPresenter& self, const float& current) {
                // Only a falling count shakes the target: going from 5 to 4 does, from 4 to 6 does
                // not.
                if (self.previousOutstanding_ > current) {
                    const auto& shake = self.flyingIconShakeSettings;
                    engine::DOPunchPosition(self.flyingIconBounceTarget, shake.strength, shake.duration,
                                            shake.vibrato, shake.elasticity);
                }
                self.previousOutstanding_ = current;
            })));
    }
}

// The parameters are taken by value so that they live in the coroutine: the controller stays owned
// until TrySpin finishes, while the screen is held only weakly.
tasks::Task<> LuckyDrawUIPresenter::Spin(std::weak_ptr<engine::Component> weak,
                                         sys::Ref<ILuckyDrawController> model) {
    // The result says only whether a spin happened; the animation shows it.
    co_await model->TrySpin([weak](std::int32_t slot) {
        auto alive = Alive(weak);
        // If the screen is gone, a completed task lets the controller carry on without an
        // animation.
        return alive ? alive->PlaySelectionAnimation(slot) : tasks::Task<>::CompletedTask();
    });
}

void LuckyDrawUIPresenter::OnDisable() {
    ++lifetime_;
    ReactiveAssetReferenceComponent::OnDisable();
}

void LuckyDrawUIPresenter::UpdateClaimedAll(std::int32_t claimedCount) {
    // Compared with the entries on screen: with 8 of them, 7 claims keep the buttons shown, and
    // the 8th hides them and shows the claimed-all view.
    const bool open = claimedCount < static_cast<std::int32_t>(itemEntries.size());
    for (const auto& button : {spinButton, probabilityButton}) {
        if (button) {
            button->GetGameObject()->SetActive(open);
        }
    }
    if (claimedAllRewardsView) {
        claimedAllRewardsView->SetActive(!open);
    }
}

tasks::Task<> LuckyDrawUIPresenter::PlaySelectionAnimation(std::int32_t resultSlot) {
    // Set before the coroutine is created, so the flag holds from this call on.
    isSpinning_ = true;
    auto self = std::static_pointer_cast<LuckyDrawUIPresenter>(shared_from_this());
    return Animate(self, resultSlot);
}

// Owning self keeps the presenter's memory valid across the waits, but does not keep it alive for
// the engine; stillHere checks that.
tasks::Task<> LuckyDrawUIPresenter::Animate(sys::Ref<LuckyDrawUIPresenter> self, std::int32_t resultSlot) {
    const std::int32_t lifetime = self->lifetime_;
    std::weak_ptr<engine::Component> weak = self;
    auto stillHere = [&] { return self->IsAlive() && self->lifetime_ == lifetime; };
    std::exception_ptr failure;
    sys::Ref<LuckyDrawItemEntryPresenter> highlighted;
    bool abandoned = false;
    try {
        // A negative slot becomes a huge index, so at() throws for it as it does for one past the
        // end.
        auto& result = self->itemEntries.at(static_cast<std::size_t>(resultSlot));
        if (!result) {
            throw sys::NullReferenceException("The lucky draw has no slot " + std::to_string(resultSlot));
        }
        // The curve maps seconds to step numbers, and its last key sets both the length and the
        // final step: a key at time 3 with value 12.4 means 3 seconds and final step 12.
        const auto& keys = self->selectionAnimationCurve.Keys();
        const float duration = keys.empty() ? 0.0f : keys.back().time;
        const auto finalStep = keys.empty() ? 0 : static_cast<std::int32_t>(std::floor(keys.back().value));
        std::int32_t unclaimed = 0;
        for (std::size_t i = 0; i < self->itemEntries.size(); ++i) {
            unclaimed += self->IsClaimed(static_cast<std::int32_t>(i)) ? 0 : 1;
        }
        // With fewer than two unclaimed slots there is nothing to wander between, so the blink
        // follows at once.
        if (unclaimed >= 2) {
            float t = 0.0f;
            std::int32_t step = -1;
            while (t < duration) {
                const auto s =
                    static_cast<std::int32_t>(std::floor(self->selectionAnimationCurve.Evaluate(t)));
                // The highlight moves only when the whole part of the curve changes: 3.2 and 3.9
                // are both step 3. Starting from -1 makes step 0 light a slot on the first pass.
                if (s != step) {
                    if (highlighted) {
                        highlighted->SetHighlightEnabled(false, false);
                    }
                    // The final step lights the slot the controller drew; the other steps light
                    // random unclaimed ones.
                    const std::int32_t pick =
                        s == finalStep ? resultSlot : self->GetRandomHighlightSlot(step);
                    highlighted = self->itemEntries.at(static_cast<std::size_t>(pick));
                    highlighted->SetHighlightEnabled(true, false);
                    step = s;
                }
                co_await tasks::NextFrame();
                if (!stillHere()) {
                    // The screen went away or changed model: the spin still ends below.
                    abandoned = true;
                    break;
                }
                t += engine::Time::DeltaTime();
            }
            if (highlighted) {
                highlighted->SetHighlightEnabled(false, false);
            }
        }
        if (abandoned) {
            // Leaves by the same route as a cancelled wait: blink and scaling are skipped, nothing
            // is logged, and the spin is still closed below.
            throw sys::OperationCanceledException();
        }
        // Not awaited, because it fills the same waitBeforeHighlight seconds with which the
        // sequence below begins.
        Blink(weak, resultSlot).Forget();
        // The moment the hold ends and the shrinking starts. With a wait of 1, a scale time of
        // 0.25 and a hold of 0.5 it is 1.75 seconds; a descale time of 0.5 then puts the push of
        // the other slots at 2.0 and the end at 2.25. A new step in the sequence before the claim
        // has to be added to this sum.
        const float claimAt =
            self->waitBeforeHighlight + self->highlightScaleTime + self->highlightHoldDuration;
        auto target = result->GetTransform();
        auto sequence = engine::Tweens::Manager().CreateSequence();
        sequence->AppendInterval(self->waitBeforeHighlight);
        auto up = engine::DOScale(target, engine::Vector3{1.0f, 1.0f, 1.0f} * self->highlightScale,
                                  self->highlightScaleTime);
        up->SetEase(tween::Ease::OutBack);
        sequence->Append(up);
        sequence->AppendInterval(self->highlightHoldDuration);
        // The callback holds the screen weakly, since the sequence may run it after the screen has
        // died.
        sequence->InsertCallback(claimAt, [weak, resultSlot] {
            if (auto alive = Alive(weak)) {
                Guarded("claim", [&] { alive->OnResultClaimed(resultSlot); });
            }
        });
        auto down = engine::DOScale(target, engine::Vector3{1.0f, 1.0f, 1.0f}, self->highlightDescaleTime);
        down->SetEase(tween::Ease::OutBack);
        sequence->Append(down);
        sequence->InsertCallback(claimAt + self->highlightDescaleTime * 0.5f, [weak, resultSlot] {
            if (auto alive = Alive(weak)) {
                Guarded("push of the other slots", [&] { alive->PushOtherSlots(resultSlot); });
            }
        });
        // Ties the sequence to the screen's object, so it does not go on scaling after that is
        // destroyed.
        engine::SetLink(std::shared_ptr<tween::Tween>(sequence), self->GetGameObject());
        co_await engine::ToTask(sequence);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const sys::OperationCanceledException&) {
            // A cancelled spin is an expected end, so it only puts out the last wandering
            // highlight; other exceptions are logged.
            if (highlighted) {
                highlighted->SetHighlightEnabled(false, false);
            }
        } catch (const std::exception& e) {
            sys::Log::Error(std::string("The lucky draw's spin animation failed: ") + e.what());
        }
    }
    // Every path ends the spin, so that the screen can close again.
    if (resultSlot >= 0 && static_cast<std::size_t>(resultSlot) < self->itemEntries.size() &&
        self->itemEntries[static_cast<std::size_t>(resultSlot)]) {
        // This call also restores the sorting that Blink raised, which OnResultClaimed leaves up
        // when it turns the images off.
        self->itemEntries[static_cast<std::size_t>(resultSlot)]->SetHighlightEnabled(false, true);
    }
    self->isSpinning_ = false;
}

tasks::Task<> LuckyDrawUIPresenter::Blink(std::weak_ptr<engine::Component> weak, std::int32_t resultSlot) {
    auto self = Alive(weak);
    if (!self) {
        co_return;
    }
    auto entry = self->itemEntries.at(static_cast<std::size_t>(resultSlot));
    const float frequency = self->blinkFrequency;
    const float until = self->waitBeforeHighlight;
    // Released before the waits, so that this coroutine does not itself keep the screen in memory;
    // only the entry is held.
    self = nullptr;
    entry->SetHighlightEnabled(true, true);
    bool on = true;
    float counted = 0.0f;
    // blinkFrequency is the number of seconds between toggles, not a rate: 0.25 within a wait of 1
    // toggles 4 times. At 0 the count would never grow, so the loop is skipped.
    while (counted < until && frequency > 0.0f) {
        co_await tasks::Delay(frequency);
        if (!Alive(weak) || !entry->IsAlive()) {
            co_return;
        }
        counted += frequency;
        on = !on;
        entry->SetHighlightEnabled(on, false);
    }
    // An odd number of toggles ends dark, so the slot is lit again for the scaling that follows.
    entry->SetHighlightEnabled(true, true);
}

void LuckyDrawUIPresenter::OnResultClaimed(std::int32_t resultSlot) {
    const auto& result = itemEntries.at(static_cast<std::size_t>(resultSlot));
    result->SetIsClaimed(true);
    auto model = Model()->Value();
    // Without a controller the list is empty: the slot is still marked, but no icons fly.
    const auto rewards = model ? model->GetRewardsForSlot(resultSlot)->Value().Enumerate()
                               : std::vector<sys::Ref<Inventory::IInventoryItem>>{};
    auto icons = hardCurrencyFlyingIconsController ? hardCurrencyFlyingIconsController->Value() : nullptr;
    // Icons fly only for a first reward of hard currency, starting at the slot and with the amount
    // recorded when it was presented.
    if (!rewards.empty() && rewards.front()->Id() == HardCurrencyId && icons) {
        icons->Burst(result->GetTransform()->Position(), result->ActiveAmount());
    }
    result->SetHighlightEnabled(false, false);
}

void LuckyDrawUIPresenter::PushOtherSlots(std::int32_t resultSlot) {
    // Where the slots are laid out now, not where a pending layout last left them.
    engine::Canvas::ForceUpdateCanvases();
    const auto from = itemEntries.at(static_cast<std::size_t>(resultSlot))->GetTransform()->Position();
    // Only the length of the configured strength counts; its direction is replaced by the one away
    // from the result.
    const float strength = otherRewardsShakeSettings.strength.Magnitude();
    for (std::size_t i = 0; i < itemEntries.size(); ++i) {
        if (static_cast<std::int32_t>(i) == resultSlot || !itemEntries[i]) {
            continue;
        }
        const auto offset = itemEntries[i]->GetTransform()->Position() - from;
        const float distance = offset.Magnitude();
        // Scaled to length 1, so near and far slots are pushed equally hard: an offset of (3, 4,
        // 0) becomes (0.6, 0.8, 0), and a strength of 10 gives (6, 8, 0). A slot lying on the
        // result has no direction and gets zero, which avoids dividing by 0.
        const engine::Vector3 direction =
            distance < 1e-5f ? engine::Vector3{0.0f, 0.0f, 0.0f} : offset / distance;
        engine::DOPunchPosition(itemEntries[i]->GetTransform(), direction * strength,
                                otherRewardsShakeSettings.duration, otherRewardsShakeSettings.vibrato,
                                otherRewardsShakeSettings.elasticity);
    }
}

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
