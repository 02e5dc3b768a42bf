/*
 * Checks modules that charge stamina or the soul gauge on entry and modules that change root
 * motion, rotation or braking for the length of a state. The tests share a rig whose stamina
 * starts at 100 and a frame rate of 60, which turns a configured cost into a drain per second.
 * Charges depend on the character's tag, the buff service and a waiver flag, so these are set
 * before the entry. The gauge tests add a soul status, registered globally before the modules run.
 */
#include "src/character/FsmFixture.h"

#include "character/modules/ResourceCostModule.h"
#include "character/modules/RootRotationModule.h"
#include "character/modules/StateModule978.h"
#include "character/modules/StateModule984.h"
#include "character/status/StatusSetup2.h"
#include "character/modules/TagCostModule.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/IBuffService.h"
#include "save/PlayRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fsmtest {
namespace {

class FakeBuffs : public MonoBehaviour, public IBuffService {
public:
    int32_t percent = 0;
    bool active = false;
    int32_t ReductionPercent() const override { return percent; }
    void SetReductionPercent(int32_t value) override { percent = value; }
    void ActivateBuffSkill(int32_t, CharacterBase&) override {}
    // The saving is truncated, not the cost: 50 percent of 5 saves 2 and leaves 3 to pay. While
    // inactive, the cost passes unchanged.
    int32_t ApplyReduction(int32_t cost) const override {
        return active ? cost - static_cast<int32_t>(static_cast<float>(percent) * 0.01f * static_cast<float>(cost))
                      : cost;
    }
    void SetReductionActive(bool value) override { active = value; }
};

class StateModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstest::ResetGameState();
        Player::SetFrameRate(60);
        // This switch is global and stops the drain, so a test must not inherit it switched on.
        GlobalGameState::SetIsGameplaySuspended(false);
    }
    float Stamina() const { return rig.stamina->CurrentValue(); }

    Rig rig{"Hero"};
};

TEST_F(StateModulesTest, AnEntryChargesTheTruncatedCostAndTheRateFollowsTheConfiguredCost) {
    // The entry charges whole units, 2 of 2.9, while the rate keeps the fraction: 2.9 x 60 = 174
    // per second.
    ResourceCostModule module(rig.parameters, rig.timer, 2.9f, true);
    // The timer has to be running, or the check that the entry stops it would prove nothing.
    rig.timer->StartWithMode(false, 1.0f);
    module.OnEnter();
    EXPECT_FLOAT_EQ(Stamina(), 98.0f) << "2.9 charges 2 units";
    EXPECT_FALSE(rig.timer->IsRegenerating()) << "every entry stops the state timer";
    EXPECT_NEAR(module.RatePerSecond(), 174.0, 1e-4);

    // A second of draining takes 174 units, more than the usual 100, so the maximum is raised
    // first and the value then set to it.
    rig.stamina->SetMaximum(1000.0f);
    rig.stamina->SetValue(1000.0f);
    auto driver = rig.root->AddComponent<ModuleDriver>();
    driver->module = &module;
    Player::Step(60);
    EXPECT_NEAR(Stamina(), 1000.0f - 174.0f, 0.01f) << "174 units over one second of frames";

    GlobalGameState::SetIsGameplaySuspended(true);
    Player::Step(30);
    EXPECT_NEAR(Stamina(), 826.0f, 0.01f) << "nothing while gameplay is suspended";
    GlobalGameState::SetIsGameplaySuspended(false);
    // 30 frames are half a second and cost 87; catching up on the suspended half second would have
    // cost 174.
    Player::Step(30);
    EXPECT_NEAR(Stamina(), 826.0f - 87.0f, 0.01f) << "resumes without catching up";
    driver->module = nullptr;
}

