/*
 * Follows an object that a kind-21 character takes into its hand, throws, and turns into a hitbox
 * where the flight ends. The fixture supplies the prefab list and the hand bone, and the tests
 * either let the skill's animation take up and throw or call TakeUp and Throw themselves after
 * EnterQuiet. TakeUp must come before Throw, and the state goes on naming the thrown object as its
 * held one until the next TakeUp. The impact comes with the end of the thrown object, and its
 * hitbox lasts for the cue's end time less the state's latest release time. An object still in the
 * hand goes without an impact.
 */
#include "src/states/kinda/SkillFixture.h"
#include "src/rendering/highlight/HighlightFixture.h"

#include "gameplay/GameLayers.h"
#include "character/hits/HitBox.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/state/GameState.h"
#include "presentation/scene/PrefabList.h"
#include "states/kinda/skills/KindASkillActs.h"
#include "states/kinda/skills/state22/ActionState22_10.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace kindatest {
namespace {

// The kind-21 thrower at the origin facing +x, with its prefab list (the throwable at index 1)
// and its hand bone; the player unit stands at (5, 0, 2).
class SkillThrowTest : public ::testing::Test {
protected:
    SkillScene scene;
    // The two prefabs are owned here, so they stay alive for the whole test while the prefab list
    // refers to them.
    std::shared_ptr<GameObject> spare = GameObject::CreateAsset("Spare");
    std::shared_ptr<GameObject> rock = GameObject::CreateAsset("Rock");
    Ref<Mesh> rockMesh = highlight_fixture::TriangleMesh();

    // The constraint ties the object to the hand, and the mesh gives the outline something to take
    // in. The prefab has no Rigidbody and no AttackHitCollider, yet the thrown object is found to
    // carry both, so they are added on the way to the throw.
    SkillThrowTest() {
        rock->AddComponent<ParentConstraint>();
        rock->AddComponent<SphereCollider>()->set_isTrigger(true);
        rock->AddComponent<MeshFilter>()->set_sharedMesh(rockMesh.get());
        rock->AddComponent<MeshRenderer>();
    }

    std::unique_ptr<SkillRig> Thrower(bool player = false) {
        return std::make_unique<SkillRig>(21, 1, player, [this](KindARig& r) {
            auto prefabs = r.root->AddComponent<PrefabList>();
            // The order matters: the skill takes index 1. The spare at index 0 has no
            // ParentConstraint, so a wrong index would not yield a usable object.
            prefabs->Prefabs = {Ref<GameObject>(spare.get()), Ref<GameObject>(rock.get())};
            auto bone = GameObject::Create(ActionState22_10::BoneName);
            bone->transform()->SetParent(r.root->transform().get(), false);
            bone->transform()->set_localPosition(Vector3(0.0f, 1.0f, 0.5f));
        });
    }
    // Enters the action and lets the idle clip play in place of the skill's, so that only the test
    // takes up and throws.
    static void EnterQuiet(const SkillRig& s) {
        // The fatal assertion requires a function returning void, and it leaves only this helper:
        // the calling test goes on after a failure here.
        ASSERT_TRUE(s.Enter(22));
        s.rig.animator->Play("Anim002", 0, 0.0f);
    }
    // Throws std::bad_cast when the thrower is not in the throwing state, so a test cannot go on
    // with another state by mistake.
    static ActionState22_10& State(const SkillRig& s) { return dynamic_cast<ActionState22_10&>(*s.CurrentState()); }
    static float Yaw(const SkillRig& s) { return s.rig.root->transform()->eulerAngles().y; }
    static std::vector<Ref<GameObject>> ImpactBoxes() {
        std::vector<Ref<GameObject>> boxes;
        // Searches the whole scene and picks by name, so hitboxes from other sources are not
        // counted as impacts.
        for (const auto& box : Object::FindObjectsOfType<HitBox>())
            if (box->gameObject()->name() == ActionState22_10::ImpactHitboxName) boxes.push_back(box->gameObject());
        return boxes;
    }
    static std::shared_ptr<HitDefinition> Cue(float endTime) {
        auto cue = std::make_shared<HitDefinition>();
        cue->VectorB = Vector3(2.0f, 2.0f, 2.0f);
        // The end time counts against the moment of release: with 0.8 and a release at 0.7 the
        // impact hitbox lasts 0.1 seconds.
        cue->Value4 = endTime;
        return cue;
    }
};

TEST_F(SkillThrowTest, TheObjectIsTakenOntoTheBoneThrownAtTheUnitAndItsImpactPlacesATimedHitbox) {
    auto s = Thrower();
    ASSERT_TRUE(s->Enter(22));
    EXPECT_EQ(s->rig.character->HighlightMode(), 5);
    s->StepTo("Anim060", 0.25f);
    ActionState22_10& state = State(*s);
    const Ref<ParentConstraint> held = state.HeldObject();
    ASSERT_TRUE(held);
    // The object is parented to the highlight, not to the bone. It follows the hand through the
    // constraint, whose single source is the bone at full weight.
    EXPECT_EQ(held->transform()->parent().get(), s->highlight->transform().get());
    ASSERT_EQ(held->sourceCount(), 1);
    EXPECT_EQ(held->GetSource(0).sourceTransform()->name(), ActionState22_10::BoneName);
    EXPECT_FLOAT_EQ(held->GetSource(0).weight(), 1.0f);
    EXPECT_TRUE(s->highlight->IncludesTransform(held->transformPtr())) << "the outline takes the new object in";

    s->StepTo("Anim060", 0.55f);  // the hit cue at 0.5 throws
    // Frames rarely land exactly on the cue's time, hence the tolerance of 0.02.
    EXPECT_NEAR(state.ReleaseTime(), 0.5f, 0.02f);
    // With no parent and no constraint source left, nothing ties the object to the thrower and its
    // Rigidbody can carry it.
    EXPECT_FALSE(held->transform()->parent());
    EXPECT_EQ(held->sourceCount(), 0);
    const auto collider = held->GetComponent<AttackHitCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->DestroyOnPlayerSide);
    EXPECT_TRUE(collider->TagContactOnly);
    const Vector3 velocity = held->GetComponent<Rigidbody>()->velocity();
    // The unit at (5, 0, 2) lies on the positive side of the thrower along both x and z, so both
    // parts of the velocity must be positive.
    EXPECT_GT(velocity.x, 0.0f) << "toward the unit";
    EXPECT_GT(velocity.z, 0.0f);
    EXPECT_TRUE(scene.camera->shakes.empty());

