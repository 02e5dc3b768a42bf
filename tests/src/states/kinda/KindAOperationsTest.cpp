/*
 * Exercises single operations of a kind-A character by calling them directly on a complete rig of
 * kind 1, variant 1, instead of reaching them through play. Most of the tests change one input or
 * remove one part, then look at what the operation returned, sent or wrote. Several remove a part
 * on purpose: a NullReferenceException proves the operation reads that part, and a plain answer
 * proves it decided earlier. The rig's state machine has not run when a test starts, so the one
 * test that needs a running machine updates it first.
 */
#include "KindAFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "character/visuals/CharacterVisuals.h"
#include "foundation/scene/ICameraService.h"
#include "support/NullCameraService.h"
#include "foundation/core/services/GlobalGameState.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindatest {
namespace {

// Stands in for the camera service and records the shakes it is asked for, in order, so a test can
// check both their number and their values. It is a component as well, so that a game object owns
// it and a Ref to the service interface can point to it.
class FakeCamera : public MonoBehaviour, public NullCameraService {
public:
    struct Shake {
        int32_t frames;
        float amplitude, frequency;
    };
    std::vector<Shake> shakes;
    void Shake(int32_t frames, float amplitude, float frequency) override {
        shakes.push_back({frames, amplitude, frequency});
    }
};

class KindAOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
    }
    // Built while the fixture is constructed, which googletest does before SetUp. The character is
    // therefore already set up when the game state is reset.
    KindARig rig{1, 1};
};

// The first argument is the value at hand, the second the cost. The comparison comes before the
// gate: with the gate holder removed, 4 against 5 still answers false, while 5 against 5 gets as
// far as the gate and throws.
TEST_F(KindAOperationsTest, ACostIsCoveredWhenTheValueReachesItAndTheGateIsOpen) {
    EXPECT_TRUE(rig.character->HasEnough(5, 5));
    EXPECT_TRUE(rig.character->HasEnough(6, 5));
    rig.stamina->SetDepleted(true);
    EXPECT_FALSE(rig.character->HasEnough(5, 5)) << "the gate blocks";
    rig.link->GateHolder = {};
    EXPECT_FALSE(rig.character->HasEnough(4, 5)) << "too little: the gate is not read";
    EXPECT_THROW(rig.character->HasEnough(5, 5), NullReferenceException);
}

// A box collider whose top lies depth below the character (at y 20).
Ref<GameObject> GroundBelow(float depth, bool tagged) {
    auto object = GameObject::Create(tagged ? "Ground" : "Rock");
    if (tagged) object->set_tag(GroundSurfaceEffects::GroundTag);
    // The box is one unit high, so its centre sits half a unit under its top: for a depth of 4 the
    // centre is at 15.5 and the top at 16, four below y 20.
    object->transform()->set_position(Vector3(0.0f, 20.0f - depth - 0.5f, 0.0f));
    object->AddComponent<BoxCollider>();
    return object;
}

// A distance of 0 stands for no ground found. The colliders stay in place as the test goes on, so
// the final 4 is measured with the rock still at 3: an untagged collider is skipped and does not
// hide the ground beneath it.
TEST_F(KindAOperationsTest, TheGroundDistanceIsTheNearestTaggedGroundWithinTen) {
    rig.root->transform()->set_position(Vector3(0.0f, 20.0f, 0.0f));
    const auto far = GroundBelow(10.5f, true);
    EXPECT_FLOAT_EQ(rig.character->GetGroundDistance(), 0.0f) << "beyond the ray";
    const auto rock = GroundBelow(3.0f, false);
    EXPECT_FLOAT_EQ(rig.character->GetGroundDistance(), 0.0f) << "untagged colliders do not count";
    const auto lower = GroundBelow(7.0f, true);
    const auto upper = GroundBelow(4.0f, true);
    EXPECT_NEAR(rig.character->GetGroundDistance(), 4.0f, 1e-4f) << "the nearer of two grounds";
}

