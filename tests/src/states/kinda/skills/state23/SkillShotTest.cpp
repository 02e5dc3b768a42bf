/*
 * Exercises the throwing, shooting and leaping skill states of several character kinds inside a
 * running scene, checking what they spawn, how it moves and what is cleaned up. A test builds a
 * rig and enters event 23 or 24. It then either steps the animation so that its cues drive the
 * state, or parks the animator on another clip and calls the state's methods itself. Scene, timers
 * and target holder are shared with the states, so moving the unit or counting timers is how tests
 * steer and observe them. A Ref turns false once its object is destroyed, which is how the
 * clean-up checks work.
 */
#include "src/states/kinda/SkillFixture.h"

#include "character/visuals/CharacterVisuals.h"
#include "character/hits/HitBox.h"
#include "field/objects/BreakableMapObject.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/state/GameState.h"
#include "presentation/scene/PrefabList.h"
#include "presentation/time/TimerManager.h"
#include "states/kinda/skills/state23/ActionState23_05.h"
#include "states/kinda/skills/state23/ActionState23_09.h"
#include "states/kinda/skills/state23/ActionState23_11.h"
#include "states/kinda/skills/state23/ActionState23_12.h"
#include "states/kinda/skills/state23/ActionState23_13.h"
#include "states/kinda/skills/state23/ActionState23_14.h"
#include "states/kinda/skills/state23/ActionState23_17.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace kindatest {
namespace {

// The function-local static loads the asset once for the whole run, and CharacterController() is
// called inside the initialiser so that it comes before that load.
inline Ref<RuntimeAnimatorController> ShotController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        CharacterController();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindAShots")
            .WaitForCompletion();
    }();
    return controller;
}

// A kind-A character at the origin facing +x on the shot animator (state 61: signal A at 0.2, an
// effect cue at 0.3, a hit cue at 0.4 with offset (0, 1, 1.5), signal B at 0.6), with a prefab list
// (a breakable throwable at 0), the hand and charge bones, and visuals with a weapon part of type 1
// and an attach part of type 3. The player unit stands at (5, 0, 2).
class SkillShotTest : public ::testing::Test {
protected:
    SkillScene scene;
    // The fixture owns the prefab through this pointer, while the PrefabList in each rig holds
    // only a Ref made from the raw pointer. The prefab must therefore live as long as the rigs
    // that spawn from it.
    std::shared_ptr<GameObject> rock = GameObject::CreateAsset("Rock");

    SkillShotTest() {
        rock->AddComponent<ParentConstraint>();
        rock->AddComponent<BreakableMapObject>();
        rock->AddComponent<SphereCollider>()->set_isTrigger(true);
    }

