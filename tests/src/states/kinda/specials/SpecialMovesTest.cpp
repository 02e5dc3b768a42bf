/*
 * Runs the kind-A special moves of events 26 to 28 at 60 frames a second and checks layers,
 * velocities, effects, hits and timers. A shared fixture sets up the timers, an effect pool with
 * short effects and a battle whose player unit the tests move about, and Make builds the
 * character. Tests enter a move, raise signals or hand in cues through the event relay, and read
 * the body or the state at once or after counted frames. Two derived fixtures prepare the grab and
 * the charged shots. Expected frame counts follow from clip and effect lengths, so the two have to
 * be changed together.
 */
#include "src/states/kinda/KindAFixture.h"

#include "character/visuals/CharacterVisuals.h"
#include "gameplay/GameLayers.h"
#include "character/hits/HitBox.h"
#include "foundation/hits/IHitListener.h"
#include "flow/battle/BattleContext.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/time/TimerManager.h"
#include "states/kinda/specials/ActionState26_01.h"
#include "states/kinda/specials/ActionState26_04.h"
#include "states/kinda/specials/ActionState26_05.h"
#include "states/kinda/specials/ActionState26_07.h"
#include "states/kinda/specials/ActionState26_08.h"
#include "states/kinda/specials/ActionState27_01.h"
#include "states/kinda/specials/ChargedShotState.h"

#include "support/GameStateFixture.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace kindatest {
namespace {

// Anim159 and Anim160 raise signal A at 0.2 and 0.6 of their one second; Anim061 at 0.1.
Ref<RuntimeAnimatorController> MoveController() {
    // The static shared pointer keeps the controller alive for the whole process while the rigs
    // hold plain Refs to it. The default state loops, so a resting character does not show a
    // finished clip, whereas the move clips run for one second, or 60 frames.
    static std::shared_ptr<RuntimeAnimatorController> controller = AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "SpecialMoves",
        "layers": [{"name": "Base Layer", "defaultState": "Anim002", "states": [
            {"name": "Anim002", "clip": {"length": 2.0, "loop": true}},
            {"name": "Anim159", "clip": {"length": 1.0, "events": [
                {"time": 0.2, "function": "RaiseSignalA"}, {"time": 0.6, "function": "RaiseSignalA"}]}},
            {"name": "Anim160", "clip": {"length": 1.0, "events": [
                {"time": 0.2, "function": "RaiseSignalA"}, {"time": 0.6, "function": "RaiseSignalA"}]}},
            {"name": "Anim061", "clip": {"length": 1.0, "events": [{"time": 0.1, "function": "RaiseSignalA"}]}}
        ]}]})"));
    return Ref<RuntimeAnimatorController>(controller.get());
}

// A one-shot effect of the given length with a parent constraint of one source.
std::shared_ptr<GameObject> EffectPrefab(const std::string& name, float seconds) {
    auto prefab = GameObject::CreateAsset(name);
    auto system = prefab->AddComponent<ParticleSystem>();
    system->main().set_duration(seconds);
    system->main().set_loop(false);
    // A short particle lifetime keeps the effect's playing time close to its duration, since
    // particles still alive would prolong it. The grab tests count hits by that time.
    system->main().set_startLifetime(MinMaxCurve(0.1f));
    // The empty source reserves index 0, the one the trail test reads back after the move has
    // attached the effect.
    prefab->AddComponent<ParentConstraint>()->AddSource(ConstraintSource());
    // The caller has to keep the returned pointer, because the prefab table stores just a Ref.
    return prefab;
}

// Counts the hits its target receives, whatever attack they carry. It is registered by address, so
// the tests can reset or read the number directly.
struct HitCounter : IHitListener {
    int hits = 0;
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override { ++hits; }
};

