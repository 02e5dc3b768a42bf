/*
 * Steps kind-A characters through their state-24 actions frame by frame and checks costs, turning,
 * spawned objects and clean-up. A test builds a rig for one kind and enters the action. It then
 * either lets the clip's own signals and hit cue drive the state, or puts the idle clip in place
 * and calls the state's methods by hand. Results are read from the state's accessors, from scene
 * searches by component and name, and from the shared timer list. Because timers and pooled
 * effects are shared, tests compare with a count taken earlier or wait until a round's objects are
 * gone. Leaving is tested both by a hit reaction and by the normal end.
 */
#include "src/states/kinda/SkillFixture.h"

#include "character/modules/AnimatorFloatModule.h"
#include "character/hits/AttackHitModule.h"
#include "foundation/hits/AttackSpec.h"
#include "gameplay/GameLayers.h"
#include "character/hits/HitBox.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/SoundCueModule.h"
#include "character/modules/StateModule984.h"
#include "character/modules/TagCostModule.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/scene/PrefabList.h"
#include "presentation/time/TimerManager.h"
#include "states/kinda/skills/state24/ActionState24_02.h"
#include "states/kinda/skills/state24/ActionState24_03.h"
#include "states/kinda/skills/state24/ActionState24_10.h"
#include "states/kinda/skills/state24/ActionState24_11.h"
#include "states/kinda/skills/state24/ActionState24_12.h"
#include "states/kinda/skills/state24/ActionState24_13.h"
#include "states/kinda/skills/state24/ActionState24_15.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kindatest {
namespace {

Ref<RuntimeAnimatorController> State24Controller() {
    // The static is filled on the first call, so the controller is loaded once per process and
    // later rigs share it. WaitForCompletion blocks, which means the first rig already gets the
    // finished asset.
    static Ref<RuntimeAnimatorController> controller = [] {
        // The result is dropped: the call is made for its effect and has to come before the load
        // that follows.
        CharacterController();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindAState24")
            .WaitForCompletion();
    }();
    return controller;
}


// A kind-A character at the origin facing +X on the state-24 animator (entry 62: signal A at 0.2, a
// hit cue at 0.4 with offset (0, 1, 1.5) and size (1, 2, 3), signal A again at 0.6), with a prefab
// list (a projectile with a trigger sphere at 0, an item with a parent constraint at 2) and a hand
// bone. The player unit stands at (5, 0, 2).
class SkillState24Test : public ::testing::Test {
protected:
    // Declared first on purpose: members are constructed in this order and destroyed in reverse,
    // so the scene exists before the three prefabs are created and is still there when they are
    // released.
    SkillScene scene;
    // The shared pointers own the prefabs. The prefab list holds plain Refs to them, and the rigs
    // are locals of the tests, so the prefabs outlive each rig that can spawn from them.
    std::shared_ptr<GameObject> projectile = GameObject::CreateAsset("Stone");
    std::shared_ptr<GameObject> visual = GameObject::CreateAsset("Blade");
    std::shared_ptr<GameObject> item = GameObject::CreateAsset("Lantern");

    SkillState24Test() {
        // Set on the prefab before any rig is built, so the setting is in place before a test
        // takes a projectile from the list.
        projectile->AddComponent<SphereCollider>()->set_isTrigger(true);
        item->AddComponent<ParentConstraint>();
    }

