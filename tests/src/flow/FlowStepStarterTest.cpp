/*
 * Checks that a flow step starter begins a step machine on its owner component and keeps that
 * machine updated each frame while the returned subscription lives. An event sent to the machine
 * is only accepted at first; the state changes when the next per-frame update runs, so the tests
 * step the player between sending and checking. The numbers passed to Begin pick the entry state:
 * 3 and 1 give step 05, 0 and 9 give step 00, 1 and 0 give step 01. The second test gets the same
 * wiring from prefab content instead of setting it by hand.
 */
#include "flow/FlowStepStarter.h"

#include "boot/scenes/MapGraphHost.h"
#include "flow/minigame/FlowMachineOwner.h"

#include "engine/Engine.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FlowStepStarterTest, BeginBeginsTheFlowStepOwnerAndItsPerFrameUpdateWhileSubscribed) {
    auto host = engine::GameObject::Create("Graph")->AddComponent<MapGraphHost>();
    EXPECT_TRUE(host->Begin(1, 0).IsDisposed());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, MapGraphHost::NoFacadeLog));

    host->FlowFacade = std::make_shared<FlowStepStarter>();
    EXPECT_TRUE(host->Begin(1, 0).IsDisposed());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, FlowStepStarter::NoMachineLog));

    auto owner = engine::GameObject::Create("Steps")->AddComponent<FlowMachineOwner>();
    host->FlowFacade->Machine = owner;
    int frames = 0;
    host->FlowFacade->Triggered().Subscribe([&frames](const rx::Unit&) { ++frames; });
    auto subscription = host->Begin(3, 1);
    ASSERT_TRUE(owner->Machine);
    EXPECT_TRUE(owner->Machine->IsCurrentState<FlowStep05>());

    // The step taken is performed by the per-frame update that the subscription keeps.
    EXPECT_TRUE(owner->Machine->SendEvent(FlowEvent::Event06));
    // Without this step the machine would still be in step 05, since SendEvent does not perform
    // the transition itself.
    engine::Player::Step();
    EXPECT_TRUE(owner->Machine->IsCurrentState<FlowStep06>());
    EXPECT_GE(frames, 1);

    subscription.Dispose();
    const int seen = frames;
    // The event is still accepted after the disposal, but no update is left to perform it, so
    // three more frames leave step 06 in place.
    EXPECT_TRUE(owner->Machine->SendEvent(FlowEvent::Event07));
    engine::Player::Step(3);
    EXPECT_TRUE(owner->Machine->IsCurrentState<FlowStep06>());
    EXPECT_EQ(frames, seen);

    // A second begin builds a fresh machine at the new entry point.
    subscription = host->Begin(0, 9);
    EXPECT_TRUE(owner->Machine->IsCurrentState<FlowStep00>());
    subscription.Dispose();
}

TEST(FlowStepStarterTest, AHostWhoseContentNamesAFlowMachineMakesTheFacadeThatBeginsIt) {
    auto parsed = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "MapGraph", "components": [
        {"type": "FlowMachineOwner", "id": 2},
        {"type": "MapGraphHost", "fields": {"FlowMachine": {"ref": 2}}}]}})",
                                            "map-graph.prefab.json");
    // Both the prefab and a clean report are needed: the report would show a reference to id 2
    // that failed to resolve.
    ASSERT_TRUE(parsed.prefab && parsed.report.ok());
    const auto object = engine::Object::Instantiate(engine::Ref<engine::GameObject>(parsed.prefab.get()));
    const auto host = object->GetComponent<MapGraphHost>();
    ASSERT_TRUE(host->FlowFacade);
    auto subscription = host->Begin(1, 0);
    const auto owner = object->GetComponent<FlowMachineOwner>();
    ASSERT_TRUE(owner->Machine);
    EXPECT_TRUE(owner->Machine->IsCurrentState<FlowStep01>()) << "day 1, phase 0";
    EXPECT_FALSE(engine::Debug::Contains(engine::LogType::Error, MapGraphHost::NoFacadeLog));
    subscription.Dispose();
}

}  // namespace
}  // namespace orvane