// A character of the kind with the special-move animations, a body on layer 3, attach transforms,
// a strength stat and a charge bone; a battle whose player unit stands at the given position; timers
// and an effect pool with every effect the moves spawn (the hold effect plays for 0.5 s).
class SpecialMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // The reset comes before the timers, the pool and the battle are set, so that it clears
        // what an earlier test left and not the new setup.
        gstest::ResetGameState();
        // The frame counts in the tests rest on this rate: 0.1 s is 6 frames, 0.3 s is 18 and two
        // seconds are 120.
        Player::SetFrameRate(60);
        GlobalGameState::SetTimers(std::make_shared<TimerManager>());
        auto table = Object::New<EffectPrefabTable>();
        for (const auto& [name, seconds] : std::vector<std::pair<std::string, float>>{
                 {ActionState26_08::TrailEffectName, 1.0f},
                 {ActionState27_01::LeapEffectName, 1.0f},
                 {ActionState26_07::HoldEffectName, 0.5f},
                 {ChargedShotBase::ChargeEffectName, 3.0f},
                 {ChargedShotBase::ShotEffectName, 3.0f}}) {
            // The fixture owns the prefabs here, because the table on the next line refers to them
            // without owning them.
            prefabs.push_back(EffectPrefab(name, seconds));
            table->Effects[name] = Ref<GameObject>(prefabs.back().get());
        }
        EffectPool::Instance()->LoadFrom(*table);
        auto unitObject = GameObject::Create("PlayerUnit");
        unit = unitObject->AddComponent<TestKindA>();
        // A disabled component gets no frame updates, so the unit stays where a test puts it and
        // serves as a target position.
        unit->set_enabled(false);
        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        battle->SetPlayerCharacter(unit);
        GlobalGameState::SetBattle(battle);
    }
    // The battle and the timers are reached through global state, so they are cleared here and the
    // next test does not see this one's objects.
    void TearDown() override {
        GlobalGameState::SetBattle({});
        GlobalGameState::SetTimers(nullptr);
    }

    KindARig& Make(int32_t kind) {
        // The new rig is built before the assignment destroys the old one, so both exist for a
        // moment when a test calls Make in a loop. References to states or objects of the old rig
        // must not be used afterwards.
        rig = std::make_unique<KindARig>(kind, 1, true, [](KindARig& r) {
            RegisterStatus(KindARig::DefaultId);
            r.animator->set_runtimeAnimatorController(MoveController());
            // A layer other than the special-move layer, so the tests can tell whether a move
            // changed it and whether the exit put this one back.
            r.body->set_layer(3);
            r.parameters->Strength = std::make_shared<LifeStat>(0, 100, 40);
            auto visuals = r.root->AddComponent<CharacterVisuals>();
            // The hand gets a parent of its own because the trail effect is attached to the parent
            // of the attach transform. With the hand directly under the root, the test could not
            // tell the arm from the character.
            auto arm = GameObject::Create("Arm");
            arm->transform()->SetParent(r.root->transform().get(), false);
            auto hand = GameObject::Create("Hand");
            hand->transform()->SetParent(arm->transform().get(), false);
            visuals->CurrentGroups.push_back({true, 1, 0, {hand}});
            r.parameters->Visuals = visuals;
            auto bone = GameObject::Create(ChargedShotBase::ChargeBoneName);
            bone->transform()->SetParent(r.root->transform().get(), false);
            bone->transform()->set_localPosition(Vector3(0.0f, 1.0f, 0.5f));
        });
        rig->Machine().Update();
        // EXPECT and not ASSERT, because a fatal assertion needs a void function and this one
        // returns the rig.
        EXPECT_EQ(rig->Current(), "KindAIdleState");
        // The bridge locks x and z on waking; the moves run on a free body.
        rig->motor->UnlockHorizontalPosition();
        rig->motor->SetAnimator(rig->animator);
        return *rig;
    }
    // The player unit stands at the character's position plus offset.
    void PlaceUnit(const Vector3& offset) {
        // Relative to where the character is now, so it must be called after Make, and again if
        // the character has moved and the offset matters.
        unit->transform()->set_position(rig->root->transform()->position() + offset);
    }
    Vector3 Velocity() const { return rig->root->GetComponent<Rigidbody>()->velocity(); }
    void SetVelocity(const Vector3& v) const { rig->root->GetComponent<Rigidbody>()->set_velocity(v); }
    // Back in the hub, whose own animation replaces the finished move's (as the hub's animation would).
    void BackToIdle() const {
        rig->Machine().SendEvent(0);
        rig->Machine().Update();
        ASSERT_EQ(rig->Current(), "KindAIdleState");
        // Replaces the finished move animation at once, with no blend. Otherwise the next move
        // could start while the animator still shows a finished clip.
        rig->parameters->Animation->CrossFade(2, 0.0f);
        Player::Step();
    }
    // Steps first and then compares, so the smallest result is 1. A state that is not reached
    // gives -1, which tests use to show that a move does not end; it also fails each check for
    // more than 55 frames.
    int FramesUntil(const std::string& state, int limit = 240) const {
        for (int frame = 1; frame <= limit; ++frame) {
            Player::Step();
            if (rig->Current() == state) return frame;
        }
        return -1;
    }
    template <class T>
    T& State() const {
        // Looks through all states of the machine, not just the current one, so a test can still
        // read a state after it was left. A kind without the state ends in the exception.
        for (const auto& state : rig->Machine().States())
            if (auto* found = dynamic_cast<T*>(state.get())) return *found;
        throw std::logic_error("no such state");
    }
    size_t PlayingEffects(const std::string& name) const {
        size_t count = 0;
        // A name the pool has no entries for yields a null pointer and counts as zero playing
        // effects.
        if (const auto* entries = EffectPool::Instance()->Find(name))
            for (const auto& entry : *entries) count += entry.Instance && entry.Instance->IsPlaying() ? 1 : 0;
        return count;
    }
    std::vector<Ref<PooledEffect>> Effects(const std::string& name) const {
        std::vector<Ref<PooledEffect>> found;
        if (const auto* entries = EffectPool::Instance()->Find(name))
            for (const auto& entry : *entries)
                if (entry.Instance && entry.Instance->IsPlaying()) found.push_back(entry.Instance);
        return found;
    }

    // Declared before the rig and therefore destroyed after it, so the prefabs are still there
    // while the character is taken down.
    std::vector<std::shared_ptr<GameObject>> prefabs;
    Ref<TestKindA> unit;
    Ref<BattleContext> battle;
    std::unique_ptr<KindARig> rig;
};

