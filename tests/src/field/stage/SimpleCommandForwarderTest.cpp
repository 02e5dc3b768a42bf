/*
 * Checks how a forwarder passes a driver's moves and commands on to a character, and which drivers
 * it counts as known. One test binds the forwarder to a source, pushes input into that source and
 * reads what a recording character received; a move is there as soon as it is sent, while the
 * command is read after some frames. The other test only assigns the driver field and asks about
 * it, so nothing is bound or stepped there.
 */
#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/DriverComponentB.h"
#include "character/commands/ScriptedCommandSource.h"
#include "field/stage/SimpleCommandForwarder.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace simple_forwarder_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector2;

// Adds nothing to its base, so only its exact type can make the forwarder treat it differently.
class DerivedDriver : public DriverComponentB {};

TEST(SimpleCommandForwarderTest, MovesAndCommandsPassUnfilteredAfterAZeroMove) {
    auto object = GameObject::Create("Character");
    auto character = object->AddComponent<testsupport::RecordingCharacter>();
    auto forwarder = object->AddComponent<SimpleCommandForwarder>();
    forwarder->Target = character;
    auto source = GameObject::Create("Source")->AddComponent<DriverComponentB>();
    // A move that is not zero goes in first, so that the zero appended by Bind can be told from an
    // empty start.
    character->moves.push_back(Vector2(9, 9));
    forwarder->Bind(*source);
    EXPECT_EQ(character->moves, (std::vector<Vector2>{{9, 9}, {0, 0}}));
    source->MoveInput.OnNext(Vector2(1, 0));
    EXPECT_EQ(character->moves.back(), Vector2(1, 0)) << "moves at once";
    source->Publish(29);  // a command the framework's own forwarder may hold back
    Player::Step(3);
    EXPECT_EQ(character->commands, std::vector<int32_t>{29});

    // Bound to another source, the first one reaches it no more.
    auto other = GameObject::Create("Other")->AddComponent<DriverComponentB>();
    forwarder->Bind(*other);
    source->MoveInput.OnNext(Vector2(0, 1));
    other->MoveInput.OnNext(Vector2(0, -1));
    EXPECT_EQ(character->moves.back(), Vector2(0, -1));
    // The five are (9, 9), the zero of the first Bind, (1, 0), the zero of the second Bind and (0,
    // -1). A sixth would mean that the first source's (0, 1) still came through.
    EXPECT_EQ(character->moves.size(), 5u);
}

TEST(SimpleCommandForwarderTest, OnlyAMissingDriverOrOneOfExactlyTheTwoStandardTypesIsKnown) {
    auto object = GameObject::Create("Drivers");
    object->SetActive(false);  // the drivers are only looked at
    auto forwarder = GameObject::Create("Forwarder")->AddComponent<SimpleCommandForwarder>();
    const struct {
        const char* what;
        Ref<engine::Component> driver;
        bool known;
    } cases[] = {
        {"none", {}, true},
        {"the standard driver", object->AddComponent<DriverComponentB>(), true},
        {"the behaviour-tree switch", object->AddComponent<BehaviourTreeSwitch>(), true},
        {"a class derived from the standard driver", object->AddComponent<DerivedDriver>(), false},
        {"another command source", object->AddComponent<ScriptedCommandSource>(), false},
    };
    for (const auto& c : cases) {
        forwarder->Driver = c.driver;
        EXPECT_EQ(forwarder->IsDriverAbsentOrKnown(), c.known) << c.what;
    }
    // Alive, this derived driver would be unknown, as the table above shows; the answer true can
    // therefore come only from its destruction.
    auto gone = GameObject::Create("Gone")->AddComponent<DerivedDriver>();
    forwarder->Driver = gone;
    engine::Object::DestroyImmediate(gone->gameObject().get());
    EXPECT_TRUE(forwarder->IsDriverAbsentOrKnown()) << "a destroyed driver counts as missing";
}

}  // namespace simple_forwarder_test
}  // namespace orvane
