// The kind-A skill attacks, the sprint attack and the rest chain, on the real kind-A tables.
#include "src/states/kinda/DownedFixture.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/time/WorldPauseController.h"
#include "states/kinda/attacks/ActionState38_01.h"
#include "states/kinda/attacks/ActionState38_03.h"
#include "states/kinda/attacks/ActionState46_01.h"
#include "states/kinda/attacks/ActionState46_02.h"
#include "states/kinda/attacks/ActionState46_03.h"
#include "states/kinda/attacks/ActionState63_01.h"
#include "states/kinda/ground/KindAIdleState.h"

namespace kindatest {
namespace {

// Runs the skill, sprint and rest attacks by event number and checks the state class reached,
// along with stamina, motor settings and flags. The scene is built anew for each test and before
// the test's own DownRig, and it outlives that rig. The rest runs through three states in order:
// ActionState46_03 starts it, ActionState46_02 loops for RestLoopSeconds, and ActionState46_01
// ends it before idle.
class SkillAndRest : public ::testing::Test {
protected:
    DownScene scene;
};

TEST_F(SkillAndRest, ASkillAttackChargesOnceDropsCommand17AndRestsOn46) {
    DownRig rig(DownOptions{.restored = true});
    ASSERT_TRUE(rig.In<KindAIdleState>());
    ASSERT_TRUE(rig.Enter(31));
    ASSERT_TRUE(rig.In<ActionState38_01>());
    EXPECT_FLOAT_EQ(rig.status->Stamina->Value(), 100.0f - static_cast<float>(rig.params->SkillCost1));
    EXPECT_TRUE(rig.motor->UseRootMotion());
    rig.Command(17);
    Player::Step();
    EXPECT_TRUE(rig.In<ActionState38_01>()) << "the skill attack passes on 46 and 67 alone";
    rig.Command(46);
    Player::Step();
    EXPECT_TRUE(rig.In<ActionState46_03>());
    // The skill attack had turned root motion on; leaving it for the rest must turn it off again.
    EXPECT_FALSE(rig.motor->UseRootMotion());
}

TEST_F(SkillAndRest, TheThirdSkillAttackMarksTheSkillEndWhenItsAnimationEnds) {
    DownRig rig(DownOptions{.restored = true});
    ASSERT_TRUE(rig.Enter(33));
    ASSERT_TRUE(rig.In<ActionState38_03>());
    // Checked on entry too, so that the flag seen in idle can only have been set since then.
    EXPECT_FALSE(rig.character->Flag22());
    ASSERT_TRUE(rig.StepUntilIn<KindAIdleState>());
    EXPECT_TRUE(rig.character->Flag22());
}

TEST_F(SkillAndRest, TheSprintAttackStopsTheMoverAndLeavesRootMotionOff) {
    DownRig rig(DownOptions{.restored = true});
    ASSERT_TRUE(rig.Enter(1));
    ASSERT_TRUE(rig.Enter(61));
    // Move input and root motion are set by hand first, so the checks below prove that the attack
    // clears them and do not pass on values that were never set.
    rig.motor->SetMoveInput(Vector3(1.0f, 0.0f, 0.0f));
    rig.motor->SetUseRootMotion(true);
    ASSERT_TRUE(rig.Enter(17));
    ASSERT_TRUE(rig.In<ActionState63_01>());
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
    ASSERT_TRUE(rig.StepUntilIn<KindAIdleState>());
    EXPECT_FALSE(rig.motor->UseRootMotion());
}

// Frames the rest loop lasts at the world speed (its start and end take their animations' time).
int32_t LoopFrames(const DownRig& rig) {
    // Counting starts once the loop is current, which leaves the start animation out of the
    // result.
    EXPECT_TRUE(rig.StepUntilIn<ActionState46_02>());
    int32_t frames = 0;
    // The cap ends the count if the loop never does; 1200 is far above the 120 frames expected at
    // half speed, so the caller's comparison then fails.
    while (rig.In<ActionState46_02>() && frames < 1200) {
        Player::Step();
        ++frames;
    }
    return frames;
}

// The loop time follows the world speed: one second takes 60 / 1.0 = 60 frames at full speed and
// 60 / 0.5 = 120 at half speed, give or take two.
TEST_F(SkillAndRest, TheRestLoopLastsItsSecondsOfWorldTime) {
    for (const float speed : {1.0f, 0.5f}) {
        SCOPED_TRACE(speed);
        DownRig rig(DownOptions{.restored = true});
        rig.params->RestLoopSeconds = 1.0f;
        GlobalGameState::GetWorldPause();
        GlobalGameState::WorldPause()->SetWorldSpeed(speed);
        ASSERT_TRUE(rig.Enter(46));
        ASSERT_TRUE(rig.In<ActionState46_03>());
        const int32_t frames = LoopFrames(rig);
        EXPECT_NEAR(frames, 60.0f / speed, 2.0f);
        EXPECT_TRUE(rig.In<ActionState46_01>());
        EXPECT_TRUE(rig.StepUntilIn<KindAIdleState>());
        // The speed is held outside the rig, so it is put back before the next pass builds a new
        // one.
        GlobalGameState::WorldPause()->ResetSpeed();
    }
}

// Two conditions end the loop: its time has run out and animation 99 is current. With animation
// 100 playing, the time runs past 0.5 but the state stays; once 99 is back, it ends within two
// frames.
TEST_F(SkillAndRest, TheRestLoopEndsOnlyWhileItsAnimationIsCurrent) {
    DownRig rig(DownOptions{.restored = true});
    rig.params->RestLoopSeconds = 0.5f;
    ASSERT_TRUE(rig.Enter(46));
    ASSERT_TRUE(rig.StepUntilIn<ActionState46_02>());
    Player::Step(2);
    rig.status->Animation->CrossFade(100, 0.0f, 0.0f);  // another animation takes over
    Player::Step(60);
    EXPECT_TRUE(rig.In<ActionState46_02>());
    EXPECT_GT(rig.State<ActionState46_02>().LoopTime(), 0.5f);
    rig.status->Animation->CrossFade(99, 0.0f, 0.0f);
    Player::Step(2);
    EXPECT_TRUE(rig.In<ActionState46_01>());
}

TEST_F(SkillAndRest, TheRestStartsWithoutItsSoundAsset) {
    DownRig rig(DownOptions{.restored = true});
    // Makes the empty slot a precondition, so the test cannot pass merely because the asset was
    // loaded.
    ASSERT_FALSE(AssetManager::Instance()->GetAssetSlot54());
    ASSERT_TRUE(rig.Enter(46));
    EXPECT_TRUE(rig.In<ActionState46_03>());
    EXPECT_EQ(rig.status->Animation->CurrentStateHash(), Animator::StringToHash(AnimationStateNames::GetName(98)));
}

}  // namespace
}  // namespace kindatest