    // Builds a fresh rig for one kind. The callback captures the fixture for the rock prefab and
    // adds everything that the tested states look up on the character: controller, step lengths,
    // prefabs, bones and visuals.
    std::unique_ptr<SkillRig> Rig(int32_t kind, bool player = false) {
        return std::make_unique<SkillRig>(kind, 1, player, [this](KindARig& r) {
            r.animator->set_runtimeAnimatorController(ShotController());
            r.animator->set_keepAnimatorStateOnDisable(true);  // the boomerang's freeze resumes the pose
            // The three step lengths differ on purpose, because the distance travelled then shows
            // which one a state used: kind 20 moves 0.1 per step, kind 16 moves 0.2 and kind 13
            // moves 0.3.
            r.params->ProjectileStepA = 0.1f;
            r.params->ProjectileStepB = 0.2f;
            r.params->ProjectileStepC = 0.3f;
            r.root->AddComponent<PrefabList>()->Prefabs = {Ref<GameObject>(rock.get())};
            // Both bones exist on every rig, whatever its kind. Tests tell them apart by name, as
            // they share one local position.
            for (const char* name : {ActionState23_09::BoneName, ActionState23_17::BoneName}) {
                auto bone = GameObject::Create(name);
                bone->transform()->SetParent(r.root->transform().get(), false);
                bone->transform()->set_localPosition(Vector3(0.0f, 1.0f, 0.5f));
            }
            auto visuals = r.root->AddComponent<CharacterVisuals>();
            // The order matters: type 1 comes first, so CurrentGroups[0] is the weapon that the
            // boomerang tests expect to be hidden and shown again.
            for (int32_t type : {1, 3}) {
                auto part = GameObject::Create(type == 1 ? "Weapon" : "Hand");
                part->transform()->SetParent(r.root->transform().get(), false);
                CharacterVisuals::PartGroup group;
                group.Type = type;
                group.Objects = {part};
                visuals->CurrentGroups.push_back(group);
            }
            r.parameters->Visuals = visuals;
        });
    }
    template <class S>
    static S& State(const SkillRig& s) {
        // The reference form of dynamic_cast throws std::bad_cast if the machine is in some other
        // state, so a wrong state ends the test here instead of yielding a null pointer.
        return dynamic_cast<S&>(*s.CurrentState());
    }
    // Enters event 23 with the idle clip in place of the action's, so that only the test raises cues.
    static void EnterQuiet(const SkillRig& s, int32_t event = 23) {
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on to its next statement.
        ASSERT_TRUE(s.Enter(event));
        s.rig.animator->Play("Anim002", 0, 0.0f);
    }
    // Offers the event each frame until the machine takes it (the state after a run settles first),
    // then lets one frame take it.
    static bool Reenter(const SkillRig& s, int32_t event) {
        // The condition has a side effect: SendEvent is offered again on each check until it
        // returns true, for at most 300 frames. The result says whether the event was taken, and
        // the extra step runs in either case.
        const bool taken = Player::RunUntil([&] { return s.rig.Machine().SendEvent(event); }, 300);
        Player::Step();
        return taken;
    }
    // Yaw 90 looks along +x and yaw 270 along -x. At yaw 90 a local offset of (0, 1, 1.5)
    // therefore lies at (1.5, 1, 0) in the world. Facing left reads as 270, not -90.
    static float Yaw(const SkillRig& s) { return s.rig.root->transform()->eulerAngles().y; }
    static void Face(const SkillRig& s, float yaw) { s.rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, yaw, 0.0f)); }
    // The default offset equals that of the animation's hit cue, so a direct call behaves like the
    // cue. VectorB has three different values so that a swapped axis shows up in the hitbox scale.
    static std::shared_ptr<HitDefinition> Cue(Vector3 offset = Vector3(0.0f, 1.0f, 1.5f), float endTime = 0.9f) {
        auto cue = std::make_shared<HitDefinition>();
        cue->VectorA = offset;
        cue->VectorB = Vector3(1.0f, 2.0f, 3.0f);
        cue->Value4 = endTime;
        return cue;
    }
    // Searches by component and then by name. An object that carries both component types is
    // listed twice, so a size of 1 also depends on the hitbox having just one of them.
    static std::vector<Ref<GameObject>> Named(const std::string& name) {
        std::vector<Ref<GameObject>> found;
        for (const auto& c : Object::FindObjectsOfType<AttackHitCollider>())
            if (c->gameObject()->name() == name) found.push_back(c->gameObject());
        for (const auto& b : Object::FindObjectsOfType<HitBox>())
            if (b->gameObject()->name() == name) found.push_back(b->gameObject());
        return found;
    }
    // The timer list is global, so tests compare against a count taken beforehand and do not
    // expect zero.
    static size_t TimerCount() { return GlobalGameState::Timers()->Timers().size(); }
};

// ---- kind 17: throw, then close in

TEST_F(SkillShotTest, Kind17ThrowsAtTheUnitChasesItAndFinishesCloserThanFour) {
    auto s = Rig(17);
    ASSERT_TRUE(s->Enter(23));
    EXPECT_EQ(s->rig.character->HighlightMode(), 2);
    // 0.3 lies between signal A at 0.2 and the hit cue at 0.4, so the object already exists but is
    // still held.
    s->StepTo("Anim061", 0.3f);
    ASSERT_EQ(s->Current(), "ActionState23_05");
    auto& state = State<ActionState23_05>(*s);
    const Ref<BreakableMapObject> thrown = state.ThrownObject();
    ASSERT_TRUE(thrown);
    const auto constraint = thrown->GetComponent<ParentConstraint>();
    EXPECT_EQ(thrown->transform()->parent().get(), s->highlight->transform().get());
    EXPECT_EQ(constraint->GetSource(0).sourceTransform()->name(), ActionState23_09::BoneName);

    s->StepTo("Anim061", 0.45f);  // the hit cue throws
    EXPECT_FALSE(thrown->transform()->parent());
    EXPECT_EQ(constraint->sourceCount(), 0);
    const auto collider = thrown->GetComponent<AttackHitCollider>();
    ASSERT_TRUE(collider);
    ASSERT_TRUE(collider->Attack);
    EXPECT_FALSE(collider->TagContactOnly) << "the thrown object hits by itself";
    const Vector3 v = thrown->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(v.x, 0.0f);
    // Comparing the ratio leaves the throw speed out of the check. With the unit at (5, 0, 2) the
    // direction gives 2 / 5 = 0.4.
    EXPECT_NEAR(v.z / v.x, 2.0f / 5.0f, 0.05f) << "along the offset to the unit";
    EXPECT_NEAR(Yaw(*s), 90.0f, 1e-3f);

    s->StepTo("Anim159", 0.0f);
    ASSERT_TRUE(state.Waiting());
    Player::Step();
    const Vector3 input = KindASkillParts::Mover(*s->rig.character)->MoveInput();
    ExpectNear(input, Vector3(5.0f, 0.0f, 2.0f).normalized());
    // The distance is sqrt(25 + 4), about 5.39, which is still above the limit of 4.
    EXPECT_FALSE(state.Closed()) << "about 5.4 away";
    // The new place is sqrt(9 + 1), about 3.16 away, and on the other side. One frame thus tests
    // both the closing distance and the turn to 270.
    scene.unit->transform()->set_position(Vector3(-3.0f, 0.0f, 1.0f));
    Player::Step();
    EXPECT_TRUE(state.Closed());
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f);
    EXPECT_TRUE(KindASkillParts::Mover(*s->rig.character)->UseRootMotion());
    Player::RunUntil([&] { return s->Current() != "ActionState23_05"; }, 120);
    EXPECT_EQ(s->Current(), "KindAIdleState") << "the finishing animation's end";
    EXPECT_FALSE(thrown) << "exit removes the thrown object";

    // A second run chases again.
    scene.unit->transform()->set_position(Vector3(9.0f, 0.0f, 0.0f));
    s->rig.animator->Play("Anim002", 0, 0.0f);  // the hub's own clip, which this animator lacks
    Player::Step();
    ASSERT_TRUE(Reenter(*s, 23));
    ASSERT_EQ(s->Current(), "ActionState23_05");
    // The last run ended with both Waiting and Closed set. Reading them again here and below shows
    // that neither carries over into the new run.
    EXPECT_FALSE(State<ActionState23_05>(*s).Waiting());
    s->StepTo("Anim159", 0.0f);
    Player::Step();
    EXPECT_TRUE(State<ActionState23_05>(*s).Waiting());
    EXPECT_FALSE(State<ActionState23_05>(*s).Closed());
}

