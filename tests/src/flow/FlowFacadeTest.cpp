/*
 * Drives a map graph host through its flow facade, using a machine that only logs the calls it
 * gets. The host is tried without a facade, then with a facade that has no machine, then with
 * both, so each gap in the wiring shows its own logged error before the working case. From there a
 * trigger travels from the machine's subject through the facade to a counter for as long as the
 * subscription returned by BeginFlow is held.
 */
#include "flow/FlowFacade.h"

#include "boot/scenes/MapGraphHost.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

// Records the calls it gets; Fire sends a trigger.
class RecordingMachine : public IFlowMachine {
public:
    // Setup's arguments are part of the text, so one comparison checks the order of the calls and
    // their values.
    std::vector<std::string> Calls;
    rx::Subject<rx::Unit> Triggers;
    void Reset() override { Calls.push_back("reset"); }
    void Setup(int32_t first, int32_t second) override {
        Calls.push_back("setup " + std::to_string(first) + " " + std::to_string(second));
    }
    void Start() override { Calls.push_back("start"); }
    rx::Observable<rx::Unit> Trigger() override { return Triggers.AsObservable(); }
};

TEST(FlowFacadeTest, BeginFlowResetsSetsUpAndStartsTheMachineAndPassesItsTriggersWhileSubscribed) {
    auto host = engine::GameObject::Create("Graph")->AddComponent<MapGraphHost>();
    // A begin that cannot run returns a subscription that is already disposed.
    EXPECT_TRUE(host->BeginFlow(1, 2).IsDisposed());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, MapGraphHost::NoFacadeLog));

    host->FlowFacade = std::make_shared<FlowFacade>();
    EXPECT_TRUE(host->BeginFlow(1, 2).IsDisposed());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, FlowFacade::NoMachineLog));

    auto machine = std::make_shared<RecordingMachine>();
    host->FlowFacade->Machine = machine;
    int triggered = 0;
    host->FlowFacade->Triggered().Subscribe([&triggered](const rx::Unit&) { ++triggered; });
    auto subscription = host->BeginFlow(3, 4);
    EXPECT_EQ(machine->Calls, (std::vector<std::string>{"reset", "setup 3 4", "start"}));
    machine->Triggers.OnNext();
    EXPECT_EQ(triggered, 1);

    // The subscription outlives the facade without harm, and ending it stops the triggers.
    host->FlowFacade.reset();
    machine->Triggers.OnNext();
    EXPECT_EQ(triggered, 2);
    subscription.Dispose();
    machine->Triggers.OnNext();
    EXPECT_EQ(triggered, 2);
}

}  // namespace
}  // namespace orvane