// Reference9 names the animation the cue belongs to; the grab ignores cues of another one. For the
// grab, Int5 chooses between the box (0) and the hold (1), Value4 is the time at which the box
// closes, and Duration is the interval between hold hits.
std::shared_ptr<HitDefinition> Cue(const std::string& state, int32_t useMode, float endTime, float activeDuration) {
    auto cue = std::make_shared<HitDefinition>();
    cue->Reference9 = state;
    cue->Int5 = useMode;
    cue->Value4 = endTime;
    cue->Duration = activeDuration;
    cue->Int7 = 7;
    cue->VectorB = Vector3(1.0f, 1.0f, 1.0f);
    return cue;
}

// --- the common frame --------------------------------------------------------------------------------

TEST_F(SpecialMovesTest, TheBodyComesBackToItsLayerAfterTheEndAHitReactionAndEventSixtySeven) {
    Make(9);
    const int special = GameLayers::SpecialMove();
    // Event 47 has to be last: after it the loop does not return to idle, so a further round could
    // not start from there.
    for (const int32_t leave : {0, 67, 47}) {
        ASSERT_TRUE(rig->Step(26)) << leave;
        ASSERT_EQ(rig->Current(), "ActionState26_02");
        EXPECT_EQ(rig->body->layer(), special);
        EXPECT_EQ(rig->character->HighlightMode(), 3);
        if (leave == 0) {
            // Event 0 is not sent in this round. The clip lasts 60 frames, and the limit of 55
            // leaves room for the frames lost at the entry while still ruling out an early end.
            EXPECT_GT(FramesUntil("KindAIdleState"), 55) << "ends when its animation has run out";
        } else {
            ASSERT_TRUE(rig->Step(leave));
            EXPECT_NE(rig->Current(), "ActionState26_02");
        }
        EXPECT_EQ(rig->body->layer(), 3) << leave;
        EXPECT_EQ(rig->character->HighlightMode(), 1) << leave;
        if (leave != 47) BackToIdle();
    }
}

TEST_F(SpecialMovesTest, AnAnimationFinishedUnderAnotherNameDoesNotEndTheMove) {
    Make(9);
    ASSERT_TRUE(rig->Step(26));
    Player::Step();
    // The other clip also lasts one second, so it is finished well within the 120 frames. The
    // result of -1 shows that a finished clip of another name is not taken for the move's own.
    rig->parameters->Animation->CrossFade(61, 0.0f);
    EXPECT_EQ(FramesUntil("KindAIdleState", 120), -1);
    EXPECT_EQ(rig->Current(), "ActionState26_02");
}

TEST_F(SpecialMovesTest, AllCommandMembersPassEveryCommandOnAndSixtySevenOnlyMembersOnlySixtySeven) {
    struct Case {
        int32_t kind;
        int32_t command;
        const char* after;
    };
    // Where the last column names the move's own state, the command must change nothing. Kind 9
    // stays in ActionState26_02 on command 0 but goes to the stagger state on 67, while kind 19
    // returns to idle on 0.
    for (const Case& c : {Case{19, 0, "KindAIdleState"}, Case{19, 67, "KindAStaggerState"},
                          Case{19, 5, "ActionState26_03"}, Case{9, 0, "ActionState26_02"},
                          Case{9, 67, "KindAStaggerState"}, Case{13, 0, "ActionState26_10"},
                          Case{20, 0, "ActionState26_09"}, Case{10, 0, "ActionState26_01"}}) {
        Make(c.kind);
        ASSERT_TRUE(rig->Step(26));
        rig->character->ReceiveCommand(c.command);
        // Updates the machine without stepping a frame, so the clip cannot finish and a change of
        // state can only come from the command.
        rig->Machine().Update();
        EXPECT_EQ(rig->Current(), c.after) << c.kind << " " << c.command;
    }
}