    // Without arguments beyond the kind, the character has variant 1 and no player tag. That
    // matters because the tag switches on the gauge cost and switches off the turning toward the
    // unit.
    std::unique_ptr<SkillRig> Rig(int32_t kind, bool player = false, int32_t variant = 1) {
        return std::make_unique<SkillRig>(kind, variant, player, [this](KindARig& r) {
            r.animator->set_runtimeAnimatorController(State24Controller());
            // The two steps fix the distances expected below. A kind 20 shot moves 0.2 a frame, so
            // 5 frames give 1.0 and 4 give 0.8. A kind 18 box moves 0.1 a frame, so 10 frames give
            // 1.0. Changing a step means changing those numbers too.
            r.params->ProjectileStepB = 0.2f;
            r.params->ProjectileStepD = 0.1f;
            // The order is part of the setup because the states pick their prefab by position: the
            // kind 18 test expects the object at index 0 under its box.
            r.root->AddComponent<PrefabList>()->Prefabs = {Ref<GameObject>(projectile.get()), Ref<GameObject>(visual.get()),
                                                           Ref<GameObject>(item.get())};
            // Parented without keeping the world position, so the offset set next is relative to
            // the character. With the character facing +X, local (0, 1, 0.5) lies at world (0.5,
            // 1, 0) for a root at the origin.
            auto bone = GameObject::Create(ActionState24_02::BoneName);
            bone->transform()->SetParent(r.root->transform().get(), false);
            bone->transform()->set_localPosition(Vector3(0.0f, 1.0f, 0.5f));
        });
    }
    template <class S>
    static S& State(const SkillRig& s) {
        // The cast is to a reference, so a test that asks for a state the character is not in gets
        // std::bad_cast here instead of working on the wrong object.
        return dynamic_cast<S&>(*s.CurrentState());
    }
    // Enters event 24 with the idle clip in place of the action's, so that only the test raises cues.
    static void EnterQuiet(const SkillRig& s) {
        // A failed ASSERT returns from this helper alone; the calling test goes on. The caller's
        // State cast then throws if the action was not entered.
        ASSERT_TRUE(s.Enter(24));
        // Comes after the entry, which starts the action's own clip. With the idle clip playing,
        // the action does not end by itself either, since it waits for its own animation to
        // finish.
        s.rig.animator->Play("Anim002", 0, 0.0f);
    }
    // Tries the event once per frame until the machine accepts it, for at most 300 frames, because
    // a state just entered may not take it yet. The extra step afterwards lets the accepted event
    // become the current state. False means it was not accepted in time.
    static bool Reenter(const SkillRig& s, int32_t event) {
        const bool taken = Player::RunUntil([&] { return s.rig.Machine().SendEvent(event); }, 300);
        Player::Step();
        return taken;
    }
    static void Leave(const SkillRig& s) {
        s.rig.Machine().SendEvent(47);  // a hit reaction
        Player::Step();
    }
    static float Yaw(const SkillRig& s) { return s.rig.root->transform()->eulerAngles().y; }
    // The transform and the rigidbody are turned together so that both hold the same yaw from this
    // moment, and a later physics step does not start from the old one.
    static void Face(const SkillRig& s, float yaw) {
        s.rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        s.rig.root->GetComponent<Rigidbody>()->set_rotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    // VectorA is the offset in the owner's space, VectorB the size that the tests find again as
    // the local scale of the spawned box. The default offset has three different components, so a
    // swapped axis shows up in the position checks.
    static std::shared_ptr<HitDefinition> Cue(Vector3 offset = Vector3(0.5f, 1.0f, 1.5f)) {
        auto cue = std::make_shared<HitDefinition>();
        cue->VectorA = offset;
        cue->VectorB = Vector3(1.0f, 2.0f, 3.0f);
        cue->Value4 = 0.7f;
        return cue;
    }
    // Searches two component types because impact areas and boxes can carry either. An object with
    // both would be listed twice, so a count of one also says that it carries just one of them.
    static std::vector<Ref<GameObject>> Named(const std::string& name) {
        std::vector<Ref<GameObject>> found;
        for (const auto& c : Object::FindObjectsOfType<AttackHitCollider>())
            if (c->gameObject()->name() == name) found.push_back(c->gameObject());
        for (const auto& b : Object::FindObjectsOfType<HitBox>())
            if (b->gameObject()->name() == name) found.push_back(b->gameObject());
        return found;
    }
    // The pool's effects out of the pool (the scene's effects share one prefab).
    static std::vector<Ref<PooledEffect>> Shown() {
        std::vector<Ref<PooledEffect>> found;
        for (const auto& e : Object::FindObjectsOfType<PooledEffect>())
            if (e->gameObject()->activeSelf()) found.push_back(e);
        return found;
    }
    // Ends the run the way the action does (event 0 to the idle state).
    static void Finish(const SkillRig& s) {
        s.rig.Machine().SendEvent(0);
        Player::Step();
    }
    // The manager is shared by the whole scene, so the number means something only against a value
    // taken before the launch or shot under test.
    static size_t TimerCount() { return GlobalGameState::Timers()->Timers().size(); }
};

// ---- the member table

TEST_F(SkillState24Test, EachKindEntersItsOwnMemberWithItsCostProfileAndModules) {
    struct Member {
        int32_t kind, variant, event;
        const char* state;
        int32_t cost, profile;  // profile 0: the outline is left alone
        const char* modules;
    };
    // The lists are compared as whole strings, so both the names and their order must match what
    // ModuleList returns.
    const char* standard = "Cost,Root,Hit,Move";
    const char* steer = "Cost,Root,Hit,Move,Float";
    const char* own = "Cost,Root,Move,Sound";
    // One row for each entry to check. Kind 21 is the one row that pays CostA, and kind 2 the one
    // row without the Root module; the last row enters the first state again through another
    // variant and event.
    const Member members[] = {
        {10, 1, 24, "ActionState24_01", CostC, 0, standard},
        {9, 1, 24, "ActionState24_02", CostC, 5, own},
        {3, 1, 24, "ActionState24_03", CostC, 0, steer},
        {5, 1, 24, "ActionState24_04", CostC, 0, steer},
        {19, 1, 24, "ActionState24_05", CostC, 0, standard},
        {17, 1, 24, "ActionState24_06", CostC, 3, steer},
        {15, 1, 24, "ActionState24_07", CostC, 5, standard},
        {1, 1, 24, "ActionState24_08", CostC, 0, steer},
        {11, 1, 24, "ActionState24_09", CostC, 5, standard},
        {21, 1, 24, "ActionState24_10", CostA, 5, "Cost,Root,Hit"},
        {18, 1, 24, "ActionState24_11", CostC, 2, own},
        {16, 1, 24, "ActionState24_12", CostC, 5, standard},
        {20, 1, 24, "ActionState24_13", CostC, 2, own},
        {4, 1, 24, "ActionState24_14", CostC, 0, steer},
        {2, 1, 24, "ActionState24_15", CostC, 0, "Cost,Hit,Move,Float"},
        {13, 1, 24, "ActionState24_16", CostC, 5, standard},
        {14, 1, 24, "ActionState24_17", CostC, 3, standard},
        {10, 3, 29, "ActionState24_01", CostC, 0, standard},  // variant 3 also enters it on event 29
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.state);
        // Player-tagged, because an untagged character pays nothing and the cost column could not
        // be checked.
        auto s = Rig(m.kind, true, m.variant);
        // Refilled for each row: a paid cost is not given back on leaving, so without this the
        // gauge would sink from row to row.
        scene.soul->Gauge->SetValue(StartGauge);
        const int32_t before = scene.Gauge();
        // Read before the entry, since rows with profile 0 are expected to keep exactly this mode
        // during and after the action.
        const int32_t mode = s->rig.character->HighlightMode();
        ASSERT_TRUE(s->Enter(m.event));
        ASSERT_EQ(s->Current(), m.state);
        EXPECT_EQ(s->CurrentState()->StateId(), 24);
        EXPECT_EQ(before - scene.Gauge(), m.cost);
        // Profile 0 falls back to the mode read earlier. Kind 17, for example, must show 3 while
        // acting and 1 after leaving, whereas kind 10 must show the earlier mode both times.
        EXPECT_EQ(s->rig.character->HighlightMode(), m.profile ? m.profile : mode);
        EXPECT_EQ(ModuleList(*s->CurrentState()), m.modules);
        // The cost and the outline are checked right after the entry, but the animator may need
        // some frames to show the clip, so it gets up to 30.
        EXPECT_TRUE(Player::RunUntil([&] { return s->rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Anim062"); }, 30));
        Leave(*s);
        EXPECT_EQ(s->rig.character->HighlightMode(), m.profile ? 1 : mode) << "the normal outline is back";
        EXPECT_EQ(scene.Gauge(), before - m.cost) << "the charge stays paid";
    }
}

TEST_F(SkillState24Test, OnlyCommand67IsPassedOnAndKind9PassesNothing) {
    for (const int32_t kind : {10, 18, 9}) {
        SCOPED_TRACE(kind);
        auto s = Rig(kind);
        ASSERT_TRUE(s->Enter(24));
        const std::string state = s->Current();
        // The commands are sent one at a time with a frame after each, so a command that did cause
        // a transition is named in the failure. The list includes 24 and 29, the events that enter
        // this action.
        for (int32_t command : {12, 13, 17, 20, 24, 29, 63, 64}) {
            s->rig.character->ReceiveCommand(command);
            Player::Step();
            ASSERT_EQ(s->Current(), state) << "command " << command;
        }
        s->rig.character->ReceiveCommand(67);
        Player::Step();
        // Kind 9 must still be in its own state after 67, while kinds 10 and 18 go to the stagger
        // state.
        EXPECT_EQ(s->Current(), kind == 9 ? state : "KindAStaggerState");
    }
}

TEST_F(SkillState24Test, TheActionEndsWhenItsOwnAnimationHasFinished) {
    auto s = Rig(19);
    ASSERT_TRUE(s->Enter(24));
    EXPECT_EQ(scene.Gauge(), StartGauge) << "no cost without the player tag";
    Player::Step();
    // The other clip is run past its end, to 1.2 of its length. The action must go on, which shows
    // that it checks the clip's name as well as the finished time.
    s->rig.animator->Play("Anim061", 0, 0.0f);  // another state plays out
    s->StepTo("Anim061", 1.2f);
    EXPECT_EQ(s->Current(), "ActionState24_05") << "finished under another name";
    // Starts close to the end to save frames. Going from 0.9 to 1.0 under the right name is enough
    // to finish the action, and one more step lets the idle state take over.
    s->rig.animator->Play("Anim062", 0, 0.9f);
    s->StepTo("Anim062", 1.0f);
    Player::Step();
    EXPECT_EQ(s->Current(), "KindAIdleState");
}

// ---- kind 3: absorbing hits with a body effect

TEST_F(SkillState24Test, Kind3AbsorbsHitsFromEntryToExitAndStopsOnlyItsLastBodyEffect) {
    // Both ways out are run, because the absorbing of hits and the body effect have to be undone
    // by the exit itself and not just by the normal end.
    for (const bool byHit : {false, true}) {
        SCOPED_TRACE(byHit ? "left by a hit reaction" : "run to its end");
        auto s = Rig(3);
        KindACharacter& character = *s->rig.character;
        EXPECT_FALSE(character.CountHits());
        ASSERT_TRUE(s->Enter(24));
        EXPECT_TRUE(character.CountHits());
        // Just past the first signal at 0.2, which starts the first body effect. The stop at 0.65
        // further down is just past the second signal at 0.6, which starts another one.
        s->StepTo("Anim062", 0.3f);
        auto& state = State<ActionState24_03>(*s);
        const Ref<PooledEffect> first = state.BodyEffect();
        ASSERT_TRUE(first);
        ExpectNear(first->transform()->position(), s->rig.root->transform()->position());  // at the owner's origin
        s->StepTo("Anim062", 0.65f);
        const Ref<PooledEffect> second = state.BodyEffect();
        ASSERT_TRUE(second);
        // The state keeps a reference to the latest effect only. That is why the exit below
        // returns the second one to the pool while the first stays active.
        ASSERT_NE(second.get(), first.get());
        EXPECT_TRUE(character.CountHits());
        if (byHit) Leave(*s);
        else Player::RunUntil([&] { return s->Current() != "ActionState24_03"; }, 120);
        EXPECT_FALSE(character.CountHits());
        EXPECT_FALSE(second->gameObject()->activeSelf()) << "the last effect is back in the pool";
        EXPECT_TRUE(first->gameObject()->activeSelf()) << "an earlier one plays out";
    }
}

// ---- kind 16: turning until the tick

TEST_F(SkillState24Test, Kind16TurnsTowardTheUnitUntilTheTickAndAgainOnTheNextEntry) {
    auto s = Rig(16);
    // Turned away from the unit at x = 5, so that the yaw of 90 after the entry can only come from
    // the action turning the character.
    Face(*s, 270.0f);
    ASSERT_TRUE(s->Enter(24));
    EXPECT_NEAR(Yaw(*s), 90.0f, 1e-3f) << "the unit stands on +X";
    scene.unit->transform()->set_position(Vector3(-5.0f, 0.0f, 2.0f));
    Player::Step();
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f) << "every frame";
    // The unit now has the same x as the character. Neither side applies, so the yaw stays at the
    // 270 of the previous frame.
    scene.unit->transform()->set_position(Vector3(0.0f, 0.0f, 2.0f));
    Player::Step();
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f) << "level on x keeps the yaw";
    // Signal A at 0.2 has been raised by now, and it locks the facing for the rest of the run.
    s->StepTo("Anim062", 0.25f);
    EXPECT_TRUE(State<ActionState24_12>(*s).FacingLocked());
    // Back on +X, where an unlocked character would turn to 90 on the next frame. Three frames at
    // 270 show that the lock holds.
    scene.unit->transform()->set_position(Vector3(5.0f, 0.0f, 2.0f));
    Player::Step(3);
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f) << "locked after the tick";