TEST_F(StateModulesTest, OnlyThePlayerSidePaysReducedCostsAndTheConfiguredCostSurvivesAFailedEntry) {
    ResourceCostModule module(rig.parameters, rig.timer, 10.0f, false);
    auto buffs = rig.root->AddComponent<FakeBuffs>();
    buffs->percent = 50;
    buffs->active = true;
    GlobalGameState::SetBuffs(Ref<IBuffService>(buffs));
    module.OnEnter();
    EXPECT_FLOAT_EQ(Stamina(), 90.0f) << "not player-side: no reduction";

    rig.root->set_tag(CharacterBase::kPlayerSideTag);
    // With the tag set the entry needs the buff service, so an empty registry makes it throw. The
    // stamina is not touched by that entry: it goes from 90 to 85 over both.
    GlobalGameState::SetBuffs({});
    EXPECT_THROW(module.OnEnter(), NullReferenceException) << "no buff registry";
    EXPECT_FLOAT_EQ(module.Cost(), 10.0f);
    GlobalGameState::SetBuffs(Ref<IBuffService>(buffs));
    // 50 percent off 10 leaves 5. Had the reduced cost been stored, a further reduction would
    // charge 3 instead.
    module.OnEnter();
    EXPECT_FLOAT_EQ(Stamina(), 85.0f) << "reduced once, from the configured cost";
    EXPECT_NEAR(module.RatePerSecond(), 600.0, 1e-4) << "the rate ignores the reductions";
}

TEST_F(StateModulesTest, TheWaiverSkipsOneChargeAndTheNextEntryPaysTheConfiguredCost) {
    ResourceCostModule module(rig.character, rig.parameters, rig.timer, 7.0f, false);
    // The waiver is used up by one entry: it saves the charge and clears the flag, but the timer
    // is stopped all the same.
    rig.character->SetFlag11(true);
    rig.timer->StartWithMode(false, 1.0f);
    module.OnEnter();
    EXPECT_FLOAT_EQ(Stamina(), 100.0f);
    EXPECT_FALSE(rig.character->Flag11());
    EXPECT_FALSE(rig.timer->IsRegenerating());
    EXPECT_DOUBLE_EQ(module.RatePerSecond(), 0.0) << "a waived entry keeps the rate it had";
    module.OnEnter();
    EXPECT_FLOAT_EQ(Stamina(), 93.0f);

    // This constructor takes no character, so the module has nowhere to read the flag from and
    // also leaves it set.
    ResourceCostModule noWaiver(rig.parameters, rig.timer, 7.0f, false);
    rig.character->SetFlag11(true);
    noWaiver.OnEnter();
    EXPECT_FLOAT_EQ(Stamina(), 86.0f) << "built without an owner, the flag waives nothing";
    EXPECT_TRUE(rig.character->Flag11());
}

class GaugeTest : public StateModulesTest {
protected:
    void SetUp() override {
        // The base set-up resets the game state, so the soul percentage can only be set after it.
        StateModulesTest::SetUp();
        GameState::SoulPercent = 80;
        soul = GameObject::Create("Soul")->AddComponent<StatusSetup2>();
        // The soul as its registration leaves it, without the growth tables its full set-up reads.
        GlobalGameState::SetStatusSetup(soul);
        soul->Gauge = std::make_shared<SoulGaugeStat>(0, 100, GameState::SoulPercent);
    }
    int32_t Gauge() const { return soul->Gauge->CurrentValue(); }

    Ref<StatusSetup2> soul;
};

TEST_F(GaugeTest, TheStateCostsThePlayerExactlyItsCharge) {
    TagCostModule module(rig.root, 50);
    rig.root->set_tag(CharacterBase::kPlayerSideTag);
    // Compared with its starting value because the play records are shared and need not start at
    // zero.
    const int32_t before = CurrentPlayRecords().Record()->IntValue15;
    module.OnEnter();
    EXPECT_EQ(Gauge(), 30);
    EXPECT_EQ(CurrentPlayRecords().Record()->IntValue15, before + 1);
    // A gain during the state: 80 - 50 = 30, then 45; the exit puts 30 back.
    soul->Gauge->Add(15);
    EXPECT_EQ(Gauge(), 45);
    module.OnExit();
    EXPECT_EQ(Gauge(), 30) << "what the state gained is given back";
}

