/*
 * Runs a kind-D character frame by frame and checks the state it lands in and what it writes to
 * the carrier velocity, the visual root and the attack collider. Input reaches it by two routes.
 * ReceiveCommand and ReceiveMoveInput leave the idle to act in a later frame, while SendEvent
 * followed by the machine's Update asks the transition table directly. The rig's constructor runs
 * no frame, so events and input are sent only after a first Player::Step has brought the character
 * into the idle, state 0.
 */
#include "states/kindd/KindDCharacter.h"

#include "KindDFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace kinddtest {

namespace {

// Adds up the transitions of the states, so one registration too many or too few shifts the total.
// Exchanging one transition for another would not show here; the table test below covers single
// answers.
size_t Registrations(const KindDCharacter::Machine& machine) {
    size_t count = 0;
    for (const auto& state : machine.States()) count += state->Transitions().size();
    return count;
}

}  // namespace

TEST(KindDCharacterTest, StartsHoveringWithTheTwentyNineTransitions) {
    KindDRig rig;
    Player::Step(1);
    EXPECT_EQ(Registrations(rig.Machine()), 29u);
    EXPECT_EQ(rig.Id(), 0);
    Player::Step(10);
    // The expected phase counts the ten frames after the entry frame, at 60 frames per second:
    // PhaseRate times 10/60 seconds. The cosine gives an offset between -0.2 and 0.2.
    EXPECT_NEAR(rig.character->HoverOffset, std::cos(KindDHoverIdleState::PhaseRate * 10.0f / 60.0f) * 0.2f, 1e-4f);
    EXPECT_NEAR(rig.visualRoot->localPosition().y, 1.0f + rig.character->HoverOffset, 1e-5f)
        << "the hover is around the height at entry";
}

TEST(KindDCharacterTest, TheTableAnswersEachEventFromEachState) {
    struct Case {
        int32_t from;
        int32_t event;
        int32_t to;  // -1: refused
    };
    // The idle defers its commands, so the states are reached through the machine's events.
    const Case cases[] = {{0, 63, 17}, {0, 5, 5}, {0, 39, 39}, {0, 58, 58}, {1, 63, -1}, {1, 58, 58},
                          {61, 58, -1}, {61, 60, 60}, {17, 60, 60}, {17, 58, -1}, {39, 60, 60}, {5, 60, -1}};
    // A new rig per case keeps one case's state from leaking into the next.
    for (const Case& c : cases) {
        KindDRig rig;
        Player::Step(1);
        // Maps a starting state to the event that leads into it. State 0 has no entry and at()
        // would throw for it, hence the check for 0 below.
        const std::map<int32_t, int32_t> leadIn = {{1, 1}, {61, 61}, {17, 17}, {39, 39}, {5, 5}};
        // The sprint is reached by way of the move state, so this case takes two events: 0 to 1,
        // then 1 to 61.
        if (c.from == 61) {
            rig.Machine().SendEvent(ToEvent(1));
            rig.Machine().Update();
        }
        if (c.from != 0) {
            rig.Machine().SendEvent(ToEvent(leadIn.at(c.from)));
            rig.Machine().Update();
        }
        ASSERT_EQ(rig.Id(), c.from) << c.from;
        // SendEvent answers at once whether the current state takes the event; the resulting state
        // is read only after Update.
        const bool accepted = rig.Machine().SendEvent(ToEvent(c.event));
        EXPECT_EQ(accepted, c.to != -1) << c.from << " on " << c.event;
        // The switch states need a controller's target or host; here only their acceptance counts.
        if (c.to != -1 && c.to != 58 && c.to != 60) {
            rig.Machine().Update();
            EXPECT_EQ(rig.Id(), c.to) << c.from << " on " << c.event;
        }
    }
}

