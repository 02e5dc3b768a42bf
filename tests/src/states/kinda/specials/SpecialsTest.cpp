/*
 * Runs the special-move states of a character through simulated frames and checks what each leaves
 * behind: velocity, facing, body layer, gravity, root motion, gauge and trail effects. The fixture
 * first builds a scene of global services, then a rig is made for one kind and variant and brought
 * to idle; an event moves it into the special, and stepping the player lets the state act. Rigs
 * are replaced within a test, but the gauge, the targeted character and the effect pool outlive
 * them, so loops over several rigs must reset whichever of these they touch. Expected velocities
 * are worked out from the rig's position and facing, which is why helpers clear the body's
 * velocity before a measured frame.
 */
#include "src/states/kinda/KindAFixture.h"

#include "character/visuals/CharacterVisuals.h"
#include "character/status/EffectKindSet.h"
#include "gameplay/GameLayers.h"
#include "character/modules/GroundFlagModule.h"
#include "character/status/StatusSetup2.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"
#include "states/kinda/specials/ActionState29_01.h"
#include "states/kinda/specials/ActionState29_03.h"
#include "states/kinda/specials/ActionState29_04.h"
#include "states/kinda/specials/ActionState29_05.h"
#include "states/kinda/specials/ActionState29_07.h"
#include "states/kinda/ground/KindAIdleState.h"

#include "support/GameStateFixture.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace kindatest {
namespace {

// The specials' animations, one second each.
Ref<RuntimeAnimatorController> SpecialController() {
    // The static owns the controller for the whole run, because callers get only a Ref made from
    // the raw pointer. Anim002 loops, so idle never ends by itself, while the other clips end and
    // let a special finish.
    static std::shared_ptr<RuntimeAnimatorController> controller = AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Specials",
        "layers": [{"name": "Base Layer", "defaultState": "Anim002", "states": [
            {"name": "Anim002", "clip": {"length": 2.0, "loop": true}},
            {"name": "Anim064", "clip": {"length": 1.0}},
            {"name": "Anim161", "clip": {"length": 1.0}},
            {"name": "Anim061", "clip": {"length": 1.0}}
        ]}]})"));
    return Ref<RuntimeAnimatorController>(controller.get());
}

// With the start value below, one paid special leaves 80 - 11 = 69 on the gauge.
constexpr int32_t SpecialCost = 11;
constexpr int32_t StartGauge = 80;
constexpr float DashSpeed = 8.0f;