TEST_F(SkillShotTest, Kind17AtEqualXThrowsWithoutTurningAndAUnitAlreadyCloseFinishesAtOnce) {
    // An x offset of 0 gives neither left nor right, and a distance of 3 is already below 4, so
    // this one position covers both halves of the test.
    scene.unit->transform()->set_position(Vector3(0.0f, 0.0f, 3.0f));
    auto s = Rig(17);
    EnterQuiet(*s);
    // The rig starts at yaw 90. Turning it to 270 first makes an unwanted turn to the right
    // visible.
    Face(*s, 270.0f);
    auto& state = State<ActionState23_05>(*s);
    state.Spawn();
    const Ref<BreakableMapObject> thrown = state.ThrownObject();
    state.Throw(Cue());
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f);
    const Vector3 v = thrown->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_GT(v.z, 0.0f);
    // Jumping to 0.99 lets the throw clip run out within a few frames.
    s->rig.animator->Play("Anim061", 0, 0.99f);
    Player::RunUntil([&] { return state.Waiting(); }, 10);  // the throw animation ends
    Player::Step();  // the first chase frame, 3 from the unit
    EXPECT_TRUE(state.Closed());
    // During a cross-fade the finishing clip is the next state, and afterwards it is the current
    // one. Either counts, as the blend may or may not be over by this frame.
    EXPECT_TRUE(s->rig.animator->GetNextAnimatorStateInfo(0).IsName("Anim160") ||
                s->rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Anim160"));
}

TEST_F(SkillShotTest, Kind17LeavingBeforeOrAfterTheThrowRemovesTheObject) {
    // The two cases need separate checks because the throw detaches the object from the character.
    // Afterwards its removal can no longer follow from its parent and must come from the state's
    // exit.
    for (const bool thrownFirst : {false, true}) {
        SCOPED_TRACE(thrownFirst ? "after the throw" : "before the throw");
        auto s = Rig(17);
        EnterQuiet(*s);
        auto& state = State<ActionState23_05>(*s);
        state.Spawn();
        const Ref<BreakableMapObject> thrown = state.ThrownObject();
        if (thrownFirst) state.Throw(Cue());
        s->rig.Machine().SendEvent(47);
        Player::Step(2);
        EXPECT_FALSE(thrown);
        EXPECT_EQ(s->rig.character->HighlightMode(), 1);
    }
}

// The touch breaks the object its throw released, not the one a later spawn holds.
TEST_F(SkillShotTest, Kind17TouchBreaksItsOwnObject) {
    auto s = Rig(17);
    EnterQuiet(*s);
    auto& state = State<ActionState23_05>(*s);
    state.Spawn();
    const Ref<BreakableMapObject> first = state.ThrownObject();
    state.Throw(Cue());
    std::vector<std::shared_ptr<AttackSpec>> hits;
    first->Hit += [&](const std::shared_ptr<AttackSpec>& attack) { hits.push_back(attack); };
    // The second spawn changes what ThrownObject() returns. A contact handler that looked the
    // object up at the time of the touch would now break the wrong one, so it has to remember its
    // own.
    state.Spawn();
    const Ref<BreakableMapObject> second = state.ThrownObject();
    const auto collider = first->GetComponent<AttackHitCollider>();
    // Raising the contact directly makes the test independent of physics, and passing the
    // collider's own Attack allows the identity check below.
    collider->OnTagContact(first->transform()->position(), collider->Attack);
    EXPECT_TRUE(first->IsBroken);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], collider->Attack);
    EXPECT_FALSE(second->IsBroken);
}