    Finish(*s);
    ASSERT_TRUE(Reenter(*s, 24));
    ASSERT_EQ(s->Current(), "ActionState24_12");
    // The lock belongs to one run: entering again clears it, and the turn to 90 has already
    // happened by the time Reenter returns.
    EXPECT_FALSE(State<ActionState24_12>(*s).FacingLocked());
    EXPECT_NEAR(Yaw(*s), 90.0f, 1e-3f) << "turns again from the first frame";
}

TEST_F(SkillState24Test, Kind16KeepsItsYawWhenPlayerTaggedOrTheUnitsXIsNotComparable) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "player-tagged" : "unit x not a number");
        // Comparisons with a NaN are false in both directions, so the unit is neither to the left
        // nor to the right and the yaw is kept, as it is when both are level on x.
        if (!player) scene.unit->transform()->set_position(Vector3(std::nanf(""), 0.0f, 2.0f));
        auto s = Rig(16, player);
        const float yaw = player ? 270.0f : 90.0f;  // away from the unit; either side for a NaN
        Face(*s, yaw);
        ASSERT_TRUE(s->Enter(24));
        // Several frames, because the turning is repeated every frame and a single check after the
        // entry would miss a later turn.
        Player::Step(3);
        EXPECT_NEAR(Yaw(*s), yaw, 1e-3f);
    }
}