// A character of the kind on the specials' animations facing +x at (2, 1, 3), its body on layer 3; its
// visuals hold the variant parts of keys 0 ("PartA") and 1 ("Hand", under "Arm" under "Shoulder", also
// the first attach transform). The scene has the player's gauge, a battle whose player unit stands at
// a chosen position, and an effect pool with the three trail effects (each with a parent constraint).
class SpecialsTest : public ::testing::Test {
protected:
    // The reset comes first, since it would otherwise act on the services registered after it. At
    // 60 frames per second the one-second clips last about 60 steps, which the frame counts in the
    // tests rely on.
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
        auto services = GameObject::Create("Services");
        soul = services->AddComponent<StatusSetup2>();
        soul->set_enabled(false);  // the gauge alone, without the growth tables its start reads
        GlobalGameState::SetStatusSetup(soul);
        soul->Gauge = std::make_shared<SoulGaugeStat>(0, 100, StartGauge);
        // WithTrails is virtual and is asked here rather than in a constructor, where a derived
        // fixture's answer would not be used yet.
        if (WithTrails()) LoadTrails();
        auto unitObject = GameObject::Create("PlayerUnit");
        unit = unitObject->AddComponent<TestKindA>();
        // The unit stays disabled because the chase tests need it only as a position to run at.
        unit->set_enabled(false);
        battle = services->AddComponent<BattleContext>();
        battle->SetPlayerCharacter(unit);
        GlobalGameState::SetBattle(battle);
    }
    // The global battle reference is cleared so that it does not reach into the next test.
    void TearDown() override { GlobalGameState::SetBattle({}); }
    virtual bool WithTrails() const { return true; }
    void LoadTrails() {
        auto table = Object::New<EffectPrefabTable>();
        for (const char* name : {ActionState29_07::SpecialEffectKey07, ActionState29_03::SpecialEffectKey03,
                                 ActionState29_04::SpecialEffectKey04}) {
            auto prefab = GameObject::CreateAsset(name);
            auto system = prefab->AddComponent<ParticleSystem>();
            // Five seconds without looping is far longer than the one-second specials, so a trail
            // keeps playing, and keeps being counted, until a test has finished with it.
            system->main().set_duration(5.0f);
            system->main().set_loop(false);
            // One blank source gives the constraint a slot 0, the slot in which the trail test
            // later finds the transform to follow.
            prefab->AddComponent<ParentConstraint>()->AddSource(ConstraintSource());
            // The fixture keeps the owning pointer; the table gets only a Ref built from the raw
            // pointer.
            prefabs.push_back(prefab);
            table->Effects[name] = Ref<GameObject>(prefab.get());
        }
        EffectPool::Instance()->LoadFrom(*table);
    }

    // Builds a fresh rig and leaves it in idle, ready for Enter. Any earlier rig is destroyed
    // first, so a loop can call this once per case, but references taken from the old rig are then
    // dead. The gauge, target and pool are left as they were.
    KindARig& Make(int32_t kind, int32_t variant = 1, bool player = false) {
        if (rig && rig->root) Object::DestroyImmediate(rig->root.get());
        // The callback has to work through r, because the rig member is not assigned until
        // make_unique returns.
        rig = std::make_unique<KindARig>(kind, variant, true, [&](KindARig& r) {
            RegisterStatus(KindARig::DefaultId);
            // The tag decides who pays: a tagged character loses the special's cost on entry, an
            // untagged one keeps a full gauge.
            if (player) r.root->set_tag(CharacterBase::kPlayerSideTag);
            r.animator->set_runtimeAnimatorController(SpecialController());
            // Tests expect this layer back after a special, so it must differ from the
            // special-move layer for that check to mean anything.
            r.body->set_layer(3);
            r.params->SpecialGaugeCost = SpecialCost;
            r.params->DashSpeed = DashSpeed;
            r.parameters->PassiveSet = std::make_shared<EffectKindSet>();
            auto visuals = r.root->AddComponent<CharacterVisuals>();
            partA = GameObject::Create("PartA");
            partA->transform()->SetParent(r.root->transform().get(), false);
            shoulder = GameObject::Create("Shoulder");
            shoulder->transform()->SetParent(r.root->transform().get(), false);
            auto arm = GameObject::Create("Arm");
            arm->transform()->SetParent(shoulder->transform().get(), false);
            hand = GameObject::Create("Hand");
            hand->transform()->SetParent(arm->transform().get(), false);
            visuals->CurrentGroups.push_back({true, 0, 0, {partA}});
            visuals->CurrentGroups.push_back({true, 1, 0, {hand}});
            r.parameters->Visuals = visuals;
        });
        // The first update takes the machine into idle, the state from which Enter's events are
        // sent.
        rig->Machine().Update();
        EXPECT_EQ(rig->Current(), "KindAIdleState");
        // The bridge locks x and z on waking; the specials run on a free body.
        rig->motor->UnlockHorizontalPosition();
        rig->motor->SetAnimator(rig->animator);
        // Expected velocities are computed from this point, so moving it changes the numbers in
        // the homing and chase tests.
        rig->root->transform()->set_position(Vector3(2.0f, 1.0f, 3.0f));
        return *rig;
    }
    // The event from the idle state, taken by one machine update.
    void Enter(int32_t event, const std::string& state) const {
        // A failed ASSERT returns only from this helper; the calling test goes on and may report
        // further failures that follow from the missed entry.
        ASSERT_TRUE(rig->Step(event)) << event;
        ASSERT_EQ(rig->Current(), state);
    }
    // Yaw 0 faces +z, 90 faces +x and 270 faces -x.
    void Face(float yaw) const { rig->root->transform()->set_rotation(Quaternion::Euler(0.0f, yaw, 0.0f)); }
    float Yaw() const { return rig->root->transform()->eulerAngles().y; }
    Vector3 Velocity() const { return rig->root->GetComponent<Rigidbody>()->velocity(); }
    void SetVelocity(const Vector3& v) const { rig->root->GetComponent<Rigidbody>()->set_velocity(v); }
    // One frame from a body at rest; the velocity the frame left.
    Vector3 FrameFromRest() const {
        // Clearing the velocity separates what this frame sets from what an earlier one left. A
        // state that sets nothing therefore yields zero.
        SetVelocity(Vector3::zero());
        Player::Step();
        return Velocity();
    }
    // Returns the count of the frame that reached the state, starting at 1, or -1 when the limit
    // runs out. The -1 also fails the lower bounds the callers check. The limit of 240 frames is
    // four seconds at 60 per second.
    int FramesUntil(const std::string& state, int limit = 240) const {
        for (int frame = 1; frame <= limit; ++frame) {
            Player::Step();
            if (rig->Current() == state) return frame;
        }
        return -1;
    }
    // Counts only instances that are playing, so idle pooled copies are left out. A name the pool
    // does not know gives an empty list.
    std::vector<Ref<PooledEffect>> Trails(const std::string& name) const {
        std::vector<Ref<PooledEffect>> found;
        if (const auto* entries = EffectPool::Instance()->Find(name))
            for (const auto& entry : *entries)
                if (entry.Instance && entry.Instance->IsPlaying()) found.push_back(entry.Instance);
        return found;
    }
    int32_t Gauge() const { return soul->Gauge->CurrentValue(); }
    void PlaceUnit(const Vector3& at) const { unit->transform()->set_position(at); }

    Ref<StatusSetup2> soul;
    std::vector<std::shared_ptr<GameObject>> prefabs;
    Ref<TestKindA> unit;
    Ref<BattleContext> battle;
    Ref<GameObject> partA, shoulder, hand;
    std::unique_ptr<KindARig> rig;
};

