/*
 * Turns changes of the energy model into the state of the bar's indicators and countdown.
 * OnModelChanged only subscribes: each event starts ShowNextFrame, which waits for the next update
 * and then calls Show. Show reads the model afresh, so the events carry no values, only the fact
 * that something changed.
 */
#include "Presentation/Energy/EnergyTopBarPresenter.h"

#include "rx/Operators.h"
#include "tasks/Awaitables.h"

#include <vector>

namespace Kavo::Template::Energy::Presentation {

namespace {

void SetActive(const sys::Ref<engine::GameObject>& object, bool active) {
    // An indicator that is unset or already destroyed is skipped.
    if (object && object->IsAlive()) {
        object->SetActive(active);
    }
}

} // namespace

void EnergyTopBarPresenter::OnModelChanged(const sys::Ref<Kavo::Energy::IEnergySystem>& model) {
    auto changes = rx::Merge(std::vector<sys::Ref<rx::IObservable<rx::Unit>>>{
        rx::AsUnitObservable(model->Energy()), rx::AsUnitObservable(model->HasInfiniteEnergy()),
        rx::AsUnitObservable(model->InfiniteEnergyEndTime())});
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(changes->Subscribe([weak, model](const rx::Unit&) {
        auto self = std::static_pointer_cast<EnergyTopBarPresenter>(weak.lock());
        // A change that comes while the presenter is disabled is dropped, not kept for later.
        if (self && self->IsAlive() && self->IsActiveAndEnabled()) {
            self->StartRoutine(self->ShowNextFrame(model));
        }
    }));
}

engine::Routine EnergyTopBarPresenter::ShowNextFrame(sys::Ref<Kavo::Energy::IEnergySystem> model) {
    // The routine is the presenter's: it ends when the presenter is disabled or destroyed.
    co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update);
    Show(*model);
}

void EnergyTopBarPresenter::Show(const Kavo::Energy::IEnergySystem& model) {
    const bool infinite = model.HasInfiniteEnergy()->Value();
    // Infinite energy rules out full: 5 of 5 while infinite still shows the timer, running to the
    // end of the infinite time. Energy above the cap, such as 7 of 5, counts as full.
    const bool full = !infinite && model.Energy()->Value() >= model.Config()->MaxEnergy();
    SetActive(settings.infiniteIndicator, infinite);
    SetActive(settings.finiteIndicator, !infinite);
    SetActive(settings.fullIndicator, full);
    if (!settings.timer) {
        return;
    }
    SetActive(settings.timer->GetGameObject(), !full);
    if (!full) {
        settings.timer->SetTimespan(infinite ? model.GetTimeUntilInfiniteEnergyEnds()
                                             : model.GetTimeToNextRefill(),
                                    std::vector<std::string>{});
    }
}

} // namespace Kavo::Template::Energy::Presentation
