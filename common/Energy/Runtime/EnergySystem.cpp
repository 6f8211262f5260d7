/*
 * Keeps an energy amount that refills by one per period up to a cap, can be granted past that cap,
 * and is not spent while an infinite-energy period runs. Two background waits, polled on the
 * player loop's Update, do the timed work: one refills, the other clears the infinite-energy flag.
 * They share the state object with the public methods, and each has its own cancellation source.
 * Initialize must run before refills happen or a saved infinite-energy period takes effect.
 */
#include "Energy/Runtime/EnergySystem.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <limits>
#include <utility>

namespace Kavo::Energy {

namespace {

constexpr const char* AmountMustBePositive = "Energy amount must be positive";

} // namespace

EnergySystem::EnergySystem(sys::Ref<EnergyConfig> config, sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                           std::int32_t savedEnergy, sys::DateTimeOffset savedLastEnergyRefillTime,
                           sys::DateTimeOffset savedInfiniteEnergyEndTime)
    : state_(sys::MakeRef<State>()) {
    if (!config) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    }
    if (!timeProvider) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'timeProvider')");
    }
    state_->config = std::move(config);
    state_->timeProvider = std::move(timeProvider);
    const sys::DateTimeOffset zero;
    // All three values must be empty: a player who spent everything still has a refill time and so
    // is not given the starting energy again.
    const bool isNewPlayer =
        savedEnergy == 0 && savedLastEnergyRefillTime == zero && savedInfiniteEnergyEndTime == zero;
    if (isNewPlayer) {
        state_->energy =
            sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(state_->config->NewPlayerStartingEnergy());
        state_->lastEnergyRefillTime = sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(state_->Now());
        state_->infiniteEnergyEndTime =
            sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(sys::DateTimeOffset::MinValue());
    } else {
        state_->energy = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(savedEnergy);
        state_->lastEnergyRefillTime =
            sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(savedLastEnergyRefillTime);
        state_->infiniteEnergyEndTime =
            sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(savedInfiniteEnergyEndTime);
    }
    // Starts false even if the saved end lies ahead; Initialize turns it on, and until then Remove
    // spends energy.
    state_->hasInfiniteEnergy = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
}

EnergySystem::~EnergySystem() {
    // The waits hold the state, not the system; without this they would run on unowned.
    CancelAndRelease(cancellationTokenSource_);
    CancelAndRelease(infiniteEnergyCancellationSource_);
}

sys::TimeSpan EnergySystem::State::RefillDuration() const {
    return sys::TimeSpan::FromSeconds(config->EnergyRechargeTimeSeconds());
}

// Zero or negative once a refill is due. With a 600 second period and a clock 150 seconds back it
// gives 450 seconds; 1500 seconds back it gives -900.
sys::TimeSpan EnergySystem::State::GetTimeToNextRefill() const {
    return RefillDuration() - (Now() - lastEnergyRefillTime->Value());
}

void EnergySystem::State::Add(std::int32_t energyAmount) {
    if (energyAmount < 0) {
        throw sys::ArgumentException(AmountMustBePositive);
    }
    if (energyAmount == 0) {
        return;
    }
    // Uncapped, but never past the largest amount: a grant beyond it keeps that amount.
    const std::int32_t current = energy->Value();
    // Compares by subtraction because the sum itself could overflow: at 2147483640, a grant of 10
    // exceeds the remaining room of 7 and gives 2147483647.
    energy->SetValue(current > std::numeric_limits<std::int32_t>::max() - energyAmount
                         ? std::numeric_limits<std::int32_t>::max()
                         : current + energyAmount);
}

// A clock 3600 seconds ahead with a 600 second period would otherwise delay the next refill by
// 4200 seconds. The value is set only when it is ahead, so polling does not rewrite it.
void EnergySystem::State::ClampRefillClock() {
    auto now = Now();
    if (lastEnergyRefillTime->Value() > now) {
        lastEnergyRefillTime->SetValue(now);
    }
}

// Negative once the period is over; it is not cut off at zero.
sys::TimeSpan EnergySystem::GetTimeUntilInfiniteEnergyEnds() const {
    return state_->infiniteEnergyEndTime->Value() - state_->Now();
}

void EnergySystem::Remove(std::int32_t energyAmount) {
    if (energyAmount < 0) {
        throw sys::ArgumentException(AmountMustBePositive);
    }
    if (energyAmount == 0 || state_->hasInfiniteEnergy->Value()) {
        return;
    }
    const std::int32_t old = state_->energy->Value();
    if (old < energyAmount) {
        throw sys::ArgumentException("Not enough energy to remove");
    }
    const std::int32_t now = old - energyAmount;
    state_->energy->SetValue(now);
    const std::int32_t max = state_->config->MaxEnergy();
    // The clock stands still at the cap, so it restarts when energy drops below it; otherwise the
    // time spent full would count as refills. With a cap of 5, going from 7 to 4 restarts it, 7 to
    // 6 does not, and 4 to 3 keeps the progress already made.
    if (old >= max && now < max) {
        state_->lastEnergyRefillTime->SetValue(state_->Now());
    }
}