// --- the template ------------------------------------------------------------------------------------

TEST_F(SpecialsTest, EveryKindRunsItsSpecialOnEventThirtyUntilItsAnimationEnds) {
    struct Case {
        int32_t kind;
        const char* state;
    };
    const int special = GameLayers::SpecialMove();
    // Several kinds share one state, for example 1, 18 and 19 all run ActionState29_05, so a
    // change to one state shows up under more than one kind.
    for (const Case& c : {Case{1, "ActionState29_05"}, Case{2, "ActionState29_07"}, Case{3, "ActionState29_01"},
                          Case{4, "ActionState29_06"}, Case{5, "ActionState29_02"}, Case{9, "ActionState29_06"},
                          Case{10, "ActionState29_07"}, Case{11, "ActionState29_01"}, Case{12, "ActionState29_06"},
                          Case{13, "ActionState29_02"}, Case{14, "ActionState29_07"}, Case{15, "ActionState29_06"},
                          Case{16, "ActionState29_02"}, Case{17, "ActionState29_01"}, Case{18, "ActionState29_05"},
                          Case{19, "ActionState29_05"}, Case{20, "ActionState29_02"}, Case{21, "ActionState29_07"}}) {
        Make(c.kind, 1, true);
        // Read before the event, because entering the special replaces the gravity that must be
        // back at the end.
        const Vector3 gravity = rig->motor->Motor()->Gravity();
        Enter(30, c.state);
        EXPECT_EQ(rig->character->CurrentStateId(), 29) << c.kind;
        EXPECT_EQ(Gauge(), StartGauge - SpecialCost) << c.kind << ": the player-tagged character pays";
        EXPECT_EQ(rig->body->layer(), special) << c.kind;
        EXPECT_EQ(rig->motor->Motor()->Gravity(), GroundFlagModule::PressingGravity) << c.kind;
        EXPECT_TRUE(rig->motor->UseRootMotion()) << c.kind;
        const int frames = FramesUntil("KindAIdleState");
        // One second is 60 frames; the window from 58 to 64 leaves room for the updates spent on
        // entering and leaving.
        EXPECT_GE(frames, 58) << c.kind << ": the one-second animation plays out";
        EXPECT_LE(frames, 64) << c.kind;
        EXPECT_EQ(rig->body->layer(), 3) << c.kind;
        EXPECT_EQ(rig->motor->Motor()->Gravity(), gravity) << c.kind;
        EXPECT_EQ(Player::exceptionsCaught(), 0) << c.kind;
        // Target and gauge survive the next Make. Without the refill the second kind would start
        // at 69 and end at 58, not at the expected 69.
        GameState::TargetHolder.SetValue({});
        soul->Gauge->SetValue(StartGauge);
    }
}

