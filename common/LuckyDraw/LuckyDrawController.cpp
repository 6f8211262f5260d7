/*
 * Runs the draw as a loop around the current-event property. Setting an event updates its reward
 * set and price and, once Initialize has subscribed, starts a lifetime task; that task ends by
 * setting null, which selects the next event. A spin removes the price from the inventory, draws a
 * slot and adds it to the claimed slots, whose count drives the spin count and through it the next
 * price. The waiting tasks hold the controller weakly and check their token after a wait, while a
 * spin holds it strongly until the slot is claimed.
 */
#include "LuckyDraw/LuckyDrawController.h"

#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "rx/Operators.h"
#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Int128.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kavo::LuckyDraw {

namespace {

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// A point of time given in ticks, held within the calendar's range rather than failing on data
// far in the future.
sys::DateTimeOffset ClampedUtc(sys::Int128 utcTicks) {
    // The clamp comes before the cast to 64 bits, so the narrowed value always fits.
    const auto max = static_cast<sys::Int128>(sys::DateTimeOffset::MaxValue().UtcTicks());
    return sys::DateTimeOffset::FromUtcTicks(
        static_cast<std::int64_t>(std::clamp<sys::Int128>(utcTicks, 0, max)));
}

// The product is taken in 128 bits, since a large count of seconds times the ticks in a second can
// overflow 64. Zero seconds gives exactly UnixEpochTicks.
sys::DateTimeOffset AtUnixSeconds(std::int64_t seconds) {
    return ClampedUtc(UnixEpochTicks + static_cast<sys::Int128>(seconds) * sys::TimeSpan::TicksPerSecond);
}

sys::TimeSpan NotNegative(sys::TimeSpan span) {
    return span < sys::TimeSpan::Zero() ? sys::TimeSpan::Zero() : span;
}

[[noreturn]] void ThrowDuplicateKey(const std::string& key) {
    throw sys::ArgumentException("An item with the same key has already been added. Key: " + key);
}

// A wait that ends in the first check (at once, then every frame) at which `reached` holds, or
// when the controller is gone.
template <class F>
tasks::WaitUntilAwaitable Reached(const sys::WeakRef<LuckyDrawController>& weak, F reached,
                                  const tasks::CancellationToken& token) {
    // The predicate carries only the weak reference, so a pending wait does not keep the
    // controller alive. The wait ends the same way whether the moment came or the controller went,
    // so callers must lock again to tell which.
    return tasks::WaitUntil(
        [weak, reached] {
            auto self = weak.lock();
            return !self || reached(*self);
        },
        tasks::PlayerLoopTiming::Update, token);
}

} // namespace