void EnergySystem::AddInfiniteEnergy(std::int32_t seconds) {
    auto now = state_->Now();
    auto end = state_->infiniteEnergyEndTime->Value();
    // Computed first: an end out of the calendar's range throws before the running wait is touched.
    auto newEnd = (end < now ? now : end).AddSeconds(seconds);
    CancelAndRelease(infiniteEnergyCancellationSource_);
    infiniteEnergyCancellationSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    // The end is set before the new wait starts, since that wait polls it to decide when to clear
    // the flag.
    state_->infiniteEnergyEndTime->SetValue(newEnd);
    state_->hasInfiniteEnergy->SetValue(true);
    RunOutInfiniteEnergy(state_, infiniteEnergyCancellationSource_->Token()).Forget();
}

void EnergySystem::Reset() {
    state_->energy->SetValue(0);
    // The earliest date makes many periods overdue, so a running refill loop fills up again
    // quickly. The infinite-energy period is left as it is.
    state_->lastEnergyRefillTime->SetValue(sys::DateTimeOffset::MinValue());
}

// May be called again: the earlier waits are cancelled first, so two refill loops never run side
// by side.
void EnergySystem::Initialize() {
    CancelAndRelease(cancellationTokenSource_);
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    state_->ClampRefillClock();
    RegenerateEnergy(state_, cancellationTokenSource_->Token()).Forget();
    if (state_->infiniteEnergyEndTime->Value() > state_->Now()) {
        CancelAndRelease(infiniteEnergyCancellationSource_);
        infiniteEnergyCancellationSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
        state_->hasInfiniteEnergy->SetValue(true);
        RunOutInfiniteEnergy(state_, infiniteEnergyCancellationSource_->Token()).Forget();
    }
}

void EnergySystem::Dispose() {
    CancelAndRelease(cancellationTokenSource_);
    CancelAndRelease(infiniteEnergyCancellationSource_);
}

void EnergySystem::CancelAndRelease(sys::Ref<tasks::CancellationTokenSource>& source) {
    if (source) {
        auto released = std::move(source);
        // Emptied before Cancel, so code that Cancel runs at once finds no source here. A null
        // source is ignored, which makes repeated disposal harmless.
        source = nullptr;
        released->Cancel();
        released->Dispose();
    }
}

tasks::Task<> EnergySystem::RegenerateEnergy(sys::Ref<State> state,
                                             tasks::CancellationToken cancellationToken) {
    // Each check first brings a refill clock that lies ahead of now back to now.
    auto atOrAboveCap = [state] {
        state->ClampRefillClock();
        return state->energy->Value() >= state->config->MaxEnergy();
    };
    auto pointNotDue = [state] {
        state->ClampRefillClock();
        return state->GetTimeToNextRefill() > sys::TimeSpan::Zero();
    };
    try {
        while (!cancellationToken.IsCancellationRequested()) {
            co_await tasks::WaitWhile(atOrAboveCap, tasks::PlayerLoopTiming::Update, cancellationToken);
            co_await tasks::WaitWhile(pointNotDue, tasks::PlayerLoopTiming::Update, cancellationToken);
            // Checks the cap again because a grant may have reached it during the second wait. The
            // loop also catches up on missed time: with a 600 second period, a cap of 5, 2 energy
            // and a clock 1500 seconds back, it adds 2 and stops with the clock 300 seconds back.
            while (!atOrAboveCap() && !pointNotDue()) {
                state->Add(1);
                // Moves on by one period rather than to now, so the started part of the next
                // period is kept.
                state->lastEnergyRefillTime->SetValue(state->lastEnergyRefillTime->Value() +
                                                      state->RefillDuration());
            }
        }
    } catch (const sys::OperationCanceledException&) {
        // Ended by Dispose.
    }
}

tasks::Task<> EnergySystem::RunOutInfiniteEnergy(sys::Ref<State> state,
                                                 tasks::CancellationToken cancellationToken) {
    // Reads the end afresh on each poll instead of fixing a duration at the start.
    auto running = [state] { return state->infiniteEnergyEndTime->Value() > state->Now(); };
    try {
        co_await tasks::WaitWhile(running, tasks::PlayerLoopTiming::Update, cancellationToken);
    } catch (const sys::OperationCanceledException&) {
        // Replaced by a longer period, or ended by Dispose: the flag is not this wait's any more.
        co_return;
    }
    state->hasInfiniteEnergy->SetValue(false);
}

} // namespace Kavo::Energy