TEST_F(SkillShotTest, Kind17WithoutAPlayerUnitTheThrowFails) {
    auto s = Rig(17);
    EnterQuiet(*s);
    auto& state = State<ActionState23_05>(*s);
    state.Spawn();
    // The unit is removed only after Spawn, so the exception can come from Throw alone.
    scene.battle->SetPlayerCharacter({});
    EXPECT_THROW(state.Throw(Cue()), NullReferenceException);
}

// ---- kind 21: lob

TEST_F(SkillShotTest, Kind21LobsUnnormalisedAndItsImpactPlacesTheHitboxTwoAbove) {
    auto s = Rig(21);
    ASSERT_TRUE(s->Enter(23));
    EXPECT_EQ(s->rig.character->HighlightMode(), 5);
    s->StepTo("Anim061", 0.3f);
    auto& state = State<ActionState23_09>(*s);
    const Ref<GameObject> thrown = state.ThrownObject();
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->transform()->parent()->name(), ActionState23_09::BoneName);
    s->StepTo("Anim061", 0.45f);
    EXPECT_NEAR(state.ReleaseTime(), 0.4f, 0.02f);
    EXPECT_FALSE(thrown->transform()->parent());
    const auto collider = thrown->GetComponent<AttackHitCollider>();
    EXPECT_TRUE(collider->TagContactOnly);
    // The velocity is the raw offset to the unit plus 3 upwards, here (5, 3, 2), so a unit further
    // away gets a faster lob. Kind 17 is checked for direction only.
    const Vector3 v = thrown->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 5.0f, 0.05f);
    EXPECT_NEAR(v.z, 2.0f, 0.05f);
    EXPECT_GT(v.y, 2.0f) << "3 up, less what gravity took since";

    collider->OnTagContact(Vector3(4.0f, 0.0f, 2.0f), collider->Attack);
    Player::Step();
    EXPECT_FALSE(thrown);
    EXPECT_EQ(scene.camera->shakes, std::vector<int32_t>{24});
    const auto boxes = Named(KindASkillActs::ImpactHitboxName);
    ASSERT_EQ(boxes.size(), 1u);
    ExpectNear(boxes[0]->transform()->position(), Vector3(4.0f, 2.0f, 2.0f));
    // Removed after the cue's end time (0.9) less the release time (about 0.4).
    Player::Step(24);
    // The lifetime is 0.9 - 0.4 = 0.5, or about 30 frames of 1/60 s. After 25 frames the hitbox
    // must still be there, and after 35 it must be gone.
    EXPECT_EQ(Named(KindASkillActs::ImpactHitboxName).size(), 1u);
    Player::Step(10);
    EXPECT_TRUE(Named(KindASkillActs::ImpactHitboxName).empty());
}

TEST_F(SkillShotTest, Kind21UnitAboveLobsStraightUpAndANullSpecPlaysTheEffectOnly) {
    scene.unit->transform()->set_position(Vector3(0.0f, 4.0f, 0.0f));
    auto s = Rig(21);
    EnterQuiet(*s);
    Face(*s, 270.0f);
    auto& state = State<ActionState23_09>(*s);
    state.TakeUp();
    Player::Step();
    EXPECT_NEAR(Yaw(*s), 270.0f, 1e-3f) << "no turn at the same x";
    const Ref<GameObject> first = state.ThrownObject();
    state.Release(Cue());
    // The unit is 4 above, so the vertical speed is 4 + 3 = 7 with nothing sideways. No frame runs
    // between the release and this check, so gravity has not yet acted.
    ExpectNear(first->GetComponent<Rigidbody>()->velocity(), Vector3(0.0f, 7.0f, 0.0f), 0.05f);

    state.TakeUp();  // the next object in the hand
    const Ref<GameObject> held = state.ThrownObject();
    // With a null spec the object is still removed and the camera still shakes once, but no impact
    // hitbox appears.
    first->GetComponent<AttackHitCollider>()->OnTagContact(Vector3(1.0f, 0.0f, 0.0f), nullptr);
    Player::Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(held) << "the impact removes its own object";
    EXPECT_EQ(scene.camera->shakes.size(), 1u);
    EXPECT_TRUE(Named(KindASkillActs::ImpactHitboxName).empty());
}

// ---- kind 12: boomerang