TEST_F(SpecialMovesTest, TheDashDrivesTheBodyAlongWorldXAndClearsItsVerticalSpeed) {
    struct Case {
        float yaw;
        float x;
    };
    // The body starts with x = 1 and the dash adds 12 times the x part of the facing: 1 + 12 = 13
    // at yaw 90, 1 - 12 = -11 at 270, and 1 + 0 = 1 at yaw 0, where the character looks along z.
    for (const Case& c : {Case{90.0f, 13.0f}, Case{270.0f, -11.0f}, Case{0.0f, 1.0f}}) {
        Make(9);
        rig->params->DashSpeed = 12.0f;
        ASSERT_TRUE(rig->Step(26));
        // Turned after the entry, so the yaw under test is the one in force when the signal comes.
        rig->root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rig->motor->SetMoveInput(Vector3(1.0f, 0.0f, 1.0f));
        SetVelocity(Vector3(1.0f, 5.0f, 2.0f));
        // Raised directly and read back without a frame in between, so gravity and drag cannot
        // alter the velocity. The 5 on y is cleared and the 2 on z is left alone.
        rig->parameters->EventRelay->RaiseSignalA();
        EXPECT_NEAR(Velocity().x, c.x, 1e-3f) << c.yaw;
        EXPECT_NEAR(Velocity().y, 0.0f, 1e-3f) << c.yaw;
        EXPECT_NEAR(Velocity().z, 2.0f, 1e-3f) << c.yaw;
        EXPECT_EQ(rig->motor->MoveInput(), Vector3::zero());
    }
}

TEST_F(SpecialMovesTest, TheKindSixteenDashAddsItsEffectFromTheSecondTickOfEachRun) {
    Make(16);
    const auto hand = rig->parameters->Visuals->GetAttachTransforms().front();
    // The second run shows that the tick count starts again on each entry; a count carried over
    // would add an effect on the first signal.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(rig->Step(26));
        rig->parameters->EventRelay->RaiseSignalA();
        EXPECT_EQ(PlayingEffects(ActionState26_08::TrailEffectName), 0u) << "the first tick only dashes";
        rig->parameters->EventRelay->RaiseSignalA();
        rig->parameters->EventRelay->RaiseSignalA();
        const auto trails = Effects(ActionState26_08::TrailEffectName);
        ASSERT_EQ(trails.size(), 2u) << run;
        for (const auto& trail : trails)
            EXPECT_EQ(trail->GetComponent<ParentConstraint>()->GetSource(0).sourceTransform(), hand->parent());
        // Returns the trails to the pool, so the next run again starts from zero playing effects.
        EffectPool::Instance()->DeactivateAll();
        ASSERT_TRUE(rig->Step(0));
    }
}

TEST_F(SpecialMovesTest, TheRootMotionMemberForcesRootMotionOnEveryFrameAndKeepsTheLayer) {
    Make(20);
    ASSERT_TRUE(rig->Step(26));
    EXPECT_EQ(rig->body->layer(), 3);
    // Switched off behind the move's back: it is on again one frame later, so the move sets it
    // every frame and not just on entry.
    rig->animator->set_applyRootMotion(false);
    Player::Step();
    EXPECT_TRUE(rig->animator->applyRootMotion());
    EXPECT_TRUE(rig->motor->UseRootMotion());
}

TEST_F(SpecialMovesTest, TheKindTenMoveKeepsItsLatestEffectAndReturnsItOnExit) {
    Make(10);
    ASSERT_TRUE(rig->Step(26));
    EXPECT_EQ(rig->body->layer(), 3);
    auto cue = std::make_shared<EventRecordB>();
    // Any effect in the pool would do here; the state takes the name from the cue.
    cue->Reference4 = ActionState27_01::LeapEffectName;
    cue->VectorA = Vector3(1.0f, 0.0f, 0.0f);
    cue->VectorC = Vector3::one();
    rig->parameters->EventRelay->NotifyEffectCue(cue);
    const Ref<PooledEffect> held = State<ActionState26_01>().HeldEffect();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsPlaying());
    // The offset of 1 to the owner's right becomes z = -1 in the world, because the right of a
    // character facing +x is -z.
    EXPECT_NEAR(held->transform()->position().z, -1.0f, 1e-4f) << "the offset in the owner's space (facing +x)";
    ASSERT_TRUE(rig->Step(0));
    EXPECT_FALSE(held->IsPlaying());
    // The state must also drop its reference, since the pool may hand the same instance to someone
    // else later.
    EXPECT_FALSE(State<ActionState26_01>().HeldEffect());
}

// --- the leaps -----------------------------------------------------------------------------------------

TEST_F(SpecialMovesTest, KindElevenWaitsAtTheEndUntilACommandSaysStop) {
    Make(11);
    ASSERT_TRUE(rig->Step(26));
    // 120 frames are twice the length of the clip, so the move has long finished and is waiting.
    EXPECT_EQ(FramesUntil("KindAIdleState", 120), -1) << "no command: the finished move stays";
    EXPECT_EQ(rig->Current(), "ActionState26_04");
    rig->character->ReceiveCommand(0);
    EXPECT_EQ(FramesUntil("KindAIdleState", 2), 1) << "a late command takes effect on the next frame";
}