TEST_F(SpecialsTest, OnlyVariantFourTakesEventTwentyNineToTheSpecialAndOthersPayNothing) {
    Make(5, 4);
    Enter(29, "ActionState29_02");
    EXPECT_EQ(Gauge(), StartGauge) << "not player-tagged";
    // The machine is already inside the special here, so the transition out of idle is looked up
    // by its source state instead of being taken.
    EXPECT_EQ(TargetOf<KindAIdleState>(rig->Machine(), 29), "ActionState29_02");
    Make(5, 1);
    // This only rules out the special for variant 1; where event 29 leads instead is left open.
    // Event 30 still reaches it.
    EXPECT_NE(TargetOf<KindAIdleState>(rig->Machine(), 29), "ActionState29_02");
    EXPECT_EQ(TargetOf<KindAIdleState>(rig->Machine(), 30), "ActionState29_02");
}

TEST_F(SpecialsTest, TheBodyLayerComesBackAfterAHitReactionAndEveryLeaveEvent) {
    struct Case {
        int32_t event;
        const char* target;
    };
    for (const Case& c : {Case{47, "KindAKnockbackFrontState"}, Case{67, "KindAStaggerState"},
                          Case{64, "KindAGuardState"}, Case{13, "KindARollState"}}) {
        // Each case needs its own rig, since the previous one has already left the special.
        Make(12);
        Enter(30, "ActionState29_06");
        ASSERT_TRUE(rig->Step(c.event)) << c.event;
        EXPECT_EQ(rig->Current(), c.target);
        EXPECT_EQ(rig->body->layer(), 3) << c.event;
    }
}

// Commands pass through the character before the machine sees them, so the outcome can differ from
// sending the same number as an event. For kind 5, 64 leads to guard and 67 to stagger, while 12
// and 13 change nothing; kind 19's chase ignores 64 as well.
TEST_F(SpecialsTest, CommandSixtyFourIsTheModulesAndOnlySixtySevenIsTheStates) {
    struct Case {
        int32_t kind;
        int32_t event;
        const char* special;
        int32_t command;
        const char* after;
    };
    for (const Case& c : {Case{5, 30, "ActionState29_02", 64, "KindAGuardState"},
                          Case{5, 30, "ActionState29_02", 67, "KindAStaggerState"},
                          Case{5, 30, "ActionState29_02", 13, "ActionState29_02"},
                          Case{5, 30, "ActionState29_02", 12, "ActionState29_02"},
                          Case{19, 23, "ActionState29_04", 64, "ActionState29_04"},
                          Case{19, 23, "ActionState29_04", 13, "ActionState29_04"},
                          Case{19, 23, "ActionState29_04", 67, "KindAStaggerState"}}) {
        Make(c.kind);
        Enter(c.event, c.special);
        rig->character->ReceiveCommand(c.command);
        // The result of a command is read only after this update has given the machine a chance to
        // change state.
        rig->Machine().Update();
        EXPECT_EQ(rig->Current(), c.after) << c.special << " command " << c.command;
    }
}

// --- the dashes --------------------------------------------------------------------------------------