    const Ref<GameObject> thrown = held->gameObject();
    Vector3 last;
    Player::RunUntil(
        [&] {
            // The position is noted on each frame while the object exists, because it cannot be
            // read once the object is destroyed. It can be a frame old at the end, which the
            // distance of 0.3 below allows for.
            if (thrown) last = thrown->transform()->position();
            return !thrown;
        },
        90);
    ASSERT_FALSE(thrown) << "the thrown object lives a second at most";
    ASSERT_EQ(scene.camera->shakes, std::vector<int32_t>{24});
    const auto boxes = ImpactBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LT(Vector3::Distance(boxes[0]->transform()->position(), last), 0.3f) << "where the object ended";
    EXPECT_TRUE(boxes[0]->transform()->localScale() == Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(boxes[0]->layer(), GameLayers::Hitbox());
    const auto spec = boxes[0]->GetComponent<HitBox>()->Spec;
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->Power, 100);
    EXPECT_FLOAT_EQ(spec->Rate(), 4.0f) << "the owner's level";
    // Removed after the cue's end time (0.8) less the release time (0.5).
    Player::Step(15);
    EXPECT_EQ(ImpactBoxes().size(), 1u);
    Player::Step(5);
    EXPECT_TRUE(ImpactBoxes().empty());
}

// The unit's x alone decides the turn: 5 gives yaw 90, -4 gives 270, and 0, level with the
// thrower, leaves the 270 it started with. For the player's character the unit at -4 changes
// nothing and the yaw stays 90.
TEST_F(SkillThrowTest, WhileHoldingTheThrowerFacesTheUnitUnlessItIsThePlayersCharacter) {
    struct Case {
        float unitX, startYaw, expectYaw;
        bool player;
    };
    for (const Case& c : {Case{5.0f, 270.0f, 90.0f, false}, Case{-4.0f, 90.0f, 270.0f, false},
                          Case{0.0f, 270.0f, 270.0f, false}, Case{-4.0f, 90.0f, 90.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.unitX << (c.player ? " player" : ""));
        scene.unit->transform()->set_position(Vector3(c.unitX, 0.0f, 2.0f));
        auto s = Thrower(c.player);
        EnterQuiet(*s);
        s->rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.startYaw, 0.0f));
        State(*s).TakeUp();
        Player::Step(2);
        EXPECT_NEAR(Yaw(*s), c.expectYaw, 1e-3f);
    }
}