TEST_F(KindAOperationsTest, TheCharacterTurnsRoundWhenTheInputPointsAgainstItsFacing) {
    struct Case {
        float yaw;
        float x;
        bool turns;
    };
    // Yaws near 0, 180 and 360 snap to a side-on facing that counts for both sides.
    for (const Case& c : {Case{90, -0.3f, true}, Case{90, 0.3f, false}, Case{270, 0.3f, true}, Case{270, -0.3f, false},
                          Case{2, 0.2f, true}, Case{2, -0.2f, true}, Case{178, 0.2f, true}, Case{359, -0.2f, true},
                          Case{90, 0.0f, false}, Case{0, 0.0f, false}}) {
        // Yaw 90 faces +x and 270 faces -x, so at yaw 90 an x of -0.3 turns and 0.3 does not. At
        // yaw 2 both signs turn. A zero x never asks for a turn, not even side-on, although the y
        // part of the input is 0.4 throughout.
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rig.character->commands.clear();
        // A marker no case would produce: it must survive a refused turn and be replaced by an
        // accepted one, where the input's x and y are passed on with z set to 0.
        rig.motor->SetMoveInput(Vector3(9, 9, 9));
        EXPECT_EQ(rig.character->TryTurn(Vector2(c.x, 0.4f)), c.turns) << c.yaw << " " << c.x;
        if (c.turns) {
            EXPECT_EQ(rig.character->commands, std::vector<int32_t>{KindACharacter::TurnCommand});
            EXPECT_EQ(rig.motor->MoveInput(), Vector3(c.x, 0.4f, 0.0f));
        } else {
            EXPECT_TRUE(rig.character->commands.empty());
            EXPECT_EQ(rig.motor->MoveInput(), Vector3(9, 9, 9));
        }
    }
}

// The facing is kept between calls: every way of writing the rotation must show at the next turn test.
TEST_F(KindAOperationsTest, TheTurnTestFollowsEveryWriteOfTheRotation) {
    const auto turnsTowards = [this](float x) {
        rig.character->commands.clear();
        return rig.character->TryTurn(Vector2(x, 0.0f));
    };
    const Ref<Transform> body = rig.root->transform();
    body->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(turnsTowards(0.5f)) << "facing +x";
    body->set_localRotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    EXPECT_TRUE(turnsTowards(0.5f)) << "a local write";
    body->Rotate(Vector3(0.0f, 180.0f, 0.0f));
    EXPECT_FALSE(turnsTowards(0.5f)) << "rotated back to +x";
    const Ref<GameObject> holder = GameObject::Create("Holder");
    // The holder is unrotated and the world pose is kept, so the body's local yaw stays 90.
    body->SetParent(holder->transform().get(), true);
    EXPECT_FALSE(turnsTowards(0.5f)) << "the world rotation is kept";
    // Nothing is written to the body here. The holder's 180 and the body's local 90 add up to 270,
    // so a kept facing has to notice changes of a parent too.
    holder->transform()->set_rotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_TRUE(turnsTowards(0.5f)) << "the parent turned it to -x";
    EXPECT_FALSE(turnsTowards(-0.5f));
    // Passing false keeps the local rotation instead of the world one, so the yaw falls back from
    // 270 to 90.
    body->SetParent(static_cast<Transform*>(nullptr), false);
    EXPECT_FALSE(turnsTowards(0.5f)) << "unparented: its local rotation, +x, again";
    Object::DestroyImmediate(holder.get());
}

// The lock is tested before the link is followed to the mover. With the link gone, a locked
// character still answers false, and the same call throws once the lock is released.
TEST_F(KindAOperationsTest, ALockedOrSelfTurningCharacterDoesNotTurn) {
    rig.motor->AllowRotation = true;
    EXPECT_FALSE(rig.character->TryTurn(Vector2(-1, 0))) << "the mover turns it";
    rig.motor->AllowRotation = false;
    rig.character->SetIsTurnLocked(true);
    rig.character->Link = {};
    EXPECT_FALSE(rig.character->TryTurn(Vector2(-1, 0))) << "locked: the mover is not read";
    EXPECT_TRUE(rig.character->commands.empty());
    rig.character->SetIsTurnLocked(false);
    EXPECT_THROW(rig.character->TryTurn(Vector2(-1, 0)), NullReferenceException);
}

