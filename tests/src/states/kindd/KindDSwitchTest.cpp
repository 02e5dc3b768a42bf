/*
 * Plays the two switch states from command to end: 60 shrinks kind D into a target's anchor, and
 * 58 carries it to a target or back to the front of the host. Mark and Control fill in the
 * controller's fields by hand, then a test sends the command, steps frames and reads kind D's
 * state, place and scale. The other bodies are recording characters, so the commands they were
 * sent show how a switch ended. Commands pass through the idle first, which is why a few frames go
 * by before the state is checked.
 */
#include "states/kindd/KindDSwitchStates.h"

#include "KindDFixture.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/utilities/SwitchAnchor.h"
#include "field/stage/PhysicsQuery.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include <gtest/gtest.h>

namespace kinddtest {

namespace {

using testsupport::RecordingCharacter;

// A body the switch can use: a recording character with its status component and an anchor.
struct BodyRig {
    Ref<GameObject> object;
    Ref<RecordingCharacter> character;
    Ref<GameObject> point;

    BodyRig(const char* name, const Vector3& position) {
        object = GameObject::Create(name);
        object->transform()->set_position(position);
        // Faces the body along +x, so one step in front of a host at the origin lies at x = 1.
        object->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        character = object->AddComponent<RecordingCharacter>();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Component = object->AddComponent<StatusSetup>();
        character->Components = bundle;
        // A body the player takes over has its status registered (the set-up registers it).
        orvane::CharacterStatusRegistry::Instance()->RegisterStatus(bundle->Component->Calculator->CharacterId(),
                                                                    std::make_shared<orvane::CharacterStatus>());
        point = GameObject::Create(std::string(name) + "Point");
        point->transform()->SetParent(object->transform().get(), false);
        // The point is a child at a local height, so it follows the body: for a body at (3, 0, 0)
        // it lies at (3, 1.5, 0). The yaw does not shift it, as it is straight above.
        point->transform()->set_localPosition(Vector3(0.0f, 1.5f, 0.0f));
        object->AddComponent<SwitchAnchor>()->Point = point;
    }
};

// Marks the target on the controller as the controller does before sending 58 or 60.
void Mark(KindDRig& rig, BodyRig& target, int32_t stateId) {
    target.character->stateId = stateId;
    rig.controller->TargetBody = target.object->transform();
    rig.controller->TargetCharacter = target.character;
    // The flag does two jobs: it marks the body as the one to enter, and while it is set the
    // switch-in ignores commands sent to kind D.
    target.character->SetFlag13(true);
}

// The host the player controls through the kind-D character.
void Control(KindDRig& rig, BodyRig& host) {
    rig.controller->ControlledCharacter = host.character;
    rig.controller->ControlledBody = host.object->transform();
}

// A collider of the given tag standing in front of x = 0 at body height.
Ref<GameObject> Obstacle(const char* tag, float x) {
    auto wall = GameObject::Create("Wall");
    if (tag) wall->set_tag(tag);
    // The box is 0.2 thick and 2 high. At x = 0.6 it spans 0.5 to 0.7 and stands from the ground
    // up to 2, so it cuts the one-step path from x = 0 to x = 1.
    wall->transform()->set_position(Vector3(x, 1.0f, 0.0f));
    wall->AddComponent<BoxCollider>()->set_size(Vector3(0.2f, 2.0f, 2.0f));
    Physics::SyncTransforms();
    return wall;
}

// Looks the state up by type, so its destination can be read while the switch is still running.
// The result is null if the machine holds no such state.
const KindDSwitchTransferState* Transfer(const KindDRig& rig) {
    for (const auto& state : rig.Machine().States())
        if (const auto* transfer = dynamic_cast<const KindDSwitchTransferState*>(state.get())) return transfer;
    return nullptr;
}

}  // namespace

TEST(KindDSwitchTest, TargetReadinessByStateAndActivity) {
    KindDRig rig;
    BodyRig target("Target", Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(IsSwitchTargetReady(*rig.controller)) << "no target";
    // Only the state id changes between passes; the body stays active and Mark sets the flag again
    // each time.
    for (int32_t id : {0, 5, 51, 58, 59, 60, 1, 17, 61, 71, 77}) {
        Mark(rig, target, id);
        const bool ready = id == 0 || id == 5 || id == 51 || id == 58 || id == 59 || id == 60;
        EXPECT_EQ(IsSwitchTargetReady(*rig.controller), ready) << id;
    }
    // State 0 was ready in the loop above, so the refusal that follows can only come from the
    // inactive object.
    Mark(rig, target, 0);
    target.object->SetActive(false);
    EXPECT_FALSE(IsSwitchTargetReady(*rig.controller)) << "inactive";
}

TEST(KindDSwitchTest, SwitchInShrinksIntoTheAnchorAfterThirtyFiveFramesAndHandsControlOver) {
    KindDRig rig;
    // Half a second is 30 frames, which with the wait of 35 makes about 65 frames for the whole
    // switch-in.
    rig.params->SwitchInDuration = 0.5f;
    BodyRig target("Target", Vector3(3.0f, 0.0f, 0.0f));
    Player::Step(1);
    Mark(rig, target, 0);
    rig.character->ReceiveCommand(60);
    Player::Step(2);
    ASSERT_EQ(rig.Id(), 60);
    rig.character->ReceiveCommand(0);
    Player::Step(1);
    EXPECT_EQ(rig.Id(), 60) << "commands are ignored while the target carries the switch flag";
    // Brings the count to 33 frames since the command, short of the 35 to wait, so the scale is
    // still untouched.
    Player::Step(30);
    EXPECT_EQ(rig.visualRoot->localScale(), Vector3(1.0f, 1.0f, 1.0f)) << "still waiting out the frames";
    // Now 78 frames since the command, past the 65 or so that are needed. The margin leaves room
    // for the frames spent on entering the state.
    Player::Step(45);
    EXPECT_EQ(rig.Id(), 0);
    EXPECT_EQ(rig.visualRoot->localScale(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(rig.visualRoot->position().x, 3.0f, 1e-4f) << "moved to the anchor point";
    // Handing over means three things at the end: the target loses the flag, gets command 0, and
    // is dropped from the controller.
    EXPECT_FALSE(target.character->Flag13());
    ASSERT_FALSE(target.character->commands.empty());
    EXPECT_EQ(target.character->commands.back(), 0);
    EXPECT_FALSE(rig.controller->TargetCharacter);
}

TEST(KindDSwitchTest, SwitchInGivesUpOnceWhenTheTargetIsNoLongerReady) {
    KindDRig rig;
    BodyRig target("Target", Vector3(3.0f, 0.0f, 0.0f));
    Player::Step(1);
    Mark(rig, target, 0);
    rig.character->ReceiveCommand(60);
    Player::Step(5);
    // 42 is not among the ready states. The change falls within the 35 frames of waiting, before
    // any shrinking.
    target.character->stateId = 42;
    Player::Step(2);
    EXPECT_EQ(rig.Id(), 60) << "its command 0 is ignored while the target keeps the flag";
    // With the flag gone the block is lifted, and the next command 0 gets through.
    target.character->SetFlag13(false);
    rig.character->ReceiveCommand(0);
    Player::Step(1);
    EXPECT_EQ(rig.Id(), 0);
    // Longer than the whole wait, so a sequence that was still running would have begun to shrink
    // the visual by now.
    Player::Step(60);
    EXPECT_EQ(rig.visualRoot->localScale(), Vector3(1.0f, 1.0f, 1.0f)) << "the sequence was cancelled";
}

TEST(KindDSwitchTest, TransferIntoAReadyTargetSkipsTheDelayAndEntersInTheTransferTime) {
    KindDRig rig;
    rig.params->TransferDuration = 0.5f;
    BodyRig host("Host", Vector3(0.0f, 0.0f, 0.0f));
    BodyRig target("Target", Vector3(0.5f, 0.0f, 2.0f));
    Control(rig, host);
    Player::Step(1);
    Mark(rig, target, 0);
    rig.character->ReceiveCommand(58);
    Player::Step(2);
    ASSERT_EQ(rig.Id(), 58);
    EXPECT_EQ(Transfer(rig)->Destination(), Vector3(0.5f, 0.0f, 2.0f));
    // Appearing takes 0.6 s (scales) and entering 0.5 s: 66 frames, without the 6-frame delay.
    int frames = 0;
    // The upper limit ends the loop if the state is never left; the range check below then fails.
    while (rig.Id() != 0 && frames < 200) {
        Player::Step(1);
        ++frames;
    }
    // 36 frames to appear plus 30 to enter make 66. With the 6-frame delay it would be 72, which
    // the upper bound of 71 shuts out.
    EXPECT_GE(frames, 64);
    EXPECT_LT(frames, 71);
    EXPECT_EQ(rig.visualRoot->localScale(), Vector3(0.0f, 0.0f, 0.0f));
    // Compares the full list: the host gets 59 once and nothing else.
    EXPECT_EQ(host.character->commands, std::vector<int32_t>{59});
    EXPECT_EQ(target.character->commands.back(), 0);
    EXPECT_FALSE(target.character->Flag13());
}

TEST(KindDSwitchTest, ATargetLostWhileAppearingLeavesKindDAtTheChosenDestination) {
    KindDRig rig;
    rig.params->TransferDuration = 0.5f;
    BodyRig host("Host", Vector3(0.0f, 0.0f, 0.0f));
    BodyRig target("Target", Vector3(0.5f, 0.0f, 2.0f));
    Control(rig, host);
    Player::Step(1);
    Mark(rig, target, 0);
    rig.character->ReceiveCommand(58);
    // Appearing takes 36 frames, so after 10 the target is lost in the middle of it.
    Player::Step(10);
    target.character->stateId = 42;
    Player::Step(100);
    EXPECT_EQ(rig.Id(), 0);
    // The destination was fixed when the switch began, so kind D still ends up there although the
    // target dropped out.
    EXPECT_NEAR(rig.rigidbody->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(rig.rigidbody->position().z, 2.0f, 1e-3f);
    EXPECT_EQ(rig.model->localScale(), Vector3(0.8f, 0.8f, 0.8f)) << "stayed out";
}

TEST(KindDSwitchTest, ReturnToFrontKeepsTheHostsXBehindGroundExitAndOtherColliders) {
    const char* tags[] = {PhysicsQuery::GroundTag, PhysicsQuery::ExitTag, nullptr};
    for (const char* tag : tags) {
        KindDRig rig;
        BodyRig host("Host", Vector3(0.0f, 0.0f, 0.0f));
        Control(rig, host);
        auto wall = Obstacle(tag, 0.6f);
        // No target is marked, so command 58 means going back to the front of the host.
        Player::Step(1);
        rig.character->ReceiveCommand(58);
        Player::Step(2);
        ASSERT_EQ(rig.Id(), 58);
        EXPECT_NEAR(Transfer(rig)->Destination().x, 0.0f, 1e-5f)
            << (tag ? tag : "other");
        // The scene outlives the pass, so a wall left behind would also block the later passes and
        // the open case below.
        Object::DestroyImmediate(wall);
    }
    KindDRig open;
    BodyRig host("Host", Vector3(0.0f, 0.0f, 0.0f));
    Control(open, host);
    Player::Step(1);
    open.character->ReceiveCommand(58);
    Player::Step(2);
    EXPECT_NEAR(Transfer(open)->Destination().x, 1.0f, 1e-4f)
        << "nothing ahead: one step in front";
}

TEST(KindDSwitchTest, ABlockedPathAbortsBeforeMovingAndReturnsKindDToTheIdle) {
    KindDRig rig;
    BodyRig host("Host", Vector3(0.0f, 0.0f, 0.0f));
    BodyRig target("Target", Vector3(3.0f, 0.0f, 0.0f));
    Control(rig, host);
    auto wall = Obstacle(nullptr, 0.6f);
    Player::Step(1);
    // Taken before the command, to compare with the place after the abort.
    const Vector3 before = rig.rigidbody->position();
    Mark(rig, target, 0);
    rig.character->ReceiveCommand(58);
    Player::Step(3);
    // 71 is the only command the target gets; the 0 that ends a completed switch must not appear.
    EXPECT_EQ(target.character->commands, std::vector<int32_t>{71});
    EXPECT_EQ(rig.rigidbody->position(), before) << "nothing moved";
    EXPECT_FALSE(rig.controller->TargetCharacter);
    EXPECT_EQ(rig.Id(), 0) << "with a host the abort's 71 returns to the idle instead of sticking in 58";
    // The abort has cleared the target, so this second 58 is a return to the host, with the wall
    // still standing.
    rig.character->ReceiveCommand(58);
    Player::Step(2);
    EXPECT_EQ(rig.Id(), 58) << "a later switch is accepted";
}

}  // namespace kinddtest
