// The hit-chain and defence rigs run their states on machines of their own, with stand-ins for the
// neighbours. Every row those machines take from the game's table must lead where the game's row
// leads (a stand-in to a state of the same id), or the tests on them would check the rig's rows
// instead of the game's.
#include "DefenceFixture.h"
#include "HitFixture.h"

#include "states/kinda/KindAVariantCharacter.h"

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
// same kind and variant (or, for a state only the variant character has, the variant's table):
// "From --event--> rig target (game: its target)".
std::vector<std::string> Mismatches(const KindACharacter::Machine& rig, const KindACharacter::Machine& game,
                                    const KindACharacter::Machine& variant) {
    std::vector<std::string> wrong;
    for (const auto& from : rig.States()) {
        if (RigOwn(*from)) continue;  // the rig's own doors into the states under test
        const MachineState* gameFrom = Find(game, *from);
        if (!gameFrom) gameFrom = Find(variant, *from);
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

// The rigs' rows from states no table of the game holds (built, but wired by no character): their
// targets are the rig's own. Any other difference, or a change of the game's rows here, fails.
const std::vector<std::string> kHitRigDepartures = {
    "KindAPoseIntroAState --57--> KindAPoseHoldAState (game: no such state)",
    "KindAPoseHoldAState --0--> HitIdle (game: no such state)",
    "KindAPoseHoldCState --0--> HitIdle (game: no such state)",
};
const std::vector<std::string> kDefenceRigDepartures = {
    "KindAParryState --64--> KindAParryState (game: no such state)",
    "KindAParryState --0--> DefenceIdle (game: no such state)",
    "KindABackRollAltState --0--> DefenceIdle (game: no such state)",
    "KindARollAltState --0--> DefenceIdle (game: no such state)",
    "KindADodgeRouterState --1--> Standin<1> (game: no such state)",
    "KindADodgeRouterState --0--> DefenceIdle (game: no such state)",
    "KindADodgeRouterState --9--> Standin<9> (game: no such state)",
    "KindAGuardRecordState --64--> KindAGuardState (game: no such state)",
    "KindAGuardRecordState --0--> DefenceIdle (game: no such state)",
};

std::vector<std::string> Sorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(KindARigTables, TheHitChainRigsRowsFromGameStatesAreTheGamesRowsSaveTheKnownDepartures) {
    HitScene scene;
    HitRig rig;
    KindARig game(rig.character->KindCode, rig.character->ConfigNumber());
    KindARigOf<KindAVariantCharacter> variant(rig.character->KindCode, rig.character->ConfigNumber());
    EXPECT_EQ(Sorted(Mismatches(rig.Machine(), game.Machine(), variant.Machine())), Sorted(kHitRigDepartures));
    Object::DestroyImmediate(game.root.get());
    Object::DestroyImmediate(variant.root.get());
}

TEST(KindARigTables, TheDefenceRigsRowsFromGameStatesAreTheGamesRowsSaveTheKnownDepartures) {
    DefenceScene scene;
    DefenceRig rig;
    KindARig game(rig.character->KindCode, rig.character->ConfigNumber());
    KindARigOf<KindAVariantCharacter> variant(rig.character->KindCode, rig.character->ConfigNumber());
    EXPECT_EQ(Sorted(Mismatches(rig.Machine(), game.Machine(), variant.Machine())), Sorted(kDefenceRigDepartures));
    Object::DestroyImmediate(game.root.get());
    Object::DestroyImmediate(variant.root.get());
}

}  // namespace fixture_tables_test
}  // namespace kindatest
