/*
 * Drives a FlowMachineOwner from outside: a kind and a variant choose the start step, then
 * numbered events move the machine along its chain, one step each. Begin builds and starts the
 * machine and returns a frames handle that the tests dispose of when done. An event is accepted or
 * refused at once, but the step changes in the next update, so Send pairs both. Bad entry points
 * are reported by the update, not when they are set.
 */
#include "flow/minigame/FlowMachineOwner.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace orvane {
namespace flow_machine_owner_test {

engine::Ref<FlowMachineOwner> MakeOwner() { return engine::GameObject::Create("Steps")->AddComponent<FlowMachineOwner>(); }

// Sends the event and lets the per-frame update perform the step.
bool Send(FlowMachineOwner& owner, int32_t event) {
    const bool accepted = owner.Machine->SendEvent(static_cast<FlowEvent>(event));
    engine::Player::Step();
    return accepted;
}

// Kind 0 starts at step 0 whatever the variant in these cases. From kind 1 on the start is 2 *
// kind - 1: kind 4 gives 7 and kind 7 gives 13. The three frames without an event show that no
// step moves on by itself.
TEST(FlowMachineOwnerTest, EachEntryPointStartsAtItsStepAndStaysThereWithoutEvents) {
    const struct {
        int32_t kind, variant;
        const char* step;
    } cases[] = {{0, 0, "FlowStep00"}, {0, 7, "FlowStep00"}, {1, 0, "FlowStep01"}, {2, 1, "FlowStep03"},
                 {3, 0, "FlowStep05"}, {4, 1, "FlowStep07"}, {5, 0, "FlowStep09"}, {6, 1, "FlowStep11"},
                 {7, 0, "FlowStep13"}};
    for (const auto& c : cases) {
        auto owner = MakeOwner();
        auto frames = owner->Begin(c.kind, c.variant);
        engine::Player::Step(3);
        EXPECT_EQ(owner->Machine->CurrentStateName(), c.step) << c.kind << " " << c.variant;
        frames.Dispose();
    }
}

TEST(FlowMachineOwnerTest, EventsMoveOneStepAlongTheChainAndStepFourteenLeadsBackToStepOne) {
    auto owner = MakeOwner();
    auto frames = owner->Begin(3, 1);
    // The step is already current before a frame has passed, so Begin performs the first update
    // itself. Variant 1 starts kind 3 at step 5, just as variant 0 does above.
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep05");
    EXPECT_TRUE(Send(*owner, 6));
    EXPECT_TRUE(Send(*owner, 7));
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep07");
    // Only the current step's event is taken.
    EXPECT_FALSE(Send(*owner, 7));
    EXPECT_FALSE(Send(*owner, 0));
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep07");

    // Event n leads to step n, so 8 to 14 in order walk the rest of the chain from step 7. A
    // refusal stops the test, as the later events would fail too.
    for (int32_t event = 8; event <= 14; ++event) ASSERT_TRUE(Send(*owner, event)) << event;
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep14");
    EXPECT_TRUE(Send(*owner, 1));
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep01");
    // Step 0 is a start step only: nothing leads back to it.
    EXPECT_FALSE(Send(*owner, 0));
    EXPECT_TRUE(Send(*owner, 2));
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep02");
    frames.Dispose();
}

TEST(FlowMachineOwnerTest, BadEntryPointsFailAtTheUpdateAndARunningMachineRefusesARestart) {
    // One kind above the range, one below, and a variant on each side of the accepted 0 and 1.
    for (const auto& [kind, variant] : {std::pair{8, 0}, std::pair{-1, 0}, std::pair{3, 2}, std::pair{7, -1}}) {
        auto owner = MakeOwner();
        owner->BuildMachine();
        owner->SetStartStep(kind, variant);
        // Setting a bad start step does not throw and leaves the machine stopped; the update is
        // where it fails.
        EXPECT_FALSE(owner->Machine->IsRunning());
        EXPECT_THROW(owner->UpdateMachine(), std::logic_error) << kind << " " << variant;
        EXPECT_THROW(owner->Begin(kind, variant), std::logic_error);
    }

    auto owner = MakeOwner();
    auto frames = owner->Begin(1, 0);
    // The refused restart must also leave the running machine on the step it was on.
    EXPECT_THROW(owner->Restart(2, 0), std::logic_error);
    EXPECT_EQ(owner->Machine->CurrentStateName(), "FlowStep01");
    frames.Dispose();

    EXPECT_THROW(MakeOwner()->UpdateMachine(), std::logic_error) << "no machine built";
}

}  // namespace flow_machine_owner_test
}  // namespace orvane