TEST_F(SpecialsTest, TheDashesRenewTheSpeedAlongTheFacingOnEveryFrame) {
    struct Case {
        float yaw;
        float x;
    };
    // These three kinds cover three different dash states: ActionState29_02, ActionState29_06 and
    // ActionState29_01.
    for (const int32_t kind : {5, 4, 3}) {
        // The dash works on the x part of the facing: yaw 90 gives 8 and 270 gives -8. At yaw 0
        // the body faces +z, yet x is 0 and z keeps its 2 instead of rising to 8.
        for (const Case& c : {Case{90.0f, DashSpeed}, Case{270.0f, -DashSpeed}, Case{0.0f, 0.0f}}) {
            Make(kind);
            Face(c.yaw);
            ASSERT_TRUE(rig->Step(30));
            rig->motor->SetMoveInput(Vector3(1.0f, 0.0f, 0.0f));
            for (int frame = 0; frame < 3; ++frame) {
                // Velocity is overwritten before every step, so a dash applied only once on entry
                // would fail from the second pass on. The 5 in y must be gone after the frame, the
                // 2 in z must remain.
                SetVelocity(Vector3(0.0f, 5.0f, 2.0f));
                Player::Step();
                EXPECT_NEAR(Velocity().x, c.x, 1e-3f) << kind << " yaw " << c.yaw;
                EXPECT_NEAR(Velocity().y, 0.0f, 1e-3f) << kind;
                EXPECT_NEAR(Velocity().z, 2.0f, 1e-3f) << kind << ": across the facing the speed stays";
                EXPECT_EQ(rig->motor->MoveInput(), Vector3::zero()) << kind;
            }
        }
    }
}

TEST_F(SpecialsTest, TheFreeDashRestoresMovementRootMotionAndSnappingOnEveryExit) {
    // Here 0 is not sent as an event but stands for letting the animation run out; 47 and 67
    // interrupt the special.
    for (const int32_t leave : {0, 47, 67}) {
        Make(3);
        // Bound anew on each pass, because Make destroys the rig that owned the previous body.
        RigidMoverBody& body = *rig->motor->Motor();
        body.DisableGroundSnapping();  // off before the special: on after it all the same
        Enter(30, "ActionState29_01");
        EXPECT_FALSE(body.GroundSnapping());
        EXPECT_TRUE(rig->motor->FreeMovement());
        EXPECT_FALSE(body.UseGravity());
        // Switched off by hand so that the following step proves the state sets it again, not just
        // on entry.
        rig->animator->set_applyRootMotion(false);
        Player::Step();
        EXPECT_TRUE(rig->animator->applyRootMotion()) << "applied again on every frame";
        if (leave == 0) {
            EXPECT_GT(FramesUntil("KindAIdleState"), 50);
        } else {
            ASSERT_TRUE(rig->Step(leave));
            EXPECT_NE(rig->Current(), "ActionState29_01");
        }
        EXPECT_FALSE(rig->motor->FreeMovement()) << leave;
        EXPECT_TRUE(body.UseGravity()) << leave;
        EXPECT_FALSE(rig->animator->applyRootMotion()) << leave;
        EXPECT_TRUE(body.GroundSnapping()) << leave;
        EXPECT_EQ(rig->body->layer(), 3) << leave;
    }
}

TEST_F(SpecialsTest, TheFlickerSwapsThePartsEachFrameAndDashesOnEverySecondOne) {
    Make(1);
    Enter(30, "ActionState29_05");
    for (int frame = 1; frame <= 6; ++frame) {
        // Odd frames show PartA, hide Hand and do not dash; even frames do the reverse and move at
        // 8.
        const bool even = frame % 2 == 0;
        EXPECT_NEAR(FrameFromRest().x, even ? DashSpeed : 0.0f, 1e-3f) << "frame " << frame;
        EXPECT_EQ(partA->activeSelf(), !even) << "frame " << frame;
        EXPECT_EQ(hand->activeSelf(), even) << "frame " << frame;
    }
    Player::Step();  // frame 7: part 0 shown, part 1 hidden
    // Leaving does not restore the parts. The steps that follow check that nothing touches them
    // once the state is gone.
    ASSERT_TRUE(rig->Step(67));
    EXPECT_EQ(rig->Current(), "KindAStaggerState");
    Player::Step(3);
    EXPECT_TRUE(partA->activeSelf()) << "the parts stay as the last frame set them";
    EXPECT_FALSE(hand->activeSelf());
    // Event 0 brings the character back to idle, from which event 30 can be taken again.
    ASSERT_TRUE(rig->Step(0));

    // A new run starts without a dash again.
    Enter(30, "ActionState29_05");
    // The first run stopped on an odd frame, so a count carried over from it would make this frame
    // dash. Zero here and 8 on the next frame show that the count starts over.
    EXPECT_NEAR(FrameFromRest().x, 0.0f, 1e-3f);
    EXPECT_NEAR(FrameFromRest().x, DashSpeed, 1e-3f);
}