TEST(KindDCharacterTest, HoverIdleDefersCommandsUntilTheStickIsReleasedButSixtyPasses) {
    KindDRig rig;
    Player::Step(1);
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    rig.character->ReceiveCommand(17);
    EXPECT_EQ(rig.Id(), 0) << "nothing is sent on receipt";
    Player::Step(2);
    EXPECT_EQ(rig.Id(), 1) << "the move input wins over the stored command";

    // The second rig gets a target that is ready to be entered: state 0, active and with flag 13
    // set. Without one, state 60 would give up.
    KindDRig held;
    auto target = GameObject::Create("Target")->AddComponent<testsupport::RecordingCharacter>();
    target->stateId = 0;
    target->SetFlag13(true);
    held.controller->TargetCharacter = target;
    Player::Step(1);
    held.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    held.character->ReceiveCommand(60);
    Player::Step(2);
    EXPECT_EQ(held.Id(), 60) << "60 is sent even while moving";

    KindDRig still;
    Player::Step(1);
    still.character->ReceiveCommand(12);
    Player::Step(3);
    EXPECT_EQ(still.Id(), 0) << "a command without a transition is sent again and again, with no effect";
}

TEST(KindDCharacterTest, IdleWithTheSwitchFlagAndNoBodySwitchesInAtOnce) {
    KindDRig rig;
    // Set before the first frame, so the idle already finds the flag when it starts. The rig
    // leaves the controller without a controlled body.
    rig.character->SetFlag13(true);
    Player::Step(1);
    EXPECT_EQ(rig.Id(), 60);
}

TEST(KindDCharacterTest, TheSpeedsComeFromTheCharactersOwnComponentTheDurationsFromBody) {
    KindDRig rig;
    EXPECT_EQ(rig.character->Parts.get(), static_cast<ParameterHolder*>(rig.body.get()))
        << "found on the character's object by the set-up";
    // Own parts apart from Body: the speeds come from the parts, the durations from Body.
    auto holder = GameObject::Create("KindDOwnParts")->AddComponent<ParameterHolder>();
    auto own = holder->gameObject()->AddComponent<KindDParams>();
    // The two blocks differ on purpose. With own parts at 4 and Body's block at 2, the input (1,
    // 0.5) must give (4, 0, 2); reading Body's speed would give (2, 0, 1).
    own->MoveSpeed = 4.0f;
    own->SprintSpeed = 8.0f;
    holder->Params = own;
    rig.character->Parts = holder;
    rig.params->MoveSpeed = 2.0f;
    rig.params->SwitchInDuration = 0.75f;
    Player::Step(1);
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.5f));
    Player::Step(2);
    ASSERT_EQ(rig.Id(), 1);
    // In the move state the velocity is written on receipt, so it can be checked without another
    // frame. The stick's y becomes the velocity's z.
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.5f));
    EXPECT_EQ(rig.carrier->velocityOverride, Vector3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(&rig.character->Params(), rig.params.get());
    EXPECT_EQ(rig.character->Params().SwitchInDuration, 0.75f);
}

TEST(KindDCharacterTest, MoveAndSprintWriteTheCarrierVelocity) {
    KindDRig rig;
    rig.params->MoveSpeed = 2.0f;
    rig.params->SprintSpeed = 5.0f;
    Player::Step(1);
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.5f));
    Player::Step(2);
    ASSERT_EQ(rig.Id(), 1);
    // Flag 16 is the sprint input. The input received in the same frame still uses the walking
    // speed, 2 x (1, 0.5), and the change to 61 comes with the next step.
    rig.character->SetFlag16(true);
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.5f));
    EXPECT_EQ(rig.carrier->velocityOverride, Vector3(2.0f, 0.0f, 1.0f)) << "the walking velocity for this frame";
    Player::Step(1);
    ASSERT_EQ(rig.Id(), 61);
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    EXPECT_EQ(rig.carrier->velocityOverride, Vector3(-5.0f, 0.0f, 0.0f));
    rig.character->SetFlag16(false);
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    Player::Step(1);
    EXPECT_EQ(rig.Id(), 0) << "releasing the sprint input ends the sprint";
    // The same tiny input is used twice: from the idle it must not start a move, and below, in the
    // move state, it must not end one.
    rig.character->ReceiveMoveInput(Vector2(0.0f, 1e-6f));
    Player::Step(2);
    EXPECT_EQ(rig.Id(), 0) << "the idle reads a tiny input as none";
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    Player::Step(2);
    rig.character->ReceiveMoveInput(Vector2(0.0f, 1e-6f));
    Player::Step(1);
    ASSERT_EQ(rig.Id(), 1) << "in the move state any non-zero input keeps moving";
    rig.character->ReceiveMoveInput(Vector2(0.0f, 0.0f));
    Player::Step(1);
    EXPECT_EQ(rig.Id(), 0);
}