TEST_F(SkillShotTest, Kind12BoomerangStartsAtTheOffsetByFacing) {
    for (const float yaw : {90.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        // The unit stands on the side the character faces, so a turn towards it would leave the
        // yaw as set.
        scene.unit->transform()->set_position(Vector3(yaw == 90.0f ? 5.0f : -5.0f, 0.0f, 2.0f));
        auto s = Rig(12);
        EnterQuiet(*s);
        Face(*s, yaw);
        auto& state = State<ActionState23_11>(*s);
        state.Throw(Cue(Vector3(0.5f, 1.0f, 1.5f)));
        const Ref<GameObject> hitbox = state.HitboxObject();
        // This is not a plain rotation of the offset (0.5, 1, 1.5). The forward part 1.5 goes to x
        // with the sign of the facing, while the side part 0.5 goes to z unchanged. A true
        // rotation at yaw 90 would give z = -0.5.
        ExpectNear(hitbox->transform()->position(), Vector3(yaw == 90.0f ? 1.5f : -1.5f, 1.0f, 0.5f));
        ExpectNear(hitbox->transform()->lossyScale(), Vector3(1.0f, 2.0f, 3.0f), 1e-2f);
        EXPECT_FALSE(s->rig.parameters->Visuals->CurrentGroups[0].Objects[0]->activeSelf()) << "the weapon is hidden";
    }
}

TEST_F(SkillShotTest, Kind12BoomerangTurnsOnceAtOneSecondFreezesAndRestoresOnReturn) {
    auto s = Rig(12);
    ASSERT_TRUE(s->Enter(23));
    s->StepTo("Anim061", 0.45f);
    auto& state = State<ActionState23_11>(*s);
    const Ref<GameObject> hitbox = state.HitboxObject();
    ASSERT_TRUE(hitbox);
    // The carrier is what travels and turns, with the hitbox as its child. Its yaw is 180 on the
    // way out and 0 on the way back.
    const Ref<Transform> carrier = hitbox->transform()->parent();
    ASSERT_TRUE(carrier);
    const float startX = carrier->position().x;
    EXPECT_NEAR(carrier->eulerAngles().y, 180.0f, 1e-2f);
    // A target hit on the way out.
    auto target = GameObject::Create("Target")->AddComponent<HitTargetLog>();
    const auto collider = hitbox->GetComponent<AttackHitCollider>();
    // The hit is recorded by hand in the target's log and in the collider's touched list. The turn
    // at the far point must clear it, or the returning boomerang could not hit the same target
    // again.
    target->RecordHit(collider->Attack, hitbox);
    collider->TouchedLogs.push_back(target);
    ASSERT_TRUE(target->HitIdsOf(hitbox) && !target->HitIdsOf(hitbox)->empty());

    Player::RunUntil([&] { return !s->rig.animator->enabled(); }, 30);  // signal B freezes the animator
    ASSERT_FALSE(s->rig.animator->enabled());
    // The outward leg is about 10 units in one second. The threshold of 9.9 leaves room for
    // rounding, and 70 frames leave some over the 60 needed.
    Player::RunUntil([&] { return carrier->position().x >= startX + 9.9f; }, 70);
    EXPECT_NEAR(carrier->eulerAngles().y, 0.0f, 1e-2f) << "turned at the far point";
    EXPECT_TRUE(!target->HitIdsOf(hitbox) || target->HitIdsOf(hitbox)->empty()) << "hittable again";
    Player::Step(20);
    EXPECT_NEAR(carrier->eulerAngles().y, 0.0f, 1e-2f) << "only once";
    EXPECT_EQ(s->Current(), "ActionState23_11") << "the frozen animation cannot end";

    Player::RunUntil([&] { return !hitbox; }, 70);
    EXPECT_FALSE(hitbox);
    // The state is still active here, so it is the boomerang's return and not the state's exit
    // that re-enables the animator and shows the weapon. The clip can then play to its end and
    // lead to idle.
    EXPECT_TRUE(s->rig.animator->enabled());
    EXPECT_TRUE(s->rig.parameters->Visuals->CurrentGroups[0].Objects[0]->activeSelf());
    Player::RunUntil([&] { return s->Current() != "ActionState23_11"; }, 120);
    EXPECT_EQ(s->Current(), "KindAIdleState");
}

TEST_F(SkillShotTest, Kind12LeavingRestoresAtOnceAndASecondThrowOwnsTheCarrier) {
    auto s = Rig(12);
    EnterQuiet(*s);
    auto& state = State<ActionState23_11>(*s);
    state.Throw(Cue());
    const Ref<GameObject> first = state.HitboxObject();
    Player::Step(10);
    state.Throw(Cue());
    const Ref<GameObject> second = state.HitboxObject();
    Player::Step();
    EXPECT_FALSE(first) << "the earlier boomerang ends with the new throw";
    ASSERT_TRUE(second);
    // Called by hand in place of signal B, since the idle clip raises no cues. It also means that
    // leaving the state later has a stopped animator to restore.
    state.Freeze();
    Player::Step(70);
    EXPECT_TRUE(second) << "the earlier return never removes the newer hitbox";

    // Leaves while the second boomerang is still out, so exit has to do at once what the return
    // would have done.
    s->rig.Machine().SendEvent(47);
    Player::Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(s->rig.animator->enabled());
    EXPECT_TRUE(s->rig.parameters->Visuals->CurrentGroups[0].Objects[0]->activeSelf());
    EXPECT_EQ(s->rig.character->HighlightMode(), 1);
}

// ---- kind 12 on event 24: two-phase leap

TEST_F(SkillShotTest, Kind12LeapSteersAtTheTargetUntilItsEffectEnds) {
    struct Case {
        bool player;
        Vector3 target;
    };
    // The second case is player-tagged and puts the target away from the unit, which shows that
    // the leap follows the target there. The third target is straight above, so it has no
    // horizontal direction.
    for (const Case& c : {Case{false, Vector3(5.0f, 0.0f, 2.0f)}, Case{true, Vector3(-3.0f, 0.0f, -4.0f)},
                          Case{false, Vector3(0.0f, 6.0f, 0.0f)}}) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.target.x);
        scene.unit->transform()->set_position(c.player ? Vector3(5.0f, 0.0f, 2.0f) : c.target);
        auto other = GameObject::Create("Target");
        other->transform()->set_position(c.target);
        GameState::TargetHolder.SetValue(Ref<CharacterBase>(other->AddComponent<TestKindA>().get()));
        auto s = Rig(12, c.player);
        ASSERT_TRUE(s->Enter(24));
        ASSERT_EQ(s->Current(), "ActionState23_12");
        auto& state = State<ActionState23_12>(*s);
        s->StepTo("Anim062", 0.3f);
        ASSERT_TRUE(state.LeapEffect());
        EXPECT_EQ(state.LeapEffect()->Owner().get(), s->rig.root.get()) << "attached to the character";
        s->StepTo("Anim160", 0.0f);
        Player::Step();
        ASSERT_TRUE(state.Leaping());
        // The input is the unit direction divided by 1.5 and keeps its vertical part. For (-3, 0,
        // -4) the length is 5, giving (-0.6, 0, -0.8) and then about (-0.4, 0, -0.53).
        ExpectNear(KindASkillParts::Mover(*s->rig.character)->MoveInput(), c.target.normalized() / 1.5f);
        EXPECT_FALSE(KindASkillParts::Mover(*s->rig.character)->UseRootMotion());
        EXPECT_NEAR(Yaw(*s), c.target.x < 0.0f ? 270.0f : 90.0f, 1e-3f);
        Player::Step(3);
        EXPECT_EQ(s->Current(), "ActionState23_12") << "while the effect plays";
        // Deactivating the effect stands in for its natural end. The state watches the effect
        // itself, so the leap lasts exactly as long as the effect is active.
        state.LeapEffect()->Deactivate();
        Player::Step();
        EXPECT_EQ(s->Current(), "KindAIdleState") << "the effect ran out";
        // The holder is global and outlives the rig, so it is emptied before the next case and
        // before other tests run.
        GameState::TargetHolder.SetValue({});
    }
}