// --- the homing rush ---------------------------------------------------------------------------------

TEST_F(SpecialsTest, TheRushAimsAtTheTargetInTheGroundPlaneOrAlongTheFacingWithoutOne) {
    struct Case {
        const char* name;
        float yaw;
        bool target;
        Vector3 targetAt;
        Vector3 velocity;
        float yawAfter;
    };
    // The rush moves at 6 along the unit direction to the target, with height dropped. From (2, 1,
    // 3) to (5, 9, 7) the offset is (3, 0, 4) with length 5, which gives (3.6, 0, 4.8). A target
    // straight above leaves no direction, so the velocity is zero and the yaw is kept. The yaw
    // flips for a target behind but does not turn toward a diagonal one.
    const Case cases[] = {
        {"no target, facing +x", 90.0f, false, {}, {6.0f, 0.0f, 0.0f}, 90.0f},
        {"no target, facing -x", 270.0f, false, {}, {-6.0f, 0.0f, 0.0f}, 270.0f},
        {"target ahead, height ignored", 90.0f, true, {5.0f, 9.0f, 7.0f}, {3.6f, 0.0f, 4.8f}, 90.0f},
        {"target straight behind", 90.0f, true, {-2.0f, 1.0f, 3.0f}, {-6.0f, 0.0f, 0.0f}, 270.0f},
        {"target straight above", 270.0f, true, {2.0f, 6.0f, 3.0f}, {0.0f, 0.0f, 0.0f}, 270.0f},
    };
    for (const Case& c : cases) {
        Make(2);
        Face(c.yaw);
        if (c.target) {
            auto target = GameObject::Create("Target")->AddComponent<TestKindA>();
            target->set_enabled(false);
            target->transform()->set_position(c.targetAt);
            GameState::TargetHolder.SetValue(Ref<CharacterBase>(target.get()));
        } else {
            // The holder is global, so it is emptied explicitly; a target from another case would
            // otherwise still attract the rush.
            GameState::TargetHolder.SetValue({});
        }
        Enter(30, "ActionState29_07");
        const Vector3 v = FrameFromRest();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.name;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.name;
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f) << c.name;
        EXPECT_NEAR(Yaw(), c.yawAfter, 1e-3f) << c.name;
        // Root motion is on right after entry, as the first test checks, and is off once the state
        // has run its first frame.
        EXPECT_FALSE(rig->motor->UseRootMotion()) << c.name;
    }
}