// The saved slots seed both the collection and the spin count, so pricing goes on where it
// stopped: three saved slots lead to the fourth price. They last only if the first current event
// turns out to be the saved one.
LuckyDrawController::LuckyDrawController(
    const std::vector<std::int32_t>& claimedSlotsSinceLastStart, std::optional<std::string> lastEventId,
    std::vector<sys::Ref<LuckyDrawEventConfig>> eventConfigs,
    const std::vector<sys::Ref<LuckyDrawEventRewardConfig>>& rewardConfigs,
    sys::Ref<Inventory::IInventoryItemCollection> playerInventory,
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isStartableCondition,
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, std::int32_t currentRestartCycleIndex,
    RandomRange random)
    : allEvents_(std::move(eventConfigs)), playerInventory_(std::move(playerInventory)),
      isStartable_(std::move(isStartableCondition)), timeProvider_(std::move(timeProvider)),
      random_(std::move(random)), lastEventId_(std::move(lastEventId)),
      currentEvent_(sys::MakeRef<rx::ReactiveProperty<sys::Ref<LuckyDrawEventConfig>>>()),
      currentRewardSet_(sys::MakeRef<rx::ReactiveProperty<sys::Ref<LuckyDrawEventRewardConfig>>>()),
      isEventActive_(sys::MakeRef<rx::ReactiveProperty<bool>>(false)),
      currentRestartCycleIndex_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(currentRestartCycleIndex)),
      claimedSlots_(sys::MakeRef<rx::ReactiveCollection<std::int32_t>>(claimedSlotsSinceLastStart)),
      spinsSinceEventStart_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(
          static_cast<std::int32_t>(claimedSlotsSinceLastStart.size()))),
      nextSpinCost_(sys::MakeRef<rx::ReactiveProperty<Items>>()),
      rewardsProcessingPipeline_(
          sys::MakeRef<ProcessingPipelines::ProcessingPipeline<LuckyDrawProcessingReward>>()),
      processingReward_(sys::MakeRef<LuckyDrawProcessingReward>()),
      onSlotClaimed_(sys::MakeRef<rx::Subject<LuckyDrawRewardSequence>>()),
      lifetime_(sys::MakeRef<tasks::CancellationTokenSource>()) {
    if (!playerInventory_ || !isStartable_ || !timeProvider_ || !random_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter '" +
                                         std::string(!playerInventory_ ? "playerInventory"
                                                     : !isStartable_   ? "isStartableCondition"
                                                     : !timeProvider_  ? "timeProvider"
                                                                       : "random") +
                                         "')");
    }
    // Ended events stay out of the map, so sharing a start with one of them does not throw. A
    // default event whose first window is still open or ahead goes in like a regular one.
    const auto now = NowUtc();
    for (const auto& event : allEvents_) {
        if (event && AtUnixSeconds(event->EndTimestampInSeconds) > now &&
            !eventsByStart_.emplace(event->StartTimestampInSeconds, event).second) {
            ThrowDuplicateKey(std::to_string(event->StartTimestampInSeconds));
        }
    }
    for (const auto& set : rewardConfigs) {
        if (set && !rewardSetsById_.emplace(set->Id, set).second) {
            ThrowDuplicateKey(set->Id);
        }
    }
    // These subscriptions come before the first event is set, so that its reward set and price are
    // filled in as it arrives. They chain claimed count to spin count to price. The callbacks
    // capture a bare `this`, which is why the destructor clears them.
    disposables_.Add(claimedSlots_->ObserveCountChanged()->Subscribe(
        [this](const std::int32_t& count) { spinsSinceEventStart_->SetValue(count); }));
    disposables_.Add(spinsSinceEventStart_->Subscribe([this](const std::int32_t&) { UpdateNextSpinCost(); }));
    disposables_.Add(currentEvent_->Subscribe(
        [this](const sys::Ref<LuckyDrawEventConfig>& event) { OnCurrentEventSet(event); }));
    // When the condition does not hold yet, the current event stays null and WaitUntilStartable
    // chooses one after Initialize.
    if (isStartable_->Value()) {
        currentEvent_->SetValue(CurrentByRule());
    }
    // The search covers the full list and not eventsByStart_, because a default event whose first
    // window has passed is missing from the map but still has later cycles. The first default in
    // the list wins.
    for (const auto& event : allEvents_) {
        if (event && event->IsDefault) {
            defaultEvent_ = event;
            break;
        }
    }
    // AdvanceCycleIndex divides by the period, so a default event with a period of zero or less
    // must not remain here. If its own window has not ended, it is still in eventsByStart_ and can
    // run from there.
    if (defaultEvent_ && CyclePeriod() <= sys::TimeSpan::Zero()) {
        sys::Log::Error("The default lucky draw event '" + defaultEvent_->Id +
                        "' has a cycle of no length: it does not repeat");
        defaultEvent_ = nullptr;
    }
}

LuckyDrawController::~LuckyDrawController() {
    // The following goes first, so that no change of the current event starts a new lifetime
    // during the teardown.
    following_.Clear();
    disposables_.Clear();
    CancelLifetime();
}

// Also runs for null, which empties the reward set and the price. An event that names an unknown
// reward set makes RewardSetOf throw out of the assignment to currentEvent_.
void LuckyDrawController::OnCurrentEventSet(const sys::Ref<LuckyDrawEventConfig>& event) {
    currentRewardSet_->SetValue(event ? RewardSetOf(*event) : nullptr);
    // Saved slots belong to the event saved with them: the first event made current in a run
    // keeps them only if it is that one.
    if (event && !lastEventChecked_) {
        // The check is used up by the first real event; a null before it does not count. If "a"
        // was saved with slots 2 and 5, a first event "b" drops them and a first event "a" keeps
        // them.
        lastEventChecked_ = true;
        if (!lastEventId_ || *lastEventId_ != event->Id) {
            claimedSlots_->Clear();
        }
    }
    // The spin count may be the same under the new event while its price list differs, so the
    // price is worked out here as well as when the count changes.
    UpdateNextSpinCost();
}

