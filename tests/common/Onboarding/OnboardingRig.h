// What the onboarding tests share: an engine stepped by hand, a flow factory whose flows are
// listed by id and step count, steps that wait for a test's go-ahead (and can fail), and the save
// dictionary, analytics recorder and controllers bound as a game binds them.
#pragma once

#include "Onboarding/OnboardingFlowAnalyticsController.h"
#include "Onboarding/OnboardingFlowFactory.h"
#include "Onboarding/OnboardingFlowSaveDataController.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "rx/Subject.h"
#include "support/RecordingAnalyticsService.h"
#include "system/Exceptions.h"
#include "tasks/ObservableTask.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace onboardingtest {

using namespace Kavo::Onboarding;

// Filled by position, as in {"intro", 3, true}, so the order of the members matters. An id alone
// means one step and no auto-completion.
struct FlowSpec {
    std::string id;
    int steps = 1;
    bool autoCompleted = false;
};

// Every step notes "<flow>:<index>" and waits for the next go-ahead of its flow; the step named
// in `failing` then fails.
class TestFlowFactory final : public OnboardingFlowFactory {
public:
    std::vector<FlowSpec> specs;
    // One gate for each flow id, shared by all steps of that flow.
    std::map<std::string, sys::Ref<rx::Subject<rx::Unit>>> gates;
    // Step names in the order the steps started, across all flows.
    std::vector<std::string> calls;
    // Counts how often a flow's auto-complete check was run, not how often it was asked for.
    std::map<std::string, int> autoCompleteCalls;
    // A name such as "intro:1". It is compared when a step starts, so it must be set before then.
    // Left empty, it matches no step, because step names contain a colon.
    std::string failing;

    using OnboardingFlowFactory::Create;

    // Loops over the member, since the parameter has been moved from by then. The gates exist
    // before any flow is created, so steps can look them up without a check.
    explicit TestFlowFactory(std::vector<FlowSpec> flows) : specs(std::move(flows)) {
        for (const auto& entry : specs) {
            gates[entry.id] = sys::MakeRef<rx::Subject<rx::Unit>>();
        }
    }

    // Returns the flows in the order of the specs and leaves the disposable argument untouched.
    OnboardingFlows Create(const OnboardingFlowSaveDataDictionary& saveData,
                           sys::Ref<rx::IDisposable>&) override {
        OnboardingFlows flows;
        for (const auto& entry : specs) {
            flows.push_back(CreateFlow(entry.id, saveData));
        }
        return flows;
    }

    // Lets the step now waiting in this flow go on. A subject does not keep values for later
    // subscribers, so a call made while no step is waiting is lost. An unknown id throws from
    // at().
    void Go(const std::string& id) { gates.at(id)->OnNext(rx::Unit{}); }

protected:
    // The answer is looked up once, here, and the returned function repeats it, so later changes
    // to specs have no effect. An id without a spec counts as not auto-completed. The function
    // counts its calls through this, so the factory must outlive its use.
    std::function<bool()> GetIsAutoCompleted(const std::string& id) override {
        bool result = false;
        for (const auto& entry : specs) {
            result = entry.id == id ? entry.autoCompleted : result;
        }
        return [this, id, result] {
            ++autoCompleteCalls[id];
            return result;
        };
    }

    // Steps are numbered from 0, so {"intro", 3} gives intro:0, intro:1 and intro:2. An id without
    // a spec gets no steps.
    std::vector<OnboardingFlowController::Step> GetOnboardingFlowSteps(const std::string& id) override {
        int count = 0;
        for (const auto& entry : specs) {
            count = entry.id == id ? entry.steps : count;
        }
        std::vector<OnboardingFlowController::Step> steps;
        for (int i = 0; i < count; ++i) {
            const std::string name = id + ":" + std::to_string(i);
            steps.push_back([this, id, name](tasks::CancellationToken token) {
                // Noted before the wait, so calls also shows a step that has started but not
                // finished.
                calls.push_back(name);
                return WaitThenMaybeFail(gates.at(id), name == failing, token);
            });
        }
        return steps;
    }

private:
    // Static and with parameters by value, so the suspended coroutine owns its copies of the gate
    // and the token and needs nothing from the step's closure.
    static tasks::Task<> WaitThenMaybeFail(sys::Ref<rx::Subject<rx::Unit>> gate, bool fail,
                                           tasks::CancellationToken token) {
        co_await tasks::ToTask(gate, token);
        if (fail) {
            throw sys::InvalidOperationException("The step failed");
        }
    }
};