TEST_F(SpecialsTest, TheRushReaimsEveryFrameAndFallsBackWhenTheTargetIsDestroyed) {
    Make(10);
    auto target = GameObject::Create("Target")->AddComponent<TestKindA>();
    target->set_enabled(false);
    target->transform()->set_position(Vector3(6.0f, 1.0f, 3.0f));
    GameState::TargetHolder.SetValue(Ref<CharacterBase>(target.get()));
    Enter(30, "ActionState29_07");
    // The offset to the target is (4, 0, 0), so the whole speed of 6 lies along x.
    EXPECT_NEAR(FrameFromRest().x, 6.0f, 1e-3f);
    target->transform()->set_position(Vector3(2.0f, 1.0f, -1.0f));
    // The target is now at offset (0, 0, -4). An x of zero also depends on the body still standing
    // at x = 2, which is why its velocity is cleared before each frame.
    const Vector3 v = FrameFromRest();
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.z, -6.0f, 1e-3f) << "re-aimed at the moved target";
    Object::DestroyImmediate(target->gameObject().get());
    // The holder still refers to the destroyed character, so the state must notice that by itself.
    // It falls back to the facing, which is still +x because the target along z did not turn the
    // body.
    EXPECT_NEAR(FrameFromRest().x, 6.0f, 1e-3f) << "a destroyed target is no target";
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST_F(SpecialsTest, TheRushAddsOneTrailPerFrameFromTheSecondOnFollowingTheBody) {
    Make(14);
    Enter(30, "ActionState29_07");
    Player::Step();
    EXPECT_TRUE(Trails(ActionState29_07::SpecialEffectKey07).empty()) << "the first frame only aims";
    for (size_t frame = 2; frame <= 4; ++frame) {
        Player::Step();
        // Frame 2 brings the first trail, so frame 4 ends with three.
        EXPECT_EQ(Trails(ActionState29_07::SpecialEffectKey07).size(), frame - 1) << frame;
    }
    for (const auto& trail : Trails(ActionState29_07::SpecialEffectKey07)) {
        // The trail follows Shoulder, two levels above the part of key 1, rather than the part
        // itself.
        EXPECT_EQ(trail->GetComponent<ParentConstraint>()->GetSource(0).sourceTransform(), shoulder->transform());
        EXPECT_NEAR(trail->transform()->eulerAngles().y, 90.0f, 1e-3f);
    }
    ASSERT_TRUE(rig->Step(0));
    EXPECT_EQ(Trails(ActionState29_07::SpecialEffectKey07).size(), 3u) << "the trails stay with the pool";

    // A second run starts over with an aiming frame.
    Enter(30, "ActionState29_07");
    Player::Step();
    // Still three: had the new run continued the old count, this frame would have added a fourth.
    EXPECT_EQ(Trails(ActionState29_07::SpecialEffectKey07).size(), 3u);
}

// The pool holds no trail effect.
class SpecialsWithoutTrailsTest : public SpecialsTest {
protected:
    bool WithTrails() const override { return false; }
};

TEST_F(SpecialsWithoutTrailsTest, ATrailThePoolCannotGiveIsSkippedAndTheRushGoesOn) {
    Make(21);
    Enter(30, "ActionState29_07");
    // A trail is wanted from the second frame on, so four of these five frames meet the empty
    // pool, and the speed must hold through all of them.
    for (int frame = 0; frame < 5; ++frame) EXPECT_NEAR(FrameFromRest().x, 6.0f, 1e-3f) << frame;
    EXPECT_EQ(Player::exceptionsCaught(), 0);
    EXPECT_EQ(rig->Current(), "ActionState29_07");
}

// --- kind 19's launch and chase ----------------------------------------------------------------------

TEST_F(SpecialsTest, TheLaunchSetsOneVelocityTowardTheOriginThenOnlyAddsTrails) {
    struct Case {
        Vector3 from;
        float yawAfter;
        Vector3 velocity;
    };
    // The launch velocity is the offset to the origin times 6, not normalized, so a farther start
    // is faster: (4, 1, -1) gives (-24, -6, 6). The yaw turns toward the origin's side in x, and
    // from x = 0 it stays as it was.
    for (const Case& c : {Case{{0.0f, 2.0f, 3.0f}, 270.0f, {0.0f, -12.0f, -18.0f}},
                          Case{{4.0f, 1.0f, -1.0f}, 270.0f, {-24.0f, -6.0f, 6.0f}},
                          Case{{-2.0f, 0.5f, 0.0f}, 90.0f, {12.0f, -3.0f, 0.0f}}}) {
        Make(19);
        Face(270.0f);
        rig->root->transform()->set_position(c.from);
        Enter(28, "ActionState29_03");
        const Vector3 v = FrameFromRest();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.from.x;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.from.x;
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f) << c.from.x;
        EXPECT_NEAR(Yaw(), c.yawAfter, 1e-3f) << c.from.x;
        EXPECT_FALSE(rig->motor->UseRootMotion());
        EXPECT_TRUE(Trails(ActionState29_03::SpecialEffectKey03).empty());
        // The velocity was cleared before this frame, so a repeated launch would show as a nonzero
        // result. The same frame adds the first trail.
        EXPECT_EQ(FrameFromRest(), Vector3::zero()) << "launched once";
        EXPECT_EQ(Trails(ActionState29_03::SpecialEffectKey03).size(), 1u);
        // The pool is shared by all passes and its trails outlast the rig; left playing, they
        // would break the next pass's check that the first frame has none.
        EffectPool::Instance()->DeactivateAll();
    }
}

