// The hit-chain and defence rigs run their states on machines of their own, with stand-ins for the
// neighbours. Every row those machines take from the game's table must lead where the game's row
// leads, or the tests on them would check the rig's rows instead of the game's.
#include "DefenceFixture.h"
#include "HitFixture.h"

#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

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

TEST(KindARigTables, TheHitChainRigsRowsFromGameStatesAreTheGamesRows) {
    HitScene scene;
    HitRig rig;
    KindARig game(rig.character->KindCode, rig.character->ConfigNumber());
    EXPECT_EQ(Mismatches(rig.Machine(), game.Machine()), std::vector<std::string>{});
    Object::DestroyImmediate(game.root.get());
}

TEST(KindARigTables, TheDefenceRigsRowsFromGameStatesAreTheGamesRows) {
    DefenceScene scene;
    DefenceRig rig;
    KindARig game(rig.character->KindCode, rig.character->ConfigNumber());
    EXPECT_EQ(Mismatches(rig.Machine(), game.Machine()), std::vector<std::string>{});
    Object::DestroyImmediate(game.root.get());
}

}  // namespace fixture_tables_test
}  // namespace kindatest