TEST_F(SkillShotTest, Kind12LeapWithTheLastRunsEffectEndsAtOnce) {
    auto s = Rig(12);
    ASSERT_TRUE(s->Enter(24));
    s->StepTo("Anim062", 0.3f);
    s->rig.Machine().SendEvent(0);
    Player::Step(2);
    ASSERT_TRUE(Reenter(*s, 24));
    auto& state = State<ActionState23_12>(*s);
    ASSERT_TRUE(state.LeapEffect()) << "the last run's, deactivated";
    // Starting at 0.99 skips the cue that would spawn a new effect, so the leap begins with the
    // old inactive one and ends because of it.
    s->rig.animator->Play("Anim062", 0, 0.99f);  // the take-off ends before its signal
    Player::RunUntil([&] { return state.Leaping() || s->Current() != "ActionState23_12"; }, 10);
    Player::Step(2);
    EXPECT_NE(s->Current(), "ActionState23_12");
}

// ---- kind 16: hand effects and the stepped shot

TEST_F(SkillShotTest, Kind16ShotStepsAlongTheFacingReversesWithItAndReleasesItsTimer) {
    auto s = Rig(16);
    ASSERT_TRUE(s->Enter(23));
    s->StepTo("Anim061", 0.25f);
    size_t hands = 0;
    for (const auto& c : Object::FindObjectsOfType<ParentConstraint>())
        if (c->gameObject()->activeInHierarchy() && c->sourceCount() > 0 &&
            c->GetSource(0).sourceTransform().get() == s->rig.parameters->Visuals->GetAttachTransforms()[1].get())
            ++hands;
    EXPECT_GE(hands, 1u) << "a hand effect on the attach part";
    // Counted after the hand effects have appeared, so the one extra timer seen below belongs to
    // the shot.
    const size_t timers = TimerCount();
    s->StepTo("Anim061", 0.41f);
    auto& state = State<ActionState23_13>(*s);
    const Ref<GameObject> hitbox = state.HitboxObject();
    ASSERT_TRUE(hitbox);
    EXPECT_EQ(TimerCount(), timers + 1);
    const float x0 = hitbox->transform()->position().x;
    EXPECT_NEAR(x0, 1.5f, 0.25f) << "the cue's forward offset along x";
    Player::Step(10);
    // The tolerance of 0.21 is one step of 0.2 plus rounding, because the timer may tick once more
    // or less than the ten frames counted.
    EXPECT_NEAR(hitbox->transform()->position().x - x0, 10 * 0.2f, 0.21f);
    EXPECT_NEAR(state.ShotEffect()->transform()->position().x, hitbox->transform()->position().x, 1e-4f);
    const float x1 = hitbox->transform()->position().x;
    // The shot reads its owner's facing at each step and not just when fired, so turning the
    // character sends a shot already in flight back the other way.
    Face(*s, 270.0f);
    Player::Step(5);
    EXPECT_NEAR(hitbox->transform()->position().x, x1 - 5 * 0.2f, 0.21f) << "the owner turned about";

    // The state is not left here. The shot's timer has to notice by itself that its hitbox is gone
    // and then release its slot.
    Object::Destroy(hitbox.get());  // the hitbox's own end
    Player::Step(2);
    ASSERT_FALSE(hitbox);
    Player::Step();
    EXPECT_EQ(TimerCount(), timers) << "released at the next step";
}