// The two short flows of the tests and their numeric analytics ids.
inline std::vector<FlowSpec> TwoFlows() {
    return {{"intro", 3}, {"shop", 1}};
}
// The ids match the flows of TwoFlows. A test with other flows can hand its own map to Start.
inline sys::OrderedMap<std::string, std::int32_t> NumericIds() {
    sys::OrderedMap<std::string, std::int32_t> ids;
    ids.insert("intro", 7);
    ids.insert("shop", 8);
    return ids;
}

// One run of the application: the flows built from the save dictionary, its save-data controller
// and the analytics controller, initialised in that order and disposed with the run.
struct FlowRun {
    sys::Ref<TestFlowFactory> factory;
    OnboardingFlows flows;
    sys::Ref<OnboardingFlowSaveDataController> saving;
    sys::Ref<OnboardingFlowAnalyticsController> analytics;
    // Number of change signals from the save-data controller, counted from before it was
    // initialised.
    int changes = 0;
    std::map<std::string, int> started;
    // These subscriptions capture this, so a run must stay at one address. Start therefore returns
    // it in a unique_ptr.
    rx::CompositeDisposable watching;

    // Creates everything, subscribes the counters, and only then initialises. Subscribed later,
    // the counters would miss signals raised during initialisation, such as the first change
    // signal.
    FlowRun(std::vector<FlowSpec> specs, const std::shared_ptr<OnboardingFlowSaveDataDictionary>& saveData,
            const sys::Ref<testsupport::RecordingAnalyticsService>& recorder,
            sys::OrderedMap<std::string, std::int32_t> numericIds = NumericIds())
        : factory(sys::MakeRef<TestFlowFactory>(std::move(specs))) {
        flows = factory->Create(*saveData);
        for (const auto& flow : flows) {
            const std::string id = flow->Id();
            watching.Add(flow->OnStarted()->Subscribe([this, id](const rx::Unit&) { ++started[id]; }));
        }
        saving = sys::MakeRef<OnboardingFlowSaveDataController>(saveData, flows);
        watching.Add(
            saving->OnSaveDataChangedAsObservable()->Subscribe([this](const rx::Unit&) { ++changes; }));
        analytics = sys::MakeRef<OnboardingFlowAnalyticsController>(recorder, flows, std::move(numericIds));
        for (const auto& flow : flows) {
            // The flows are listed by their controller interface, so the cast is needed to reach
            // Initialize.
            std::dynamic_pointer_cast<Kavo::Initializables::IInitializable>(flow)->Initialize();
        }
        saving->Initialize();
        analytics->Initialize();
    }
    ~FlowRun() { End(); }
    // Takes the run down in the reverse order of its start. The counters are released last, so
    // they still see signals raised while the controllers are disposed. A test may call this early
    // to end a run. The destructor then calls it once more, so the Dispose calls must bear
    // repetition.
    void End() {
        analytics->Dispose();
        saving->Dispose();
        factory->Dispose();
        watching.Clear();
    }

    // Gives null for an unknown id. Index and Completed use the result unchecked, so they need the
    // id of a flow in this run.
    sys::Ref<IOnboardingFlowController> Flow(const std::string& id) const {
        for (const auto& flow : flows) {
            if (flow->Id() == id) {
                return flow;
            }
        }
        return nullptr;
    }
    std::int32_t Index(const std::string& id) const { return Flow(id)->CurrentStepIndex()->Value(); }
    bool Completed(const std::string& id) const { return Flow(id)->IsCompleted()->Value(); }
};

// The save dictionary and the recorder belong to the test, not to a run. Ending one run and
// calling Start again therefore acts like a restart of the application with the stored progress.
class OnboardingTest : public enginetest::EngineTest {
protected:
    std::shared_ptr<OnboardingFlowSaveDataDictionary> saveData =
        std::make_shared<OnboardingFlowSaveDataDictionary>();
    sys::Ref<testsupport::RecordingAnalyticsService> recorder =
        sys::MakeRef<testsupport::RecordingAnalyticsService>();

    // Stores a record with its id filled in, unlike the one a flow gets when it has none. Call it
    // before Start, which builds the flows from the dictionary.
    void Save(const std::string& id, bool completed, std::int32_t index) {
        OnboardingFlowSaveData record;
        record.Id = id;
        record.IsCompleted = completed;
        record.CurrentStepIndex = index;
        saveData->set(id, record);
    }
    std::unique_ptr<FlowRun> Start(std::vector<FlowSpec> specs = TwoFlows(),
                                   sys::OrderedMap<std::string, std::int32_t> numericIds = NumericIds()) {
        return std::make_unique<FlowRun>(std::move(specs), saveData, recorder, std::move(numericIds));
    }
};

} // namespace onboardingtest