TEST(KindDCharacterTest, AttackEndsWithItsAnimationAndSwitchesTheColliderOff) {
    KindDRig rig;
    Player::Step(1);
    rig.visualRoot->set_localPosition(Vector3(0.3f, 1.2f, 0.4f));
    // No Update follows here; the frame's own update takes the event.
    rig.Machine().SendEvent(ToEvent(17));
    Player::Step(1);
    ASSERT_EQ(rig.Id(), 17);
    // Stands in for the animation's event that switches the collider on, so the later check has
    // something to switch off.
    rig.relay->RaiseSignalA();
    EXPECT_TRUE(rig.attackCollider->enabled());
    Player::Step(60);
    EXPECT_EQ(rig.Id(), 0);
    EXPECT_FALSE(rig.attackCollider->enabled());
}

TEST(KindDCharacterTest, AttackWithTheSwitchFlagGoesToTheSwitchInAndItsExitSwitchesTheColliderOff) {
    KindDRig rig;
    auto host = GameObject::Create("Host");
    // With a controlled body present, the idle's own way into 60, which applies when there is
    // none, is ruled out. The switch-in has to come from the attack.
    rig.controller->ControlledBody = host->transform();
    Player::Step(1);
    rig.character->SetFlag13(true);
    // Switched on by hand because the attack is entered and left within a single Update, before an
    // animation signal could do it.
    rig.attackCollider->set_enabled(true);
    rig.Machine().SendEvent(ToEvent(17));
    rig.Machine().Update();
    EXPECT_EQ(rig.Id(), 60) << "straight on into the switch-in";
    EXPECT_FALSE(rig.attackCollider->enabled());

    KindDRig plain;
    Player::Step(1);
    plain.Machine().SendEvent(ToEvent(17));
    plain.Machine().Update();
    // The x and z offsets stand for a displaced visual. The height of 1.2 differs from the rig's
    // 1.0, so a reset to the starting position would be noticed.
    plain.visualRoot->set_localPosition(Vector3(0.3f, 1.2f, 0.4f));
    plain.Machine().SendEvent(ToEvent(60));
    plain.Machine().Update();
    EXPECT_EQ(plain.visualRoot->localPosition(), Vector3(0.0f, 1.2f, 0.0f)) << "x and z zeroed, y kept";
}

TEST(KindDCharacterTest, NoHoverWhileTheCarrierHoldsTheBody) {
    KindDRig rig;
    auto ride = GameObject::Create("Ride");
    // Held before the first frame, so the hover never gets to move the visual away from its height
    // of 1.0.
    rig.carrier->SetCarrier(ride->transform());
    Player::Step(5);
    EXPECT_FLOAT_EQ(rig.visualRoot->localPosition().y, 1.0f);
    // Moved while held. After the release the hover must swing around 1.5; a height remembered
    // from the start would give 1.0 plus the offset.
    rig.visualRoot->set_localPosition(Vector3(0.0f, 1.5f, 0.0f));
    rig.carrier->SetCarrier(Ref<Transform>());
    Player::Step(1);
    EXPECT_NEAR(rig.visualRoot->localPosition().y, 1.5f + rig.character->HoverOffset, 1e-5f)
        << "hovering resumes around the height at release";
}

}  // namespace kinddtest