TEST_F(SkillThrowTest, ThePlayersCharacterThrowsAtItsCurrentTarget) {
    auto target = GameObject::Create("Target");
    // Placed opposite the unit at (5, 0, 2) on both axes, so the signs of the velocity show which
    // of the two was aimed at.
    target->transform()->set_position(Vector3(-6.0f, 0.0f, -3.0f));
    GameState::TargetHolder.SetValue(Ref<CharacterBase>(target->AddComponent<TestKindA>().get()));
    auto s = Thrower(true);
    EnterQuiet(*s);
    State(*s).TakeUp();
    const Ref<ParentConstraint> held = State(*s).HeldObject();
    State(*s).Throw(Cue(0.8f));
    const Vector3 velocity = held->GetComponent<Rigidbody>()->velocity();
    EXPECT_LT(velocity.x, 0.0f);
    EXPECT_LT(velocity.z, 0.0f);
    GameState::TargetHolder.SetValue({});
    // A new object has to be in the hand first, because throwing with an empty hand raises the
    // same exception and would hide the missing target.
    State(*s).TakeUp();
    EXPECT_THROW(State(*s).Throw(Cue(0.8f)), NullReferenceException) << "no target";
}

TEST_F(SkillThrowTest, LeavingWhileHoldingDestroysTheObjectWithoutImpact) {
    auto s = Thrower();
    EnterQuiet(*s);
    State(*s).TakeUp();
    const Ref<ParentConstraint> held = State(*s).HeldObject();
    // The state is left between TakeUp and Throw. The object is destroyed, but the shake and the
    // hitbox belong to a flight that never began.
    s->rig.Machine().SendEvent(47);
    Player::Step(2);
    EXPECT_FALSE(held);
    EXPECT_TRUE(scene.camera->shakes.empty());
    EXPECT_TRUE(ImpactBoxes().empty());
    EXPECT_EQ(s->rig.character->HighlightMode(), 1);
}

TEST_F(SkillThrowTest, LeavingAfterTheThrowEndsTheFlightAtOnceWithItsImpact) {
    auto s = Thrower();
    EnterQuiet(*s);
    State(*s).TakeUp();
    const Ref<ParentConstraint> held = State(*s).HeldObject();
    State(*s).Throw(Cue(0.8f));
    // Read before leaving, since the object is gone after the next step. The impact must appear
    // here and not at the unit.
    const Vector3 where = held->transform()->position();
    s->rig.Machine().SendEvent(47);
    Player::Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(scene.camera->shakes.size(), 1u);
    const auto boxes = ImpactBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LT(Vector3::Distance(boxes[0]->transform()->position(), where), 0.3f);
}

// The lifetime of a throw ends the object it threw; a new run's object in the hand stays.
TEST_F(SkillThrowTest, AThrowsLifetimeNeverEndsTheNextRunsHeldObject) {
    auto s = Thrower();
    EnterQuiet(*s);
    State(*s).TakeUp();
    State(*s).Throw(Cue(0.8f));
    const Ref<ParentConstraint> thrown = State(*s).HeldObject();
    // The 30 steps here and the 40 below make 70, past one second at 60 frames a second. The first
    // object's time runs out while the second is held.
    Player::Step(30);
    State(*s).TakeUp();  // the next object is in the hand before the first throw's second is up
    const Ref<ParentConstraint> next = State(*s).HeldObject();
    ASSERT_NE(next.get(), thrown.get());
    Player::Step(40);
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(next) << "still in the hand";
    EXPECT_TRUE(next->transform()->parent());
}