TEST_F(SpecialsTest, TheLaunchLeavesOnlyByTheEndAndSixtySeven) {
    Make(19);
    Enter(28, "ActionState29_03");
    // Events 64 and 13 do leave ActionState29_06, but the launch refuses them and plays to its
    // end.
    for (const int32_t event : {64, 13, 12, 46}) EXPECT_FALSE(rig->Machine().SendEvent(event)) << event;
    EXPECT_GT(FramesUntil("KindAIdleState"), 55);
}

TEST_F(SpecialsTest, TheChaseRunsAtTheUnitInFrontAndTurnsToOneBehind) {
    Make(19);
    Face(90.0f);
    PlaceUnit(Vector3(5.0f, 1.0f, 4.0f));
    Enter(23, "ActionState29_04");
    EXPECT_EQ(rig->character->HighlightMode(), 5);
    // An arbitrary velocity is set so that the exact comparison after the step shows that the
    // first frame leaves it alone.
    SetVelocity(Vector3(1.0f, 2.0f, 0.0f));
    Player::Step();
    EXPECT_EQ(Velocity(), Vector3(1.0f, 2.0f, 0.0f)) << "the first frame only adds the trail";
    EXPECT_EQ(Trails(ActionState29_04::SpecialEffectKey04).size(), 1u);
    Vector3 v = FrameFromRest();
    // The offset to the unit is (3, 0, 1), and six times that gives (18, 0, 6); like the launch,
    // the chase speeds up with distance.
    EXPECT_NEAR(v.x, 18.0f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f) << "the part along up is replaced by the offset's own: zero here";
    EXPECT_NEAR(v.z, 6.0f, 1e-3f);

    // The unit straight behind: along the own forward, turned to the unit, then at it.
    PlaceUnit(Vector3(-1.0f, 1.0f, 3.0f));
    v = FrameFromRest();
    EXPECT_NEAR(v.x, 6.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 270.0f, 1e-3f);
    // The turning frame went at 6 along the old facing. Now the unit counts as in front, and its
    // offset of (-3, 0, 0) times 6 gives -18.
    EXPECT_NEAR(FrameFromRest().x, -18.0f, 1e-3f);
    EXPECT_EQ(Trails(ActionState29_04::SpecialEffectKey04).size(), 1u) << "one trail per run";

    ASSERT_TRUE(rig->Step(0));
    EXPECT_EQ(rig->character->HighlightMode(), 1);
    EXPECT_EQ(rig->body->layer(), 3);
}

TEST_F(SpecialsTest, ThePlayerControlledChaseGetsNoVelocityAndNeedsNoBattle) {
    Make(19, 2, true);
    // Destroyed after Make and before the event, while the global reference still points at it, so
    // any use of the battle by the player's chase would surface as a caught exception.
    Object::DestroyImmediate(battle.get());
    Enter(29, "ActionState29_04");
    EXPECT_EQ(Gauge(), StartGauge - SpecialCost);
    // The first frame only adds the trail, so it is run apart from the frames that are measured.
    Player::Step();
    for (int frame = 0; frame < 3; ++frame) {
        SetVelocity(Vector3(0.0f, 4.0f, 0.0f));
        Player::Step();
        // Getting no velocity means it is set to zero: the 4 in y put in before each step is gone
        // after it.
        EXPECT_EQ(Velocity(), Vector3::zero()) << frame;
    }
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST_F(SpecialsTest, TheChaseOfAnotherCharacterFailsInItsFramesWithoutAPlayerUnit) {
    Make(19);
    // The battle itself stays registered and only its player unit is empty, unlike the case above
    // where the whole battle is gone.
    battle->SetPlayerCharacter({});
    Enter(23, "ActionState29_04");
    Player::Step();
    EXPECT_EQ(Player::exceptionsCaught(), 0) << "the first frame needs no unit";
    // From the second frame the chase needs the unit's position. The step catches the resulting
    // exception and counts it, so the test reads the counter instead of being ended by a throw.
    Player::Step();
    EXPECT_EQ(Player::exceptionsCaught(), 1);
}

}  // namespace
}  // namespace kindatest