// ---- kind 2: the forward launch

TEST_F(SkillState24Test, Kind2SetsTheMoveInputForwardWithoutRootMotionAndLeavesItAfterExit) {
    auto s = Rig(2);
    Face(*s, 270.0f);
    MoverCore& mover = *KindASkillParts::Mover(*s->rig.character);
    // Read before the entry so that the test compares with the character's own setting and does
    // not assume a value.
    const bool rootMotion = mover.UseRootMotion();
    // The event is sent and the machine updated by hand, without a stepped frame, so no movement
    // or physics can change the move input before it is read.
    s->rig.Machine().SendEvent(24);
    s->rig.Machine().Update();  // the entry alone
    ASSERT_EQ(s->Current(), "ActionState24_15");
    // Yaw 270 faces -X, and the input is the unit vector in that direction.
    ExpectNear(mover.MoveInput(), Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(mover.UseRootMotion(), rootMotion) << "no root-motion module";
    // The exit alone: a state entered after it (the knock-back of event 47) stops the character.
    s->rig.Machine().CurrentActionState()->Exit();
    ExpectNear(mover.MoveInput(), Vector3(-1.0f, 0.0f, 0.0f));  // the exit leaves the launch
}

// ---- kind 9: the thrown projectile

TEST_F(SkillState24Test, Kind9TakesTheProjectileOnTheBoneAndThrowsItSidewaysAtSix) {
    for (const float yaw : {90.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        auto s = Rig(9);
        Face(*s, yaw);
        ASSERT_TRUE(s->Enter(24));
        // After the signal at 0.2 and before the hit cue at 0.4: the projectile is in the hand but
        // not yet thrown.
        s->StepTo("Anim062", 0.3f);
        auto& state = State<ActionState24_02>(*s);
        const Ref<GameObject> stone = state.Projectile();
        ASSERT_TRUE(stone);
        EXPECT_EQ(stone->transform()->parent()->name(), ActionState24_02::BoneName);
        ExpectNear(stone->transform()->localPosition(), Vector3::zero());
        // The cue at 0.4 has thrown the projectile, which takes it off the bone and gives it its
        // attack.
        s->StepTo("Anim062", 0.45f);
        EXPECT_FALSE(stone->transform()->parent());
        const auto collider = stone->GetComponent<AttackHitCollider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->TagContactOnly) << "the projectile hurts nobody";
        ASSERT_TRUE(collider->Attack);
        const Vector3 v = stone->GetComponent<Rigidbody>()->velocity();
        const Vector3 right = stone->transform()->right();
        // The speed goes along the projectile's right when the owner faces +X and against it when
        // the owner faces -X. The tolerance of 0.3 is 5 percent of the speed of 6.
        const float sign = yaw == 90.0f ? 1.0f : -1.0f;
        EXPECT_NEAR(v.x, sign * right.x * 6.0f, 0.3f) << "along its own right, 6 per second";
        EXPECT_NEAR(v.z, sign * right.z * 6.0f, 0.3f);
    }
}

TEST_F(SkillState24Test, Kind9ImpactPointDependsOnTheFacingAndTheAreaLastsAsLongAsItsEffect) {
    for (const float yaw : {90.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        auto s = Rig(9);
        EnterQuiet(*s);
        Face(*s, yaw);
        auto& state = State<ActionState24_02>(*s);
        // Throw works on the projectile in the hand, so it has to be taken first, as the clip does
        // with its signal before its cue.
        state.TakeInHand();
        const Ref<GameObject> stone = state.Projectile();
        state.Throw(Cue());
        const auto collider = stone->GetComponent<AttackHitCollider>();
        // The contact is reported directly, with a chosen point, so the landing place is known
        // exactly and does not depend on physics.
        collider->OnTagContact(Vector3(3.0f, 0.0f, 2.0f), collider->Attack);
        collider->OnTagContact(Vector3(3.5f, 0.0f, 2.0f), collider->Attack);  // a later touch of the same frame
        Player::Step();
        EXPECT_FALSE(stone);
        const auto areas = Named(ActionState24_02::ImpactAreaName);
        ASSERT_EQ(areas.size(), 1u) << "one impact per throw";
        // Facing +X the impact is moved by -1 on z, from 2 to 1; facing -X it stays at the contact
        // point. The area and its effect share this position.
        const Vector3 expected(3.0f, 0.0f, yaw == 90.0f ? 1.0f : 2.0f);
        ExpectNear(areas[0]->transform()->position(), expected);
        EXPECT_EQ(areas[0]->layer(), GameLayers::Hitbox());
        ExpectNear(areas[0]->transform()->localScale(), Vector3(1.0f, 2.0f, 3.0f));
        const auto effects = Shown();
        ASSERT_EQ(effects.size(), 1u);
        ExpectNear(effects[0]->transform()->position(), expected);

        Leave(*s);
        Player::Step(60);
        EXPECT_TRUE(areas[0]) << "the area outlives the state while its effect plays";
        // The long limit lets the effect play out. The wait also clears the scene for the second
        // yaw, which again expects exactly one area and one shown effect.
        Player::RunUntil([&] { return !areas[0]; }, 1200);
        EXPECT_FALSE(effects[0]->IsPlaying()) << "removed once the effect had stopped";
        EXPECT_FALSE(areas[0]);
    }
}

TEST_F(SkillState24Test, Kind9GroundTouchLandsTheProjectile) {
    auto s = Rig(9);
    EnterQuiet(*s);
    auto ground = GameObject::Create("Ground");
    ground->set_tag(AttackHitCollider::kContactTag);
    // The box spans x from -2 to 2, y from 0.75 to 1.25 and z from -1.5 to 2.5, so the bone lies
    // inside it. Here the contact comes from physics, unlike in the test with a reported contact.
    ground->transform()->set_position(Vector3(0.0f, 1.0f, 0.5f));
    ground->AddComponent<BoxCollider>()->set_size(Vector3(4.0f, 0.5f, 4.0f));
    auto& state = State<ActionState24_02>(*s);
    state.TakeInHand();
    const Ref<GameObject> stone = state.Projectile();
    state.Throw(Cue());
    Player::RunUntil([&] { return !stone; }, 30);
    EXPECT_FALSE(stone);
    EXPECT_EQ(Named(ActionState24_02::ImpactAreaName).size(), 1u);
}

TEST_F(SkillState24Test, Kind9ProjectileInFlightAtExitIsDestroyedWithoutImpact) {
    auto s = Rig(9);
    EnterQuiet(*s);
    auto& state = State<ActionState24_02>(*s);
    state.TakeInHand();
    const Ref<GameObject> stone = state.Projectile();
    state.Throw(Cue());
    // Leaves before anything is touched. The exit removes the flying projectile directly, so the
    // landing code does not run and neither an area nor an effect appears.
    Leave(*s);
    Player::Step();
    EXPECT_FALSE(stone);
    EXPECT_TRUE(Named(ActionState24_02::ImpactAreaName).empty());
    EXPECT_TRUE(Shown().empty());
}

// Each landing works on its own projectile: a later projectile in the hand survives it, and a
// projectile taken again before a throw replaces the one in the hand.
TEST_F(SkillState24Test, Kind9LandingKeepsTheNextProjectileAndASecondTakeReplacesTheFirst) {
    auto s = Rig(9);
    EnterQuiet(*s);
    auto& state = State<ActionState24_02>(*s);
    state.TakeInHand();
    const Ref<GameObject> first = state.Projectile();
    state.TakeInHand();
    const Ref<GameObject> second = state.Projectile();
    // The step lets the destruction of the replaced projectile take effect before its Ref is
    // tested.
    Player::Step();
    EXPECT_FALSE(first) << "the hand holds one projectile";
    // Throws the second projectile and empties the hand, so the next take adds a third one without
    // replacing anything.
    state.Throw(Cue());
    state.TakeInHand();
    const Ref<GameObject> third = state.Projectile();
    const auto collider = second->GetComponent<AttackHitCollider>();
    // The landing of the second must find its own projectile. If it went by the one now in the
    // hand, the third would be destroyed instead.
    collider->OnTagContact(Vector3(2.0f, 0.0f, 0.0f), collider->Attack);
    Player::Step();
    EXPECT_FALSE(second);
    ASSERT_TRUE(third) << "the landing destroys its own projectile";
    EXPECT_EQ(third->transform()->parent()->name(), ActionState24_02::BoneName);
    // The exit also removes a projectile that was taken but not thrown.
    Leave(*s);
    Player::Step();
    EXPECT_FALSE(third);
}

TEST_F(SkillState24Test, Kind9WithoutAPrefabListTheTickFails) {
    auto s = Rig(9);
    EnterQuiet(*s);
    // Removed at once, without waiting for the end of the frame, so that the call on the next line
    // already finds no list. A list on the character's root is therefore a precondition of taking
    // a projectile.
    Object::DestroyImmediate(s->rig.root->GetComponent<PrefabList>().get());
    EXPECT_THROW(State<ActionState24_02>(*s).TakeInHand(), NullReferenceException);
}

// ---- kind 18: the travelling box

TEST_F(SkillState24Test, Kind18BoxTravelsAlongItsForwardForTwoSecondsAndEndsWithItsEffect) {
    auto s = Rig(18);
    ASSERT_TRUE(s->Enter(24));
    // Shortly after the hit cue at 0.4, which launches the box with the size (1, 2, 3) given in
    // that cue.
    s->StepTo("Anim062", 0.45f);
    auto& state = State<ActionState24_11>(*s);
    ASSERT_EQ(state.Launched().size(), 1u);
    const Ref<GameObject> box = state.Launched()[0];
    ASSERT_TRUE(box);
    EXPECT_EQ(box->transform()->parent().get(), s->rig.root->transform().get());
    EXPECT_TRUE(box->GetComponent<BoxCollider>()->isTrigger());
    const auto collider = box->GetComponent<AttackHitCollider>();
    ASSERT_TRUE(collider->Attack);
    EXPECT_TRUE(collider->DestroyOnHit);
    ExpectNear(box->transform()->localScale(), Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(box->transform()->childCount(), 1);
    const Ref<Transform> blade = box->transform()->GetChild(0);
    // Only the first five characters are compared, since the name of an instance may carry a
    // suffix after the prefab's name.
    EXPECT_EQ(blade->name().substr(0, 5), "Stone") << "element 0 of the prefab list";
    ExpectNear(blade->localPosition(), Vector3::zero());
    EXPECT_NEAR(blade->localEulerAngles().x, 90.0f, 1e-2f);

    // The owner faces +X: the box's forward is the owner's; 0.1 per step, one step a frame.
    const float x0 = box->transform()->position().x;
    Player::Step(10);
    EXPECT_NEAR(box->transform()->position().x - x0, 1.0f, 0.15f);
    // Starts at 10 for the frames stepped just before. Both waits below add one per frame, so the
    // total covers the whole flight seen by the test.
    int frames = 10;
    Player::RunUntil([&] { return ++frames, s->Current() != "ActionState24_11"; }, 120);
    EXPECT_TRUE(box) << "the box outlives the state";
    Vector3 last;
    Player::RunUntil([&] {
        // The position is stored while the box still exists, because it cannot be read afterwards.
        // The end effect must appear there, within about one step of 0.1.
        if (box) last = box->transform()->position();
        return ++frames, !box;
    }, 200);
    EXPECT_FALSE(box);
    // 120 frames are two seconds at 60 frames a second; the tolerance takes up the few frames
    // between the cue and the first count.
    EXPECT_NEAR(frames, 120, 3) << "two seconds after the launch";
    const auto ends = Shown();
    ASSERT_EQ(ends.size(), 1u);
    ExpectNear(ends[0]->transform()->position(), last, 0.15f);
}

TEST_F(SkillState24Test, Kind18BoxTouchingTheGroundEndsThereAndAnEarlyExitKeepsIt) {
    auto s = Rig(18);
    EnterQuiet(*s);
    auto& state = State<ActionState24_11>(*s);
    auto turned = Cue(Vector3(0.0f, 1.0f, 1.0f));
    turned->VectorC = Vector3(0.0f, 90.0f, 0.0f);  // the box faces the owner's right
    // Taken before the launch, so the final check shows that everything the launch registered has
    // been released.
    const size_t timers = TimerCount();
    state.Launch(turned);
    const Ref<GameObject> box = state.Launched()[0];
    const Vector3 start = box->transform()->position();
    Player::Step();
    ExpectNear(box->transform()->position() - start, box->transform()->forward() * 0.1f);
    // The owner's yaw of 90 plus the cue's 90 gives 180, which looks along -Z. The box travels
    // along its own forward, not the owner's.
    EXPECT_NEAR(box->transform()->forward().z, -1.0f, 1e-3f) << "facing +X, the right is -Z";
    Leave(*s);
    Player::Step(5);
    ASSERT_TRUE(box) << "a hit reaction does not remove the box";
    const Vector3 before = box->transform()->position();
    const auto ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
    ground->gameObject()->set_tag(AttackHitCollider::kContactTag);
    ground->transform()->set_position(Vector3(50.0f, 50.0f, 50.0f));  // touched by the call below only
    box->GetComponent<AttackHitCollider>()->OnTriggerContact(ground.get());
    Player::Step();
    EXPECT_FALSE(box);
    const auto ends = Shown();
    ASSERT_EQ(ends.size(), 1u);
    ExpectNear(ends[0]->transform()->position(), before, 0.15f);
    // Waits out the two seconds the box would have lived. It is already gone, so the timer has to
    // end without it.
    Player::Step(120);
    EXPECT_EQ(TimerCount(), timers) << "no timer of the launch outlives its two seconds";
}

// ---- kind 20: the travelling effect and box

TEST_F(SkillState24Test, Kind20ShotStartsAtTheUnmirroredOffsetAndFollowsTheOwnersFacing) {
    for (const float yaw : {90.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        auto s = Rig(20);
        EnterQuiet(*s);
        Face(*s, yaw);
        auto& state = State<ActionState24_13>(*s);
        state.Fire(Cue(Vector3(0.5f, 1.0f, 1.5f)));
        const Ref<PooledEffect> effect = state.ShotEffect();
        const Ref<GameObject> box = state.HitboxObject();
        ASSERT_TRUE(effect);
        ASSERT_TRUE(box);
        // The offset (0.5, 1, 1.5) becomes (1.5, 1, 0.5): the forward part goes to world x and the
        // side part to world z. Both yaws expect the same point, so the start does not swap sides
        // with the facing.
        ExpectNear(effect->transform()->position(), Vector3(1.5f, 1.0f, 0.5f));
        ExpectNear(box->transform()->position(), Vector3(1.5f, 1.0f, 0.5f));
        // The effect is turned 90 degrees less than the owner: 90 gives 0, and 270 gives 180.
        EXPECT_NEAR(effect->transform()->eulerAngles().y, yaw == 90.0f ? 0.0f : 180.0f, 1e-2f);
        ExpectNear(box->transform()->localScale(), Vector3(1.0f, 2.0f, 3.0f));
        const float x0 = box->transform()->position().x;
        const float sign = yaw == 90.0f ? 1.0f : -1.0f;
        // Five frames at 0.2 make 1.0 along the facing. The tolerance of 0.25 allows for one step
        // more or less.
        Player::Step(5);
        const float x1 = box->transform()->position().x;
        EXPECT_NEAR(x1 - x0, sign * 1.0f, 0.25f);
        EXPECT_NEAR(effect->transform()->position().x, x1, 1e-3f);
        // The direction is taken from the owner at each step, so a shot already in flight reverses
        // too and covers 1.0 the other way.
        Face(*s, yaw == 90.0f ? 270.0f : 90.0f);  // the owner turns about
        Player::Step(5);
        EXPECT_NEAR(box->transform()->position().x - x1, -sign * 1.0f, 0.25f);
    }
}

// Each shot moves its own box and effect; exit ends every shot of the run, and each timer is
// released at its first step after its box is gone.
TEST_F(SkillState24Test, Kind20SecondShotLeavesTheFirstMovingAndExitEndsBoth) {
    auto s = Rig(20);
    EnterQuiet(*s);
    auto& state = State<ActionState24_13>(*s);
    const size_t timers = TimerCount();
    state.Fire(Cue());
    const Ref<GameObject> firstBox = state.HitboxObject();
    const Ref<PooledEffect> firstEffect = state.ShotEffect();
    Player::Step(3);
    state.Fire(Cue());
    const Ref<GameObject> secondBox = state.HitboxObject();
    const Ref<PooledEffect> secondEffect = state.ShotEffect();
    const float a = firstBox->transform()->position().x, b = secondBox->transform()->position().x;
    // Four steps of 0.2 make 0.8 for both boxes. If both timers moved the latest box, the second
    // would cover 1.6 and the first would stand still.
    Player::Step(4);
    EXPECT_NEAR(firstBox->transform()->position().x - a, 0.8f, 0.25f) << "the first keeps its pace";
    EXPECT_NEAR(secondBox->transform()->position().x - b, 0.8f, 0.25f) << "the second is not stepped twice";
    // One timer for each shot. The exit destroys the boxes, and the three frames after it give
    // each timer the step in which it notices and ends.
    EXPECT_EQ(TimerCount(), timers + 2);
    Leave(*s);
    Player::Step(3);
    EXPECT_FALSE(firstBox);
    EXPECT_FALSE(secondBox);
    EXPECT_FALSE(firstEffect->gameObject()->activeSelf());
    EXPECT_FALSE(secondEffect->gameObject()->activeSelf());
    EXPECT_EQ(TimerCount(), timers);
}

// ---- kind 21: the held item

TEST_F(SkillState24Test, Kind21ShowsTheItemOnTheFirstTickFacesTheUnitAndRemovesItOnTheNext) {
    auto s = Rig(21);
    Face(*s, 270.0f);
    ASSERT_TRUE(s->Enter(24));
    // Two frames stay well before the signal at 0.2, so no item is held yet and the character must
    // keep facing away.
    Player::Step(2);
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f) << "no turning before the item is held";
    s->StepTo("Anim062", 0.3f);
    auto& state = State<ActionState24_10>(*s);
    const Ref<ParentConstraint> held = state.HeldItem();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->transform()->parent().get(), s->highlight->transform().get());
    // The item hangs under the highlight object in the hierarchy but follows the bone through the
    // constraint, with full weight on its one checked source.
    EXPECT_EQ(held->GetSource(0).sourceTransform()->name(), ActionState24_10::BoneName);
    EXPECT_FLOAT_EQ(held->GetSource(0).weight(), 1.0f);
    EXPECT_NEAR(Yaw(*s), 90.0f, 1e-3f) << "facing the unit while it is held";
    scene.unit->transform()->set_position(Vector3(0.0f, 0.0f, 2.0f));
    // Turned away again by hand: with the unit level on x, the yaw of 270 must survive a frame in
    // which the item is held.
    Face(*s, 270.0f);
    Player::Step();
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f) << "level on x keeps the yaw";
    s->StepTo("Anim062", 0.65f);
    EXPECT_FALSE(held) << "the next tick removes it";
    // The flag stays set after the item is gone, so it says that this run has shown an item, not
    // that one is held now.
    EXPECT_TRUE(state.ItemShown());
}

TEST_F(SkillState24Test, Kind21ExitRemovesTheItemAndTheNextRunStartsWithout) {
    for (const bool byHit : {true, false}) {
        SCOPED_TRACE(byHit ? "a hit reaction" : "the action's end");
        auto s = Rig(21);
        EnterQuiet(*s);
        // The reference is used again after the action was left and entered a second time. That
        // works because the machine keeps the same state object, which is also why the entry has
        // to reset its fields.
        auto& state = State<ActionState24_10>(*s);
        // The same method does both ticks: the first call in a run shows the item and the next one
        // removes it.
        state.ShowOrRemove();
        const Ref<ParentConstraint> held = state.HeldItem();
        ASSERT_TRUE(held);
        if (byHit) Leave(*s);
        else Finish(*s);
        Player::Step();
        EXPECT_FALSE(held);
        if (byHit) continue;  // the hit reaction's own way back is not this test's
        ASSERT_TRUE(Reenter(*s, 24));
        ASSERT_EQ(s->Current(), "ActionState24_10");
        EXPECT_FALSE(state.ItemShown());
        EXPECT_FALSE(state.HeldItem());
        state.ShowOrRemove();
        EXPECT_TRUE(state.HeldItem()) << "the first tick of the new run shows an item";
    }
}

TEST_F(SkillState24Test, APlayerTaggedKind21HoldsTheItemWithoutTurning) {
    auto s = Rig(21, true);
    EnterQuiet(*s);
    Face(*s, 270.0f);
    State<ActionState24_10>(*s).ShowOrRemove();
    // The unit stands on +X, so an untagged character holding the item would have turned to 90 by
    // now.
    Player::Step(3);
    EXPECT_TRUE(State<ActionState24_10>(*s).HeldItem());
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f);
}

}  // namespace
}  // namespace kindatest