// Each shot moves its own objects, once per interval; a frame time of 0 at firing still steps.
TEST_F(SkillShotTest, Kind16ShotsMoveTheirOwnObjectsAndAZeroFrameTimeStillSteps) {
    auto s = Rig(16);
    EnterQuiet(*s);
    auto& state = State<ActionState23_13>(*s);
    state.Fire(Cue());
    const Ref<GameObject> first = state.HitboxObject();
    const Ref<PooledEffect> firstEffect = state.ShotEffect();
    state.Fire(Cue(Vector3(0.0f, 1.0f, 0.0f)));
    const Ref<GameObject> second = state.HitboxObject();
    const float a = first->transform()->position().x, b = second->transform()->position().x;
    Player::Step(5);
    // Both shots must advance by 5 * 0.2 = 1. If each timer moved the state's latest hitbox
    // instead, the first would stay put and the second would cover 2.
    EXPECT_NEAR(first->transform()->position().x - a, 1.0f, 0.21f);
    EXPECT_NEAR(second->transform()->position().x - b, 1.0f, 0.21f);
    s->rig.Machine().SendEvent(0);
    Player::Step();
    EXPECT_FALSE(first) << "leaving ends every shot of the run";
    EXPECT_FALSE(second);

    ASSERT_TRUE(Reenter(*s, 23));
    s->rig.animator->Play("Anim002", 0, 0.0f);
    auto& again = State<ActionState23_13>(*s);
    const size_t timers = TimerCount();
    // A time scale of 0 makes the frame time 0 at the moment of firing. It is restored before any
    // frame runs, so only what Fire reads is affected.
    Time::set_timeScale(0.0f);
    again.Fire(Cue());
    Time::set_timeScale(1.0f);
    const Ref<GameObject> shot = again.HitboxObject();
    const float x = shot->transform()->position().x;
    Player::Step(6);
    EXPECT_GT(shot->transform()->position().x - x, 0.5f);
    Object::Destroy(shot.get());
    Player::Step(4);
    EXPECT_EQ(TimerCount(), timers);
}

// ---- kind 20: held hitbox and effect, then the shot

TEST_F(SkillShotTest, Kind20PlacesTheEffectAttachedOrInTheWorld) {
    for (const bool attach : {true, false}) {
        SCOPED_TRACE(attach);
        auto s = Rig(20);
        EnterQuiet(*s);
        // Moving the owner off the origin separates its frame from the world's. At x = 2 and yaw
        // 90 the offset (0, 1, 1) gives (3, 1, 0).
        s->rig.root->transform()->set_position(Vector3(2.0f, 0.0f, 0.0f));
        auto& state = State<ActionState23_14>(*s);
        EventRecordB cue;
        cue.Reference4 = "ShotTrail";
        cue.VectorA = Vector3(0.0f, 1.0f, 1.0f);
        cue.VectorC = Vector3::one();
        // Int6 decides whether the effect gets an owner. EffectFollows() is true in both cases, so
        // it does not tell the two apart.
        cue.Int6 = attach ? 1 : 0;
        state.SpawnFollowEffect(cue);
        const Ref<PooledEffect> effect = state.FollowEffect();
        // At the offset in the owner's frame; only the attached one follows the owner.
        ExpectNear(effect->transform()->position(), Vector3(3.0f, 1.0f, 0.0f));
        EXPECT_EQ(effect->Owner().get(), attach ? s->rig.root.get() : nullptr);
        EXPECT_TRUE(state.EffectFollows());
    }
}