// Spins beyond the list keep paying its last price: with three prices, spin counts 0, 1 and 2 take
// entries 0, 1 and 2, and a count of 7 takes entry 2. The empty list is handled first because
// size() - 1 would wrap around. Spin refuses to run on the empty price published here.
void LuckyDrawController::UpdateNextSpinCost() {
    const auto& set = currentRewardSet_->Value();
    if (!set || set->CostPerSpin().empty()) {
        nextSpinCost_->SetValue({});
        return;
    }
    const auto& costs = set->CostPerSpin();
    const auto last = costs.size() - 1;
    const auto spins = static_cast<std::size_t>(std::max(spinsSinceEventStart_->Value(), 0));
    nextSpinCost_->SetValue(costs[std::min(spins, last)].Items());
}

// The returned reference stays valid for the controller's life, as the map is filled in the
// constructor and not changed afterwards.
const sys::Ref<LuckyDrawEventRewardConfig>&
LuckyDrawController::RewardSetOf(const LuckyDrawEventConfig& event) const {
    auto found = rewardSetsById_.find(event.RewardConfigId);
    if (found == rewardSetsById_.end()) {
        throw sys::KeyNotFoundException("The given key '" + event.RewardConfigId +
                                        "' was not present in the dictionary.");
    }
    return found->second;
}

// Looks only at the event with the earliest start, and counts both ends of its window: a window
// from 100 to 200 is current at 100 and at 200.
sys::Ref<LuckyDrawEventConfig> LuckyDrawController::CurrentByRule() {
    if (eventsByStart_.empty()) {
        return nullptr;
    }
    const auto& first = eventsByStart_.begin()->second;
    const auto now = NowSeconds();
    return first->StartTimestampInSeconds <= now && now <= first->EndTimestampInSeconds ? first : nullptr;
}

// Finds the first start strictly after now: with starts at 100 and 200 and the time at 150, it
// returns the second. An event that has just run has its start behind it, so it is not chosen
// again.
sys::Ref<LuckyDrawEventConfig> LuckyDrawController::NextByRule() {
    auto next = eventsByStart_.upper_bound(NowSeconds());
    return next == eventsByStart_.end() ? nullptr : next->second;
}

// This and the two methods below read defaultEvent_ without a test, so it must not be null when
// they are called.
sys::TimeSpan LuckyDrawController::CycleLength() const {
    return AtUnixSeconds(defaultEvent_->EndTimestampInSeconds) -
           AtUnixSeconds(defaultEvent_->StartTimestampInSeconds);
}

// Measures from one start to the next. A default event from 100 to 400 with a wait of 60 has a
// length of 300 and a period of 360.
sys::TimeSpan LuckyDrawController::CyclePeriod() const {
    return CycleLength() +
           sys::TimeSpan::FromTicks(defaultEvent_->RestartWaitTimeInSeconds * sys::TimeSpan::TicksPerSecond);
}

// With that event, cycle 2 starts at 100 + 2 * 360 = 820. The sum is made in 128 bits and clamped,
// since a large index could carry it past the calendar's end.
sys::DateTimeOffset LuckyDrawController::CycleStart(std::int64_t index) const {
    return ClampedUtc(
        static_cast<sys::Int128>(AtUnixSeconds(defaultEvent_->StartTimestampInSeconds).UtcTicks()) +
        static_cast<sys::Int128>(index) * CyclePeriod().Ticks());
}

// An event chosen in the constructor gets its lifetime only here, because weak_from_this yields
// nothing until a shared reference owns the controller. Clearing first makes a second call replace
// the subscription instead of doubling it.
void LuckyDrawController::Initialize() {
    following_.Clear();
    following_.Add(currentEvent_->Subscribe(
        [this](const sys::Ref<LuckyDrawEventConfig>& event) { OnCurrentEventChanged(event); }));
}

// Leaves the subscriptions in disposables_ alone, so prices and slot rewards keep following their
// sources until destruction.
void LuckyDrawController::Dispose() {
    following_.Clear();
    CancelLifetime();
}