// Both the thrower and the new object are at the origin, so the local position is zero either way
// and the rotation tells the modes apart. When the world pose is kept the object stays unrotated;
// otherwise it takes on the 90 degrees of its new parent.
TEST_F(SkillThrowTest, HoldingOnTheBoneKeepsTheWorldPoseOnlyWhenAsked) {
    auto s = Thrower();  // faces +x: its highlight's transform is turned 90 degrees
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        auto object = GameObject::Create("Held");
        object->transform()->set_localScale(Vector3(2.0f, 2.0f, 2.0f));
        auto constraint = object->AddComponent<ParentConstraint>();
        KindASkillActs::HoldOnBone(*s->rig.character, *constraint, ActionState22_10::BoneName, keep);
        ASSERT_EQ(object->transform()->parent().get(), s->highlight->transform().get());
        EXPECT_EQ(object->transform()->localPosition(), Vector3::zero());
        const Quaternion kept = keep ? Quaternion::identity() : s->highlight->transform()->rotation();
        EXPECT_LT(Quaternion::Angle(object->transform()->rotation(), kept), 0.01f);
        EXPECT_EQ(object->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f)) << "the parent is not scaled";
    }

    // The throw's take-up keeps the local pose.
    EnterQuiet(*s);
    State(*s).TakeUp();
    const Ref<ParentConstraint> held = State(*s).HeldObject();
    ASSERT_TRUE(held);
    EXPECT_LT(Quaternion::Angle(held->transform()->localRotation(), Quaternion::identity()), 0.01f);
}

// Two throws overlap, with releases at about 0.5 and 0.7. The release time is held by the state
// and not by each object, so the impact of the first throw is timed with the 0.7 of the second.
TEST_F(SkillThrowTest, TheImpactHitboxLifetimeUsesTheLastReleaseTime) {
    auto s = Thrower();
    ASSERT_TRUE(s->Enter(22));
    s->StepTo("Anim060", 0.55f);  // taken up and thrown by the animation (release 0.5)
    const Ref<ParentConstraint> first = State(*s).HeldObject();
    ASSERT_TRUE(first);
    State(*s).TakeUp();
    s->StepTo("Anim060", 0.7f);
    State(*s).Throw(Cue(0.8f));  // released at 0.7: this throw's object and the first both fly
    ASSERT_NEAR(State(*s).ReleaseTime(), 0.7f, 0.02f);
    // Destroying the first object by hand ends its flight at a known frame, while the second is
    // still flying and adds no box of its own.
    Object::Destroy(first->gameObject());
    Player::Step();
    ASSERT_EQ(ImpactBoxes().size(), 1u);
    // 0.1 seconds is about 6 frames at 60 a second, so the box outlasts these 4 steps but not the
    // next 4. With the first release time it would have lasted 0.3 seconds, about 18 frames.
    Player::Step(4);
    EXPECT_EQ(ImpactBoxes().size(), 1u);
    Player::Step(4);
    EXPECT_TRUE(ImpactBoxes().empty()) << "0.8 - 0.7 seconds, though the first was released at 0.5";
}

TEST_F(SkillThrowTest, TakingUpWithoutAPrefabListOrAThrowBeforeAnyTakeUpFails) {
    auto s = Thrower();
    EnterQuiet(*s);
    EXPECT_THROW(State(*s).Throw(Cue(0.8f)), NullReferenceException) << "nothing in the hand";
    // Removed at once and not at the end of the frame, so the next run surely finds no list.
    Object::DestroyImmediate(s->rig.root->GetComponent<PrefabList>().get());
    s->rig.Machine().SendEvent(0);
    Player::Step();
    // Entering the skill works without a prefab list; the lack of it shows when the object is
    // taken up.
    EnterQuiet(*s);
    EXPECT_THROW(State(*s).TakeUp(), NullReferenceException);
}

}  // namespace
}  // namespace kindatest

namespace kindatest {
namespace {

// Without a hit module, the sound cues of the throw's animation are the sound module's.
TEST_F(SkillThrowTest, TheThrowsSoundCuesArePlayedByItsSoundModule) {
    auto s = Thrower();
    EnterQuiet(*s);
    // Drops earlier messages, so that the warning found below must come from this cue.
    Debug::ClearCaptured();
    auto cue = std::make_shared<EventRecordC>();
    cue->Reference4 = "Anim060";
    // No sound has this name, and the resulting warning is the evidence: it carries the sound
    // module's name, so it shows which module received the cue.
    cue->Reference6 = "NoSuchThrowSound";
    // The relay is called directly, so the cue arrives although the idle clip is playing in place
    // of the skill's.
    s->rig.parameters->EventRelay->NotifySoundCue(cue);
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "SoundCueModule: no sound for the cue of state Anim060 (NoSuchThrowSound)"));
}

}  // namespace
}  // namespace kindatest