// The camera is asked first and the record is changed afterwards. Without a service the call
// throws and the record keeps its values; with a service but no record, the shake has already
// happened when the call throws.
TEST_F(KindAOperationsTest, AnAdjustedAttackRecordShakesTheCameraAndDoublesItsImpulse) {
    auto attack = AttackSpec::FromValues(10, 1, 0.5f, 2, 1, rig.character);
    attack->SetParamC(7);
    EXPECT_THROW(rig.character->AdjustAttackRecord(attack), NullReferenceException) << "no camera service";
    EXPECT_EQ(attack->ParamA, 2) << "the record is not touched";

    auto camera = GameObject::Create("Camera")->AddComponent<FakeCamera>();
    GlobalGameState::SetCameraService(Ref<ICameraService>(camera));
    // The same record comes back, changed in place, so whoever else holds it sees the new values.
    EXPECT_EQ(rig.character->AdjustAttackRecord(attack), attack);
    EXPECT_EQ(attack->ParamA, 6);
    EXPECT_EQ(attack->ParamC(), 14);
    ASSERT_EQ(camera->shakes.size(), 1u);
    EXPECT_EQ(camera->shakes[0].frames, 12);
    EXPECT_FLOAT_EQ(camera->shakes[0].amplitude, 1.0f);
    EXPECT_FLOAT_EQ(camera->shakes[0].frequency, 1.0f);
    EXPECT_THROW(rig.character->AdjustAttackRecord(nullptr), NullReferenceException);
    EXPECT_EQ(camera->shakes.size(), 2u) << "the camera shook before the record was missed";
}

TEST_F(KindAOperationsTest, TheHitLogIsTheLinksAndTheReturnModuleSendsZeroToItsMachine) {
    EXPECT_EQ(rig.character->HitLog(), rig.log);
    EXPECT_EQ(rig.character->HitLogHolder->Log(), rig.log);
    // Animator states made by hand, so no animation has to play: a normalized time of 1 means the
    // clip has run through once, 0.5 that it is half done.
    AnimatorStateInfo finished;
    finished.normalizedTime_ = 1.0f;
    AnimatorStateInfo playing;
    playing.normalizedTime_ = 0.5f;
    // The first update enters the start state; event 9 then leads from there into the passage
    // state.
    rig.Machine().Update();
    ASSERT_TRUE(rig.Step(9));
    // Keeps hold of the first machine's module, because binding the hooks to another machine below
    // replaces the character's own.
    const auto first = rig.character->ReturnModule;
    first->OnAnimatorState(playing);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "ActionState10_01");
    first->OnAnimatorState(finished);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindAIdleState") << "event 0 out of the passage";

    KindACharacter::Machine other(rig.character.get());
    rig.character->BindMachineHooks(other);
    EXPECT_NE(rig.character->ReturnModule, first);
    EXPECT_THROW(rig.character->ReturnModule->OnAnimatorState(finished), std::logic_error)
        << "the new module sends to the new machine, which does not run";
    EXPECT_NO_THROW(first->OnAnimatorState(finished)) << "the old one still serves the first machine";
}

TEST_F(KindAOperationsTest, TheVisualPartsAreDetachedOnceAndOnlyWhileAllowed) {
    const auto model = rig.animator->gameObject();
    const auto visuals = model->AddComponent<CharacterVisuals>();
    const auto form = GameObject::Create("Form");
    form->transform()->SetParent(model->transform().get(), false);
    visuals->MainKinds = {{2, form}};
    visuals->ApplyKinds(true, 2, 0, 0, 0, 0);
    rig.parameters->Visuals = visuals;
    CharacterAnimation& animation = *rig.parameters->Animation;
    // Selected before the toggle is read, so that a later change of the toggle comes from the
    // detaching.
    animation.SelectOverrideController(1, false, 0, false);
    const bool toggle = animation.SlotToggle();

    rig.character->AllowDetach = false;
    // A refused call does not use up the one detachment: PartsDetached stays false and the next
    // allowed call does the work.
    rig.character->DetachPartsOnce();
    EXPECT_EQ(form->transform()->parent(), model->transform());
    EXPECT_FALSE(rig.character->PartsDetached());

    rig.character->AllowDetach = true;
    rig.character->DetachPartsOnce();
    EXPECT_FALSE(form->transform()->parent());
    EXPECT_TRUE(form->GetComponent<Rigidbody>());
    EXPECT_NE(animation.SlotToggle(), toggle) << "the primary controller plays again";
    EXPECT_TRUE(rig.character->PartsDetached());

    const auto later = GameObject::Create("Later");
    later->transform()->SetParent(model->transform().get(), false);
    // Listed under kind 2 like the first part, yet the second call leaves it attached.
    visuals->MainKinds.push_back({2, later});
    rig.character->DetachPartsOnce();
    EXPECT_EQ(later->transform()->parent(), model->transform()) << "once per character";
    // The toggle has two values, so a second replay would have flipped it back to the remembered
    // one.
    EXPECT_NE(animation.SlotToggle(), toggle);
}

}  // namespace
}  // namespace kindatest