TEST_F(GaugeTest, OtherCharactersPayNothingAndATagGainedMidStateRestoresNothing) {
    TagCostModule module(rig.root, 50);
    module.OnEnter();
    EXPECT_EQ(Gauge(), 80);
    // At the exit the tag alone would allow a restore, so the module also has to remember that its
    // entry charged nothing.
    rig.root->set_tag(CharacterBase::kPlayerSideTag);
    soul->Gauge->Add(-20);
    module.OnExit();
    EXPECT_EQ(Gauge(), 60) << "the entry charged nothing, so no stale value is written back";

    // Tagged now, so the entry charges: 60 - 50 = 10. With the tag removed before the exit, the 50
    // reached later stays and is not set back to 10.
    module.OnEnter();
    EXPECT_EQ(Gauge(), 10);
    rig.root->set_tag("Untagged");
    soul->Gauge->Add(40);
    module.OnExit();
    EXPECT_EQ(Gauge(), 50) << "the tag is tested at exit too";
}

TEST_F(StateModulesTest, RootMotionAndRotationAreOnOnlyWhileTheStateRuns) {
    StateModule984 rootMotion(rig.motor);
    rootMotion.OnEnter();
    EXPECT_TRUE(rig.motor->UseRootMotion());
    rootMotion.OnExit();
    EXPECT_FALSE(rig.motor->UseRootMotion());

    RootRotationModule rotation(rig.character);
    // Locked beforehand, so that the entry has to replace the constraints and also clear the
    // lock's own flag.
    rig.motor->LockHorizontalPosition();
    rotation.OnEnter();
    const auto body = rig.root->GetComponent<Rigidbody>();
    EXPECT_EQ(body->constraints(), RootMotionBridge::YawFreeConstraints);
    EXPECT_FALSE(rig.motor->IsHorizontalLocked()) << "a later lock applies again";
    EXPECT_TRUE(rig.motor->AllowRotation);
    EXPECT_TRUE(rig.motor->UseRootMotionRotation());
    rotation.OnExit();
    EXPECT_FALSE(rig.motor->AllowRotation);
    EXPECT_FALSE(rig.motor->UseRootMotionRotation());
    EXPECT_EQ(body->constraints(), RootMotionBridge::YawFreeConstraints) << "left as they are";
    rig.motor->LockHorizontalPosition();
    EXPECT_EQ(body->constraints(), RootMotionBridge::LockedConstraints);

    // The motor is looked up at entry and not kept from construction, so removing it now makes an
    // existing module throw.
    rig.character->Components->Motor = {};
    EXPECT_THROW(rotation.OnEnter(), NullReferenceException);
}

TEST_F(StateModulesTest, TheStopValuesReplaceTheBrakingForTheStayEvenWhenEnteredInTheAir) {
    rig.motor->SetDeceleration(20.0f);
    rig.motor->SetGroundFriction(8.0f);
    // In the air the deceleration reads as 20 x 0.2 = 4. The module must save the setting of 20,
    // or the exit would write 4 back as the setting.
    rig.motor->SetAirControl(0.2f);
    rig.motor->SetMoveInput(Vector3(1, 0, 0));
    StateModule978 module(rig.motor, {3.0f, 1.5f});
    ASSERT_FALSE(rig.motor->IsGrounded()) << "the rig floats";
    module.OnEnter();
    EXPECT_FLOAT_EQ(rig.motor->DecelerationSetting(), 3.0f);
    EXPECT_FLOAT_EQ(rig.motor->GroundFriction(), 1.5f);
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(0, 0, 0));
    module.OnExit();
    EXPECT_FLOAT_EQ(rig.motor->DecelerationSetting(), 20.0f) << "not the airborne reading (4)";
    EXPECT_FLOAT_EQ(rig.motor->GroundFriction(), 8.0f);
}

}  // namespace
}  // namespace fsmtest