TEST_F(SpecialMovesTest, KindElevenStopsOnItsFirstTickAndLeapsOnEveryLaterOne) {
    Make(11);
    PlaceUnit(Vector3(4.0f, 6.0f, -1.0f));
    ASSERT_TRUE(rig->Step(26));
    EXPECT_TRUE(rig->motor->UseRootMotion());
    rig->motor->SetMoveInput(Vector3(1.0f, 0.0f, 0.0f));
    SetVelocity(Vector3(0.5f, 2.0f, 0.0f));
    // The first signal switches off root motion and clears the move input but leaves the velocity
    // as it was. Root motion left on would compete with the velocity set by the leap.
    rig->parameters->EventRelay->RaiseSignalA();
    EXPECT_FALSE(rig->motor->UseRootMotion());
    EXPECT_EQ(rig->motor->MoveInput(), Vector3::zero());
    EXPECT_EQ(Velocity(), Vector3(0.5f, 2.0f, 0.0f)) << "no leap yet";
    rig->parameters->EventRelay->RaiseSignalA();
    // On the plane the offset is added to the speed: x is 0.5 + 4 and z is 0 - 1. The vertical
    // speed ends at 30, with the unit's height of 6 left out.
    EXPECT_EQ(Velocity(), Vector3(4.5f, 30.0f, -1.0f)) << "the height difference is not used";
}

TEST_F(SpecialMovesTest, KindElevenTakesTheLastOfZeroAndTwentySixAndReentersTheFollowUpOnlyAfterItsRestart) {
    Make(11);
    ASSERT_TRUE(rig->Step(26));
    rig->character->ReceiveCommand(0);
    rig->character->ReceiveCommand(26);
    // The later command replaces the earlier one, so the move goes on to its follow-up and not to
    // idle. The change still waits for the clip to end.
    EXPECT_EQ(State<ActionState26_04>().PendingEvent(), 26);
    EXPECT_GT(FramesUntil("ActionState26_05"), 55);
    EXPECT_FALSE(State<ActionState26_05>().ReentryGuard()) << "entered from entry 159";

    // Run out the follow-up with 26 pending: it enters itself again.
    rig->character->ReceiveCommand(26);
    int frames = 0;
    // The state's name is the same before and after it enters itself, so the name cannot show the
    // restart. The pending event is cleared by the new entry and serves as the sign; the limit of
    // 240 keeps a failure from looping for ever.
    while (State<ActionState26_05>().PendingEvent() == 26 && frames < 240) {
        Player::Step();
        ++frames;
    }
    ASSERT_EQ(rig->Current(), "ActionState26_05");
    EXPECT_TRUE(State<ActionState26_05>().ReentryGuard()) << "the animator still shows the finished run";
    rig->character->ReceiveCommand(0);
    // The guard makes the move wait until its clip has really started over. Without it, the
    // finished clip still shown would end the new run at once.
    EXPECT_GT(FramesUntil("KindAIdleState"), 55) << "the finished state of the last run does not end the new one";
}

