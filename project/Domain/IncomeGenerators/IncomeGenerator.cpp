/*
 * Gathers frame time and pays soft currency whenever a full interval has passed. Two pipelines
 * supply the amount per tick and the ticks per second, and Tick reads both afresh, so a change
 * takes effect at the next call. Time short of an interval is carried over.
 */
#include "Domain/IncomeGenerators/IncomeGenerator.h"

#include "ProcessingPipelines/ProcessingPipelineExtensions.h"
#include "system/Exceptions.h"

#include <cmath>
#include <cstdint>

namespace Kavo::Ringfort::IncomeGenerators {

namespace {

using BigNumbers::BigNumber;

const std::string SoftCurrency = "soft-currency";

// Far beyond any game's run, and still safe to add a frame to.
constexpr double LongestInterval = static_cast<double>(INT64_MAX / 4);

} // namespace

IncomeGenerator::IncomeGenerator(std::string id, sys::Ref<LevelUpgrades::ILevelUpgrade> levelUpgrade,
                                 sys::Ref<Pipeline> incomePipeline,
                                 sys::Ref<Pipeline> incomeFrequencyPipeline,
                                 sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory)
    : id_(std::move(id)), levelUpgrade_(std::move(levelUpgrade)), inventory_(std::move(inventory)) {
    // The pipelines are tested before they are handed on below; either one missing is reported
    // under the same name.
    if (!incomePipeline || !incomeFrequencyPipeline || !inventory_) {
        throw sys::ArgumentNullException(!inventory_ ? "inventory" : "pipeline");
    }
    using Extensions = ProcessingPipelines::ProcessingPipelineExtensions;
    incomePerTick_ = Extensions::GetReadOnlyReactiveProperty<BigNumber>(incomePipeline, BigNumber::Zero());
    incomeTicksPerSecond_ =
        Extensions::GetReadOnlyReactiveProperty<BigNumber>(incomeFrequencyPipeline, BigNumber::Zero());
}

void IncomeGenerator::Tick(float deltaTimeInSeconds) {
    const float ticksPerSecond = incomeTicksPerSecond_->Value().ToFloat();
    // With no rate, time isn't gathered, but what was gathered before is kept.
    if (!(ticksPerSecond > 0.0f)) {
        return;
    }
    if (deltaTimeInSeconds > 0.0f && std::isfinite(deltaTimeInSeconds)) {
        timeSinceLastIncomeTick_ += sys::TimeSpan::FromTicks(
            std::llround(static_cast<double>(deltaTimeInSeconds) * sys::TimeSpan::TicksPerSecond));
    }
    const float interval = 1.0f / ticksPerSecond;
    const double intervalTicks = std::round(static_cast<double>(interval) * sys::TimeSpan::TicksPerSecond);
    // A tiny rate gives a huge or infinite interval; leaving here keeps the cast below within the
    // integer's range.
    if (intervalTicks > LongestInterval) {
        return;
    }
    // At least 1, or a very high rate would round to 0 and the division would fail.
    const std::int64_t step = std::max<std::int64_t>(1, static_cast<std::int64_t>(intervalTicks));
    const std::int64_t due = timeSinceLastIncomeTick_.Ticks() / step;
    if (due == 0) {
        return;
    }
    // At 2 ticks per second the interval is 0.5 seconds: 1.3 seconds gathered make 2 payments due
    // and leave 0.3.
    timeSinceLastIncomeTick_ = sys::TimeSpan::FromTicks(timeSinceLastIncomeTick_.Ticks() - due * step);
    BigNumber amount = incomePerTick_->Value();
    // Payments due together are added and announced as one sum, so 2 due at 10 each reach
    // subscribers as a single 20.
    if (due > 1) {
        amount = amount * BigNumber(static_cast<float>(due), 0);
    }
    inventory_->Add<BigNumber>(SoftCurrency, amount, std::string());
    onIncomeTick_->OnNext(amount);
}

} // namespace Kavo::Ringfort::IncomeGenerators