TEST_F(SkillShotTest, Kind20ReleasesTheHeldHitboxAndEffectAsAShot) {
    auto s = Rig(20);
    ASSERT_TRUE(s->Enter(23));
    s->StepTo("Anim061", 0.45f);
    auto& state = State<ActionState23_14>(*s);
    const Ref<GameObject> hitbox = state.HitboxObject();
    ASSERT_TRUE(hitbox);
    EXPECT_EQ(hitbox->transform()->parent().get(), s->rig.root->transform().get());
    ExpectNear(hitbox->transform()->localPosition(), Vector3(0.0f, 1.0f, 1.5f));
    ASSERT_TRUE(state.FollowEffect());
    Player::Step();
    ExpectNear(state.FollowEffect()->transform()->position(), s->rig.root->transform()->position());
    // 0.62 is just past signal B at 0.6, which turns the held hitbox into a shot and stops the
    // effect from following the character.
    s->StepTo("Anim061", 0.62f);
    EXPECT_FALSE(state.EffectFollows());
    const float x = hitbox->transform()->position().x;
    Player::Step(10);
    EXPECT_NEAR(hitbox->transform()->position().x - x, 10 * 0.1f, 0.11f);
    s->rig.Machine().SendEvent(0);
    Player::Step();
    EXPECT_FALSE(hitbox);

    ASSERT_TRUE(Reenter(*s, 23));
    s->rig.animator->Play("Anim002", 0, 0.0f);
    const size_t timers = TimerCount();
    // The release still starts its stepping without a hitbox. That must end at its first step, or
    // a timer would be left behind on the global list.
    State<ActionState23_14>(*s).Release();  // no hitbox yet: ends at its first step
    Player::Step(2);
    EXPECT_EQ(TimerCount(), timers);
}

// ---- kind 13: charge on a bone, two-second shot

TEST_F(SkillShotTest, Kind13FacesWhileChargingUnlessPlayerTagged) {
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player);
        // The unit stands behind the character, so turning to it changes the yaw from 90 to 270.
        // The player-tagged character keeps its 90.
        scene.unit->transform()->set_position(Vector3(-5.0f, 0.0f, 0.0f));
        auto s = Rig(13, player);
        ASSERT_TRUE(s->Enter(23));
        s->StepTo("Anim061", 0.3f);
        auto& state = State<ActionState23_17>(*s);
        ASSERT_TRUE(state.ChargeEffect());
        EXPECT_EQ(state.ChargeEffect()->GetComponent<ParentConstraint>()->GetSource(0).sourceTransform()->name(),
                  ActionState23_17::BoneName);
        EXPECT_NEAR(Yaw(*s), player ? 90.0f : 270.0f, 1e-3f);
    }
}

TEST_F(SkillShotTest, Kind13ShotTravelsTwoSecondsThenItsHitboxGoes) {
    scene.unit->transform()->set_position(Vector3(5.0f, 0.0f, 0.0f));
    auto s = Rig(13);
    EnterQuiet(*s);
    auto& state = State<ActionState23_17>(*s);
    EXPECT_THROW(state.Fire(Cue()), NullReferenceException) << "nothing charged";
    state.Charge();
    Player::Step();
    state.Fire(Cue());
    // The shot outlives the state, so its hitbox and effect are taken from LastShot() before the
    // state is left.
    const auto shot = state.LastShot();
    ASSERT_TRUE(shot);
    const Ref<GameObject> hitbox = shot->Hitbox;
    const Ref<PooledEffect> travel = shot->Effect;
    // Firing hides the charge effect but keeps the object, so the state's reference to it stays
    // valid.
    EXPECT_FALSE(state.ChargeEffect()->gameObject()->activeSelf());
    const float x = hitbox->transform()->position().x;
    s->rig.Machine().SendEvent(47);  // leaving does not touch the shot
    // Two seconds are 120 frames of 1/60 s, so after 119 the hitbox must still exist, having
    // covered about 119 * 0.3 = 35.7.
    Player::Step(119);
    ASSERT_TRUE(hitbox);
    EXPECT_NEAR(hitbox->transform()->position().x - x, 119 * 0.3f, 0.31f);
    Player::Step(2);
    EXPECT_FALSE(hitbox);
    EXPECT_NEAR(travel->transform()->position().x - x, 120 * 0.3f, 0.31f) << "120 steps of 1/60 s";
    EXPECT_TRUE(travel->gameObject()->activeSelf()) << "the travelling effect is left as it is";
}

}  // namespace
}  // namespace kindatest