TEST_F(SpecialMovesTest, TheKindTenLeapTurnsToThePlayerUnitAndScalesTheOffset) {
    Make(10);
    rig->root->transform()->set_rotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    PlaceUnit(Vector3(2.0f, 0.0f, 0.0f));
    ASSERT_TRUE(rig->Step(27));
    SetVelocity(Vector3::zero());
    rig->parameters->EventRelay->RaiseSignalA();
    // The leap speed is 7.5 times the offset: 2 units away gives 15, and the unit 1 above in the
    // second half gives 7.5 upwards. The speed is zeroed first so that nothing else adds to it.
    EXPECT_NEAR(Velocity().x, 15.0f, 1e-3f);
    EXPECT_NEAR(Velocity().magnitude(), 15.0f, 1e-3f) << "2 units away: 15 units per second";
    EXPECT_NEAR(rig->root->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(rig->motor->UseRootMotion());
    rig->parameters->EventRelay->RaiseSignalA();
    EXPECT_EQ(PlayingEffects(ActionState27_01::LeapEffectName), 1u) << "later ticks add the effect";
    ASSERT_TRUE(rig->Step(0));

    // Level in x: no turn, the leap includes the height.
    rig->root->transform()->set_rotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    PlaceUnit(Vector3(0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(rig->Step(27));
    SetVelocity(Vector3::zero());
    rig->parameters->EventRelay->RaiseSignalA();
    // With no difference in x there is no side to turn to, so the character keeps looking along -X
    // although it leaps.
    EXPECT_NEAR(rig->root->transform()->eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_NEAR(Velocity().y, 7.5f, 1e-3f);
}

// --- the grab and hold ---------------------------------------------------------------------------------

class GrabTest : public SpecialMovesTest {
protected:
    void SetUp() override {
        // The base setup has to run first: Make needs the pool, the timers and the battle it
        // creates.
        SpecialMovesTest::SetUp();
        Make(12);
        // Equal to 18 frames, which lets the tests check both the frozen animator and its release
        // within a short run.
        rig->params->GrabHoldSeconds = 0.3f;
        PlaceUnit(Vector3(2.0f, 0.0f, 0.0f));
        for (int i = 0; i < 2; ++i) {
            targets.push_back(GameObject::Create("Target")->AddComponent<HitTargetLog>());
            // Each target has the counter of the same index, so the hits can be told apart by
            // character.
            targets.back()->AddListener(&counters[i]);
        }
    }
    void Relay(const std::shared_ptr<HitDefinition>& cue) const { rig->parameters->EventRelay->NotifyHitCue(cue); }
    void Tick() const { rig->parameters->EventRelay->RaiseSignalA(); }
    ActionState26_07& Grab() const { return State<ActionState26_07>(); }
    // Enters, leaps, gets both definitions (the hold hits every interval seconds) and grabs the
    // first target.
    void GrabFirst(float interval = 0.1f) {
        ASSERT_TRUE(rig->Step(26));
        Tick();
        // The hold definition is handed in before the box opens. A touch is then turned into a
        // grab on the next frame; without the definition it would have to wait.
        Relay(Cue("Anim159", 1, 0.9f, interval));
        Relay(Cue("Anim159", 0, 0.9f, 0.0f));
        // The touch is entered in the box's list by hand, so the test needs no colliders and
        // decides who is touched and in which order. The step after it lets the state read the
        // list.
        Grab().GrabBox()->TouchedLogs->push_back(targets[0]);
        Player::Step();
        // On failure this returns from the helper only, and the calling test continues with its
        // own checks.
        ASSERT_TRUE(Grab().GrabDone());
    }

    std::vector<Ref<HitTargetLog>> targets;
    HitCounter counters[2];
};

TEST_F(GrabTest, WithoutAnAttackEventThereIsNoBoxNoGrabAndTheMoveEndsWithItsAnimation) {
    ASSERT_TRUE(rig->Step(26));
    EXPECT_NEAR(rig->root->transform()->eulerAngles().y, 90.0f, 1e-3f);
    SetVelocity(Vector3::zero());
    Tick();
    // The offset (2, 0, 0) times 3 gives x = 6. The lift of 10 does not come from the offset,
    // whose height is 0.
    EXPECT_EQ(Velocity(), Vector3(6.0f, 10.0f, 0.0f)) << "three times the offset, lift 10";
    EXPECT_TRUE(Grab().Jumped());
    // The second signal would start the hold, but without a grabbed target it must leave the
    // animator running, or the move could not finish its clip.
    Tick();
    EXPECT_TRUE(rig->animator->enabled()) << "no grab, no hold";
    EXPECT_FALSE(Grab().GrabBox());
    EXPECT_GT(FramesUntil("KindAIdleState"), 55);
    EXPECT_EQ(rig->body->layer(), 3);
}

TEST_F(GrabTest, ABoxThatTouchesNobodyClosesAtItsEndTime) {
    ASSERT_TRUE(rig->Step(26));
    Relay(Cue("Anim160", 0, 0.5f, 0.0f));
    EXPECT_FALSE(Grab().GrabBox()) << "events of other animations are ignored";
    // The end time of 0.5 falls at frame 30 of the one-second clip, so the box is still open after
    // 20 frames and gone after 40.
    Relay(Cue("Anim159", 0, 0.5f, 0.0f));
    const Ref<HitBox> box = Grab().GrabBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->transform()->parent(), rig->root->transform());
    EXPECT_EQ(box->gameObject()->layer(), GameLayers::Hitbox());
    Player::Step(20);
    EXPECT_TRUE(box) << "open before its end time";
    Player::Step(20);
    EXPECT_FALSE(box);
    EXPECT_FALSE(Grab().GrabDone());
}

TEST_F(GrabTest, OfTwoCharactersTouchedOnlyTheFirstIsGrabbed) {
    ASSERT_TRUE(rig->Step(26));
    Relay(Cue("Anim159", 1, 0.9f, 0.1f));
    Relay(Cue("Anim159", 0, 0.9f, 0.0f));
    const Ref<HitBox> box = Grab().GrabBox();
    // Both touches arrive in the same frame, so the order in the list decides: the first entry is
    // grabbed and hit, the second gets no hit, and the box closes.
    box->TouchedLogs->push_back(targets[0]);
    box->TouchedLogs->push_back(targets[1]);
    Player::Step();
    EXPECT_EQ(Grab().GrabbedTarget(), targets[0]);
    EXPECT_EQ(counters[0].hits, 1) << "the grab lands as a hit";
    EXPECT_EQ(counters[1].hits, 0);
    EXPECT_FALSE(box);
}

TEST_F(GrabTest, ATouchBeforeTheHoldDefinitionWaitsForIt) {
    ASSERT_TRUE(rig->Step(26));
    Relay(Cue("Anim159", 0, 0.9f, 0.0f));
    Grab().GrabBox()->TouchedLogs->push_back(targets[0]);
    // The touch stays in the box's list during these frames, so nothing has to be touched again
    // once the hold definition arrives.
    Player::Step(3);
    EXPECT_FALSE(Grab().GrabDone());
    EXPECT_EQ(rig->Current(), "ActionState26_07");
    Relay(Cue("Anim159", 1, 0.9f, 0.1f));
    Player::Step();
    EXPECT_EQ(Grab().GrabbedTarget(), targets[0]);
}

TEST_F(GrabTest, TheHoldFreezesTheAnimatorAndHitsOncePerIntervalWhileItsEffectPlays) {
    GrabFirst();
    // This is the second signal of the run. It starts the hold, which freezes the animator, lands
    // a hit at once in addition to the one from the grab, and starts the effect.
    Tick();
    EXPECT_FALSE(rig->animator->enabled());
    EXPECT_EQ(counters[0].hits, 2) << "the first hold hit";
    EXPECT_EQ(PlayingEffects(ActionState26_07::HoldEffectName), 1u);
    Player::Step(6);
    EXPECT_EQ(counters[0].hits, 3) << "one per 0.1 s";
    // With the 6 frames before, 19 frames have passed, one more than the 18 of the freeze, so the
    // animator runs again.
    Player::Step(13);
    EXPECT_TRUE(rig->animator->enabled()) << "frozen for GrabHoldSeconds";
    Player::Step(60);
    // 0.5 s of effect: repeats at 0.1 .. 0.5, the one that finds it stopped lands the last hit.
    const int total = counters[0].hits;
    // Two hits come from the grab and the start of the hold, the others from the repeats. A range
    // is used because the frame in which the effect is found stopped can shift the last repeat.
    EXPECT_GE(total, 6);
    EXPECT_LE(total, 8);
    Player::Step(30);
    EXPECT_EQ(counters[0].hits, total) << "the repeats have ended";
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
}

TEST_F(GrabTest, AHoldDefinitionWithoutAPositiveIntervalHitsOnce) {
    for (const float interval : {-0.5f, 0.0f}) {
        SCOPED_TRACE(interval);
        // The same target is grabbed in both rounds, so its counter starts again from zero.
        counters[0].hits = 0;
        GrabFirst(interval);
        Tick();
        EXPECT_EQ(counters[0].hits, 2) << "the grab and the one hold hit";
        Player::Step(60);
        // A repeating timer with an interval of zero or less could fire on every frame. Here 60
        // frames must add nothing, while the freeze still ends after its 0.3 s.
        EXPECT_EQ(counters[0].hits, 2) << "no repeat every frame";
        EXPECT_TRUE(rig->animator->enabled()) << "the freeze runs its time";
        EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
        ASSERT_TRUE(rig->Step(0));
    }
}

TEST_F(GrabTest, LeavingDuringTheHoldLetsTheFreezeAndTheHitsRunOut) {
    GrabFirst();
    Tick();
    // The hit reaction comes in the middle of the hold. The exit puts the layer back but leaves
    // the timers of the freeze and of the hits running, so they must not depend on the state being
    // current.
    ASSERT_TRUE(rig->Step(47));
    EXPECT_NE(rig->Current(), "ActionState26_07");
    EXPECT_EQ(rig->body->layer(), 3);
    EXPECT_FALSE(rig->animator->enabled());
    const int before = counters[0].hits;
    Player::Step(12);
    EXPECT_GT(counters[0].hits, before) << "the hold hits go on";
    // 22 frames after leaving are more than the 18 of the freeze, so the animator has been
    // switched on again without the state.
    Player::Step(10);
    EXPECT_TRUE(rig->animator->enabled());
    Player::Step(60);
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
}

TEST_F(GrabTest, TheHoldHitsEndWithoutAnErrorWhenTheEffectOrTheTargetIsGone) {
    // No hold effect in the pool: the first repeat finds none and lands the last hit.
    EffectPool::Instance()->DeactivateAll();
    GrabFirst();
    Relay(Cue("Anim159", 1, 0.9f, 0.1f));
    Tick();
    // Stopped by hand right after the hold began, which leaves the first repeat with no playing
    // effect. The count of 3 is the grab, the first hold hit and that last one.
    Effects(ActionState26_07::HoldEffectName).front()->Deactivate();
    Player::Step(30);
    EXPECT_EQ(counters[0].hits, 3);
    EXPECT_EQ(Player::exceptionsCaught(), 0);

    // The grabbed character destroyed during the hold: the repeats stop.
    ASSERT_TRUE(rig->Step(0));
    rig->animator->set_enabled(true);
    GrabFirst();
    Tick();
    // The target disappears at once, while the repeats are still due. They have to notice the
    // empty reference and release their timer without landing a hit.
    Object::DestroyImmediate(targets[0]->gameObject().get());
    Player::Step(60);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
}

// --- the charged shots ---------------------------------------------------------------------------------

class ShotTest : public SpecialMovesTest {
protected:
    void SetUp() override {
        SpecialMovesTest::SetUp();
        Make(13);
        // A shot moves 0.25 a frame, so four frames cover 1.0; the volley test relies on this.
        rig->params->ProjectileStepC = 0.25f;
        PlaceUnit(Vector3(5.0f, 0.0f, 0.0f));
        // The shots' timer interval is the frame time of the frame the cue comes in.
        Player::Step();
    }
    // Found by name among all hit colliders in the scene, so boxes of earlier volleys are included
    // as long as they exist.
    std::vector<Ref<GameObject>> Boxes() const {
        std::vector<Ref<GameObject>> boxes;
        for (const auto& collider : Object::FindObjectsOfType<AttackHitCollider>())
            if (collider->gameObject()->name() == ChargedShotBase::ShotBoxName) boxes.push_back(collider->gameObject());
        return boxes;
    }
};

TEST_F(ShotTest, EachMoveReleasesItsPatternAlongZFromTheChargePosition) {
    struct Case {
        int32_t event;
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{27, {-2.0f, 2.0f}}, Case{28, {-3.0f, 0.0f, 3.0f}}}) {
        // The shot effects play for 3 seconds, longer than the boxes live, so those of the first
        // case could still be counted in the second.
        EffectPool::Instance()->DeactivateAll();
        ASSERT_TRUE(rig->Step(c.event));
        EXPECT_EQ(rig->body->layer(), 3);
        rig->parameters->EventRelay->RaiseSignalA();
        const auto charge = Effects(ChargedShotBase::ChargeEffectName);
        ASSERT_EQ(charge.size(), 1u);
        // Read before the cue, because the first shot ends the charge effect. All positions below
        // are measured from this point.
        const Vector3 at = charge.front()->transform()->position();
        rig->parameters->EventRelay->NotifyHitCue(Cue("Anim061", 0, 1.0f, 0.0f));
        const auto shots = Effects(ChargedShotBase::ShotEffectName);
        // The count is asserted before the loop, since the loop takes an offset for each shot by
        // index.
        ASSERT_EQ(shots.size(), c.offsets.size()) << c.event;
        for (size_t i = 0; i < shots.size(); ++i)
            EXPECT_NEAR(shots[i]->transform()->position().z - at.z, c.offsets[i], 1e-4f) << c.event << " " << i;
        EXPECT_EQ(Boxes().size(), c.offsets.size());
        for (const auto& box : Boxes()) EXPECT_EQ(box->transform()->position(), at) << "boxes are not spread";
        EXPECT_FALSE(charge.front()->IsPlaying()) << "the first shot ends the charge";
        // A little more than the 120 frames of two seconds, to leave room for the frame in which
        // the boxes are removed.
        Player::Step(125);
        EXPECT_TRUE(Boxes().empty()) << "after two seconds";
        BackToIdle();
    }
}

TEST_F(ShotTest, ASecondVolleyStartsFromTheSameChargeAndFlyingShotsBendWithTheOwner) {
    ASSERT_TRUE(rig->Step(27));
    rig->parameters->EventRelay->RaiseSignalA();
    const Vector3 at = Effects(ChargedShotBase::ChargeEffectName).front()->transform()->position();
    rig->parameters->EventRelay->NotifyHitCue(Cue("Anim061", 0, 1.0f, 0.0f));
    // The first volley has already ended the charge effect, yet the second starts from the same
    // point, so the state has to remember the position. Two shots in each volley give four boxes.
    rig->parameters->EventRelay->NotifyHitCue(Cue("Anim061", 0, 1.0f, 0.0f));
    ASSERT_EQ(Boxes().size(), 4u);
    for (const auto& box : Boxes()) EXPECT_EQ(box->transform()->position(), at);
    Player::Step(4);
    const float x = Boxes().front()->transform()->position().x;
    EXPECT_NEAR(x, at.x + 4 * 0.25f, 0.26f) << "along +x, one step a frame";
    rig->root->transform()->set_rotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    // Turned to -X, the shots take back the distance, so after four frames each box must be behind
    // the x noted before.
    Player::Step(4);
    for (const auto& box : Boxes()) EXPECT_LT(box->transform()->position().x, x) << "the shots follow the new facing";
}

TEST_F(ShotTest, TheChargeKeepsTheCharacterTurnedToThePlayerUnitWhileItPlays) {
    ASSERT_TRUE(rig->Step(27));
    rig->parameters->EventRelay->RaiseSignalA();
    // The unit changes sides while the charge effect plays, and one frame is enough for the
    // character to follow it to yaw 270.
    PlaceUnit(Vector3(-3.0f, 0.0f, 0.0f));
    Player::Step();
    EXPECT_NEAR(rig->root->transform()->eulerAngles().y, 270.0f, 1e-3f);
    // The shot stops the charge effect, and with it the turning. The unit then moves to +X, where
    // a character still following would go back to 90.
    rig->parameters->EventRelay->NotifyHitCue(Cue("Anim061", 0, 1.0f, 0.0f));
    PlaceUnit(Vector3(3.0f, 0.0f, 0.0f));
    Player::Step();
    EXPECT_NEAR(rig->root->transform()->eulerAngles().y, 270.0f, 1e-3f) << "no turn once the charge has stopped";
}

}  // namespace
}  // namespace kindatest
