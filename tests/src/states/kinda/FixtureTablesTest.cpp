// The hit-chain and defence rigs run their states on machines of their own, with stand-ins for the
// neighbours. Every row those machines take from the game's table must lead where the game's row
// leads, or the tests on them would check the rig's rows instead of the game's.
#include "DefenceFixture.h"
#include "HitFixture.h"

#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kindatest {
namespace fixture_tables_test {

using MachineState = KindACharacter::Machine::State;

// A state the rigs add themselves: a stand-in or the idle that forwards commands.
bool RigOwn(const MachineState& state) {
    return TypeRegistry::Demangle(typeid(state).name()).find("kindatest::") != std::string::npos;
}

int32_t IdOf(const MachineState& state) {
    const auto* character = dynamic_cast<const CharacterState<KindACharacter>*>(&state);
    return character ? character->StateId() : -1;
}

const MachineState* Find(const KindACharacter::Machine& machine, const MachineState& like) {
    for (const auto& state : machine.States()) {
        const MachineState& candidate = *state;
        if (typeid(candidate) == typeid(like)) return &candidate;
    }
    return nullptr;
}

// Each row of the rig's machine from a state of the game that differs from the game's table of the
// same kind and variant: "From --event--> rig target (game: its target)".
std::vector<std::string> Mismatches(const KindACharacter::Machine& rig, const KindACharacter::Machine& game) {
    std::vector<std::string> wrong;
    for (const auto& from : rig.States()) {
        if (RigOwn(*from)) continue;  // the rig's own doors into the states under test
        const MachineState* gameFrom = Find(game, *from);
        for (const auto& [event, to] : from->Transitions()) {
            const std::string row =
                from->Name() + " --" + std::to_string(static_cast<int32_t>(event)) + "--> " + to->Name();
            if (!gameFrom) {
                wrong.push_back(row + " (game: no such state)");
                continue;
            }
            const auto found = gameFrom->Transitions().find(event);
            if (found == gameFrom->Transitions().end()) {
                wrong.push_back(row + " (game: no row)");
                continue;
            }
            const MachineState& gameTo = *found->second;
            // A stand-in stands for the game's state of its id.
            const MachineState& rigTo = *to;
            const bool same = RigOwn(rigTo) ? IdOf(rigTo) == IdOf(gameTo) : typeid(rigTo) == typeid(gameTo);
            if (!same) wrong.push_back(row + " (game: " + gameTo.Name() + ")");
        }
    }
    return wrong;
}

// The rigs' rows that do not follow the game's table of their kind and variant, as they stand: their
// stand-ins end the chains in the rig's idle where the game goes on, and some states the game's
// kind 1 does not have. Any other difference, or a change of the game's rows here, fails.
const std::vector<std::string> kHitRigDepartures = {
    "KindAHitReactionFrontState --9--> HitStandin<9> (game: ActionState10_01)",
    "KindAHitReactionFrontState --0--> HitIdle (game: KindAIdleState)",
    "KindAHitReactionBackState --9--> HitStandin<9> (game: ActionState10_01)",
    "KindAHitReactionBackState --0--> HitIdle (game: KindAIdleState)",
    "KindAKnockbackFrontState --69--> HitStandin<69> (game: KindARecoveryLandState)",
    "KindAKnockbackFrontState --0--> HitIdle (game: ActionState54_02)",
    "KindAKnockbackBackState --69--> HitStandin<69> (game: KindARecoveryLandState)",
    "KindAKnockbackBackState --0--> HitIdle (game: ActionState54_01)",
    "KindALaunchFrontState --69--> HitStandin<69> (game: KindARecoveryLandState)",
    "KindALaunchFrontState --0--> HitIdle (game: ActionState54_02)",
    "KindALaunchBackState --69--> HitStandin<69> (game: KindARecoveryLandState)",
    "KindALaunchBackState --0--> HitIdle (game: ActionState54_01)",
    "KindAReviveFrontState --0--> HitIdle (game: KindAIdleState)",
    "KindAGetUpFrontState --9--> HitStandin<9> (game: ActionState11_01)",
    "KindAGetUpBackState --9--> HitStandin<9> (game: ActionState11_01)",
    "KindATimedLoopStartState --71--> HitStandin<71> (game: KindADefaultState)",
    "KindATimedLoopEndAltState --0--> HitIdle (game: no such state)",
    "KindAPoseIntroAState --57--> KindAPoseHoldAState (game: no such state)",
    "KindAPoseHoldAState --0--> HitIdle (game: no such state)",
    "KindAPoseHoldCState --0--> HitIdle (game: no such state)",
};
const std::vector<std::string> kDefenceRigDepartures = {
    "KindAGuardCounterState --0--> DefenceIdle (game: KindAIdleState)",
    "KindAGuardState --0--> DefenceIdle (game: KindAIdleState)",
    "KindAGuardHitState --0--> DefenceIdle (game: KindAIdleState)",
    "KindAStaggerState --0--> DefenceIdle (game: KindAIdleState)",
    "KindAFinishingBlowState --0--> DefenceIdle (game: KindAIdleState)",
    "KindAParryState --64--> KindAParryState (game: no such state)",
    "KindAParryState --0--> DefenceIdle (game: no such state)",
    "KindABackRollAltState --0--> DefenceIdle (game: no such state)",
    "KindARollAltState --0--> DefenceIdle (game: no such state)",
    "KindADodgeRouterState --1--> Standin<1> (game: no such state)",
    "KindADodgeRouterState --0--> DefenceIdle (game: no such state)",
    "KindADodgeRouterState --9--> Standin<9> (game: no such state)",
    "KindAGuardRecordState --64--> KindAGuardState (game: no such state)",
    "KindAGuardRecordState --0--> DefenceIdle (game: no such state)",
    "KindADodgeEndState --0--> DefenceIdle (game: KindAIdleState)",
};

std::vector<std::string> Sorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(KindARigTables, TheHitChainRigsRowsFromGameStatesAreTheGamesRowsSaveTheKnownDepartures) {
    HitScene scene;
    HitRig rig;
    KindARig game(rig.character->KindCode, rig.character->ConfigNumber());
    EXPECT_EQ(Sorted(Mismatches(rig.Machine(), game.Machine())), Sorted(kHitRigDepartures));
    Object::DestroyImmediate(game.root.get());
}

TEST(KindARigTables, TheDefenceRigsRowsFromGameStatesAreTheGamesRowsSaveTheKnownDepartures) {
    DefenceScene scene;
    DefenceRig rig;
    KindARig game(rig.character->KindCode, rig.character->ConfigNumber());
    EXPECT_EQ(Sorted(Mismatches(rig.Machine(), game.Machine())), Sorted(kDefenceRigDepartures));
    Object::DestroyImmediate(game.root.get());
}

}  // namespace fixture_tables_test
}  // namespace kindatest