void LuckyDrawController::CancelLifetime() {
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

void LuckyDrawController::OnCurrentEventChanged(const sys::Ref<LuckyDrawEventConfig>& event) {
    // The old token is cancelled before a new one is made, so a lifetime or wait begun for the
    // previous value cannot act on the one that replaced it.
    CancelLifetime();
    lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
    isEventActive_->SetValue(event != nullptr);
    if (event) {
        RunLifetime(weak_from_this(), event, lifetime_->Token()).Forget();
        return;
    }
    if (!isStartable_->Value()) {
        WaitUntilStartable(weak_from_this(), lifetime_->Token()).Forget();
        return;
    }
    // This sets currentEvent_ from within its own notification, so the method is entered again for
    // the chosen event. When there is nothing to choose, the draw stays without an event.
    SelectNextEvent();
}

void LuckyDrawController::SelectNextEvent() {
    if (auto next = NextByRule()) {
        currentEvent_->SetValue(next);
    } else if (defaultEvent_) {
        // The index must be right before the event is set, because the lifetime that starts then
        // computes its window from it.
        AdvanceCycleIndex();
        currentEvent_->SetValue(defaultEvent_);
    }
}

void LuckyDrawController::AdvanceCycleIndex() {
    // The first cycle at or after the saved one that has not ended; skipping any clears the slots.
    const auto index = static_cast<std::int64_t>(currentRestartCycleIndex_->Value());
    const auto overdue = NowUtc() - (CycleStart(index) + CycleLength());
    // The saved cycle is still running or ahead, so its index and its claimed slots remain.
    if (overdue <= sys::TimeSpan::Zero()) {
        return;
    }
    const auto period = CyclePeriod().Ticks();
    // Rounds up to whole periods. With a start of 100, a length of 300 and a period of 360, cycle
    // 0 ends at 400. At 500 it is 100 overdue, which gives 1 and the cycle from 460 to 760; at 800
    // it is 400 overdue, which gives 2 and the cycle that starts at 820.
    const auto skipped = (overdue.Ticks() + period - 1) / period;
    // The limit is applied in 64 bits, before the cast to the 32-bit index.
    const auto next = std::min<std::int64_t>(index + skipped, std::numeric_limits<std::int32_t>::max());
    claimedSlots_->Clear();
    currentRestartCycleIndex_->SetValue(static_cast<std::int32_t>(next));
}

tasks::Task<> LuckyDrawController::WaitUntilStartable(sys::WeakRef<LuckyDrawController> weak,
                                                      tasks::CancellationToken token) {
    try {
        auto startable = Reached(
            weak, [](LuckyDrawController& c) { return c.isStartable_->Value(); }, token);
        co_await startable;
    } catch (const sys::OperationCanceledException&) {
        // Cancellation means that another change of the current event or Dispose has taken over,
        // so there is nothing left to do.
        co_return;
    }
    auto self = weak.lock();
    if (!self || token.IsCancellationRequested()) {
        co_return;
    }
    // An event already under way has to be tried first, since SelectNextEvent considers only later
    // starts and the default event.
    if (auto event = self->CurrentByRule()) {
        self->currentEvent_->SetValue(event);
        co_return;
    }
    self->SelectNextEvent();
}

// The window is fixed before the first wait, so a later change of the cycle index does not move
// it. An event made current after its start passes the first wait at once.
tasks::Task<> LuckyDrawController::RunLifetime(sys::WeakRef<LuckyDrawController> weak,
                                               sys::Ref<LuckyDrawEventConfig> event,
                                               tasks::CancellationToken token) {
    sys::DateTimeOffset start;
    sys::DateTimeOffset end;
    bool isCycle = false;
    // The strong reference lives only inside this block. Held across the waits below, it would
    // keep the controller alive for the whole event.
    if (auto self = weak.lock()) {
        isCycle = event == self->defaultEvent_;
        // A whole second of now reaches a whole-second moment exactly when now does.
        start = isCycle ? self->CycleStart(self->currentRestartCycleIndex_->Value())
                        : AtUnixSeconds(event->StartTimestampInSeconds);
        end = isCycle ? start + self->CycleLength() : AtUnixSeconds(event->EndTimestampInSeconds);
    } else {
        co_return;
    }
    try {
        auto started = Reached(
            weak, [start](LuckyDrawController& c) { return c.NowUtc() >= start; }, token);
        co_await started;
        if (auto self = weak.lock(); self && !token.IsCancellationRequested()) {
            self->isEventActive_->SetValue(true);
        } else {
            co_return;
        }
        auto ended = Reached(
            weak, [end](LuckyDrawController& c) { return c.NowUtc() >= end; }, token);
        co_await ended;
    } catch (const sys::OperationCanceledException&) {
        co_return;
    }
    auto self = weak.lock();
    if (!self || token.IsCancellationRequested()) {
        co_return;
    }
    // Observers hear of the end while the ended event is still current.
    self->isEventActive_->SetValue(false);
    if (isCycle) {
        // The index and the slots move on before null is set, because setting null selects the
        // next event at once and AdvanceCycleIndex then reads the index. At the largest 32-bit
        // value the index stays put instead of overflowing.
        const auto index = self->currentRestartCycleIndex_->Value();
        self->currentRestartCycleIndex_->SetValue(
            index == std::numeric_limits<std::int32_t>::max() ? index : index + 1);
        self->claimedSlots_->Clear();
        self->currentEvent_->SetValue(nullptr);
    } else {
        self->currentEvent_->SetValue(nullptr);
        self->claimedSlots_->Clear();
    }
}

sys::TimeSpan LuckyDrawController::TimeLeftUntilCurrentEventEnd() {
    const auto& event = currentEvent_->Value();
    // The null test also guards the comparison below: without a default event, null would equal
    // null and the cycle methods would read through it.
    if (!event) {
        return sys::TimeSpan::Zero();
    }
    if (event == defaultEvent_) {
        return NotNegative(CycleStart(currentRestartCycleIndex_->Value()) + CycleLength() - NowUtc());
    }
    return NotNegative(sys::TimeSpan::FromTicks((event->EndTimestampInSeconds - NowSeconds()) *
                                                sys::TimeSpan::TicksPerSecond));
}

// Adds the same slots in the same order as Pick, so that Pick's running sum arrives at exactly
// this total.
float LuckyDrawController::UnclaimedWeight(const LuckyDrawEventRewardConfig& set) const {
    float total = 0.0f;
    for (std::size_t slot = 0; slot < set.Items().size(); ++slot) {
        if (!claimedSlots_->Contains(static_cast<std::int32_t>(slot))) {
            total += set.Items()[slot]->Weight;
        }
    }
    return total;
}

// Walks the unclaimed slots until the running sum passes the draw. With weights 1, 2 and 3 and
// slot 1 claimed, the total is 4: a draw below 1 gives slot 0, and one from 1 up to 4 gives slot
// 2. A slot of weight 0 does not raise the sum and so cannot win. The total must be positive, or
// -1 could come back.
std::int32_t LuckyDrawController::Pick(const LuckyDrawEventRewardConfig& set, float total) const {
    const float r = random_(0.0f, total);
    float sum = 0.0f;
    std::int32_t lastPositive = -1;
    for (std::size_t i = 0; i < set.Items().size(); ++i) {
        const auto slot = static_cast<std::int32_t>(i);
        if (claimedSlots_->Contains(slot)) {
            continue;
        }
        const float weight = set.Items()[i]->Weight;
        sum += weight;
        if (weight > 0.0f) {
            lastPositive = slot;
        }
        if (r < sum) {
            return slot;
        }
    }
    // A draw of exactly the total passes every slot.
    return lastPositive;
}

// Needs a controller owned by a shared reference. The coroutine keeps that reference, so a paid
// spin can still claim its slot if the other owners let go during the animation.
tasks::Task<bool> LuckyDrawController::TrySpin(SpinAction spinAction) {
    return Spin(shared_from_this(), std::move(spinAction));
}

tasks::Task<bool> LuckyDrawController::Spin(sys::Ref<LuckyDrawController> self, SpinAction spinAction) {
    const auto set = self->currentRewardSet_->Value();
    // The price is copied because `item` below refers into it.
    const auto price = self->nextSpinCost_->Value();
    if (!set || price.empty()) {
        co_return false;
    }
    const float total = self->UnclaimedWeight(*set);
    // Written as a negation so that a NaN total is refused too.
    if (!(total > 0.0f)) {
        co_return false;
    }
    const auto& item = price.front();
    std::int32_t amount = 0;
    if (auto whole = sys::As<Inventory::IReadOnlyStackableInventoryItem<std::int32_t>>(item)) {
        amount = whole->Amount();
    } else if (auto fractional = sys::As<Inventory::IReadOnlyStackableInventoryItem<float>>(item)) {
        // Fractions are dropped: a price of 2.9 takes 2.
        amount = static_cast<std::int32_t>(std::trunc(fractional->Amount()));
    } else {
        throw sys::InvalidOperationException("Unsupported item type.");
    }
    // The last point at which a spin can be refused. Whatever returns or throws above has taken
    // nothing from the player.
    if (!self->playerInventory_->TryRemove<std::int32_t>(item->Id(), amount, SpinSink)) {
        co_return false;
    }
    const auto slot = self->Pick(*set, total);
    // The failure is kept rather than passed on at once, so that the claim below happens first.
    std::exception_ptr failure;
    try {
        if (spinAction) {
            co_await spinAction(slot);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The price is paid: the slot is won whatever became of the animation.
    self->onSlotClaimed_->OnNext(self->GetRewardsForSlot(slot)->Value());
    // Added after the notification, so rewards read during it still find the slot unclaimed. The
    // addition raises the count, which moves the price on to the next entry.
    self->claimedSlots_->Add(slot);
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return true;
}

LuckyDrawRewardSequence LuckyDrawController::RewardsOf(std::int32_t slotIndex) const {
    const auto& set = currentRewardSet_->Value();
    if (!currentEvent_->Value() || !set) {
        return LuckyDrawRewardSequence();
    }
    // A weak reference, so that a sequence kept by a caller does not hold the controller; once
    // that is gone the function yields an empty list. The reward set is held strongly, so the
    // sequence stays with the set it was made for.
    sys::WeakRef<const LuckyDrawController> weak = weak_from_this();
    return LuckyDrawRewardSequence([weak, set, slotIndex]() {
        Items rewards;
        auto self = weak.lock();
        if (!self) {
            return rewards;
        }
        if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= set->Items().size()) {
            throw sys::ArgumentOutOfRangeException("slotIndex");
        }
        // One shared object carries each reward through the pipeline in turn. A pipeline step must
        // not keep it, since the next reward overwrites its Item.
        self->processingReward_->IsClaimed = self->claimedSlots_->Contains(slotIndex);
        for (const auto& reward : set->Items()[static_cast<std::size_t>(slotIndex)]->Rewards()) {
            self->processingReward_->Item = reward;
            const auto processed = self->rewardsProcessingPipeline_->Process(
                static_cast<const sys::Ref<LuckyDrawProcessingReward>&>(self->processingReward_));
            // A null result is stored as a null entry, so the list keeps one place for each
            // configured reward.
            rewards.push_back(processed ? processed->Item : nullptr);
        }
        return rewards;
    });
}

// Makes one property per slot and hands the same one to later callers, so the two subscriptions
// below are added once for a slot.
sys::Ref<rx::IReadOnlyReactiveProperty<LuckyDrawRewardSequence>>
LuckyDrawController::GetRewardsForSlot(std::int32_t slotIndex) {
    if (auto found = slotRewards_.find(slotIndex); found != slotRewards_.end()) {
        return found->second;
    }
    auto rewards = sys::MakeRef<rx::ReactiveProperty<LuckyDrawRewardSequence>>(RewardsOf(slotIndex));
    slotRewards_.emplace(slotIndex, rewards);
    // The bare pointer stays valid because slotRewards_ never drops an entry and the destructor
    // ends the subscriptions before the map goes.
    auto* held = rewards.get();
    disposables_.Add(
        rx::Skip(currentEvent_, 1)->Subscribe([this, held, slotIndex](const sys::Ref<LuckyDrawEventConfig>&) {
            held->SetValue(RewardsOf(slotIndex));
        }));
    // A change in the pipeline can alter what a slot shows without a change of event, so the
    // rewards are published again.
    disposables_.Add(rewardsProcessingPipeline_->OnUpdated()->Subscribe(
        [this, held, slotIndex](const rx::Unit&) { held->SetValue(RewardsOf(slotIndex)); }));
    return rewards;
}

// Answers from the reward set of the moment, so the same index can have another rarity after the
// event changes.
LuckyDrawItemConfig::Rarity LuckyDrawController::GetRarityForSlot(std::int32_t slotIndex) {
    const auto& set = currentRewardSet_->Value();
    if (!set) {
        throw sys::InvalidOperationException("There is no current lucky draw event.");
    }
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= set->Items().size()) {
        throw sys::ArgumentOutOfRangeException("slotIndex");
    }
    return set->Items()[static_cast<std::size_t>(slotIndex)]->ItemRarity;
}

} // namespace Kavo::LuckyDraw
