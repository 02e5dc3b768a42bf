/*
 * Drives small scene components through events, frames and physics, and reads the effect on
 * objects built in code. The boot flag and the phase count are global state, so the tests that
 * change them put them back at the end. The hit area tests share a fixture with a trigger box and
 * an attacker: a body entering the box is either hit within the physics step or queued in Pending,
 * which the next update empties. Several tests put targets outside the box and fill that queue by
 * hand to check the update alone.
 */
#include "field/stage/AnimatorMotionSync.h"
#include "field/stage/ChartGatedObject.h"
#include "field/stage/EventHiddenObject.h"
#include "field/stage/HitAreaTrigger.h"

#include "boot/BootComponent.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/hits/IHitTarget.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane {
namespace small_scene_components_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

// A hit target that records each hit: its source and whether it came inside a physics step.
class RecordingTarget : public engine::MonoBehaviour, public IHitTarget {
public:
    struct Hit {
        std::shared_ptr<AttackSpec> attack;
        Ref<GameObject> source;
        bool inPhysicsStep;
    };
    std::vector<Hit> hits;

    void OnHit(const std::shared_ptr<AttackSpec>& attack, const Ref<GameObject>& source) override {
        // The flag is read at the moment of the call, because after the frame nothing tells any
        // more in which phase the hit arrived.
        hits.push_back({attack, source, engine::Time::inFixedTimeStep()});
    }
    Ref<GameObject> TargetObject() override { return gameObject(); }
};

// The component reacts to scripts only once it has seen the boot flag, so the same event is sent
// before and after it is set. The flag is static and is cleared first, in case an earlier test
// left it on.
TEST(EventHiddenObject, HidesDuringScriptsStartedAfterTheBoot) {
    BootComponent::SetBooted(false);
    auto lamp = GameObject::Create("Lamp");
    auto hidden = GameObject::Create("Hider")->AddComponent<EventHiddenObject>();
    hidden->Target = lamp;
    Player::Step(2);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_TRUE(lamp->activeSelf()) << "a script that started before the boot";

    BootComponent::SetBooted(true);
    // The component needs frames after the flag changes before it listens; sending the event
    // straight away would test something else.
    Player::Step(2);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_FALSE(lamp->activeSelf());
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_TRUE(lamp->activeSelf());

    // Destroyed immediately, so the subscription must be gone before the next event, with no frame
    // in between.
    engine::Object::DestroyImmediate(hidden->gameObjectPtr());
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_TRUE(lamp->activeSelf()) << "no subscription outlives the component";
    // Puts the static flag back for the tests that follow.
    BootComponent::SetBooted(false);
}

// 11 and 12 are the two sides of the limit: 11 still hides, 12 is the first value that shows.
TEST(ChartGatedObject, ShowsOnlyPastLocationEleven) {
    for (const auto& [location, shown] : {std::pair{11, false}, std::pair{12, true}, std::pair{0, false}}) {
        SCOPED_TRACE(location);
        GameState::PhaseCount = location;
        auto target = GameObject::Create("Gate");
        // The target starts in the opposite state, so a component that did nothing would fail in
        // each case.
        target->SetActive(!shown);
        // The component sits on an object other than its target, so it runs even when the target
        // starts inactive, as for 12.
        GameObject::Create("Gated")->AddComponent<ChartGatedObject>()->Target = target;
        Player::Step();
        EXPECT_EQ(target->activeSelf(), shown);
    }
    GameState::PhaseCount = 0;
}

// The parameters both animators of the sync know.
std::shared_ptr<engine::RuntimeAnimatorController> SyncController() {
    // One controller serves both animators, so it has to declare the parameters read from the
    // source as well as those written to the target.
    return engine::AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Sync",
        "parameters": [{"name": "SyncStart", "type": "Bool"}, {"name": "MoveBlend", "type": "Float"},
                       {"name": "MoveSpeed", "type": "Float"}, {"name": "IsMoving", "type": "Bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"length": 1.0, "loop": true}}]}]})"));
}

TEST(AnimatorMotionSync, MirrorsTheValueAndTheMovingFlag) {
    // Keeps the controller alive to the end of the test; the animators are handed Refs made from
    // its raw pointer.
    const auto controller = SyncController();
    auto character = GameObject::Create("Character");
    auto body = character->AddComponent<engine::Rigidbody>();
    // Without gravity the body's velocity stays what the test sets, so the moving flag depends on
    // that alone.
    body->set_useGravity(false);
    auto model = GameObject::Create("Model");
    model->transform()->SetParent(character->transformPtr(), false);
    auto source = model->AddComponent<engine::Animator>();
    auto target = GameObject::Create("Rider")->AddComponent<engine::Animator>();
    source->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(controller.get()));
    target->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(controller.get()));
    auto sync = character->AddComponent<AnimatorMotionSync>();
    sync->Body = body;
    // Source is given the body, which is no animator, and the animator sits on the child "Model";
    // the sync must search downwards from what it is given.
    sync->Source = body;  // the animator is found in the children
    sync->Target = target;
    // Expected in the target's start flag after the first frame.
    sync->InitialFlag = true;

    source->SetFloat(AnimatorMotionSync::SourceFloatParameter, 0.75f);
    body->set_velocity(Vector3(0, 0, 2));
    Player::Step();
    EXPECT_TRUE(target->GetBool(AnimatorMotionSync::StartFlagParameter));
    EXPECT_FLOAT_EQ(target->GetFloat(AnimatorMotionSync::TargetFloatParameter), 0.75f);
    EXPECT_TRUE(target->GetBool(AnimatorMotionSync::MovingParameter));

    body->set_velocity(Vector3(0, 0, 9e-6f));  // below 1e-5 in length
    body->set_isKinematic(true);
    Player::Step();
    EXPECT_FALSE(target->GetBool(AnimatorMotionSync::MovingParameter));
}

class HitAreaTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 50 frames a second and a fixed step of 0.02 s (1/50) match, so a frame brings about one
        // physics step and the hits can be counted by frames.
        Player::SetFrameRate(50);
        engine::Time::set_fixedDeltaTime(0.02f);
        auto areaObject = GameObject::Create("Area");
        area = areaObject->AddComponent<HitAreaTrigger>();
        auto box = areaObject->AddComponent<engine::BoxCollider>();
        box->set_isTrigger(true);
        // Centred on the origin, the box reaches 2 units each way: targets at distance 1 are
        // inside, those at x = 20 or 30 far outside.
        box->set_size(Vector3(4, 4, 4));
        area->Area = box;
        attacker = GameObject::Create("Attacker")->AddComponent<testsupport::RecordingCharacter>();
        area->Attacker = attacker;
    }

    // A holder at the position with a body collider as its child; the collider is a mesh when asked.
    template <class TTarget>
    Ref<TTarget> MakeTarget(const char* name, const Vector3& at, bool mesh) {
        // The hit target sits on the holder and the collider on a child, so the area has to go
        // from the collider it meets to the parent to find whom to hit.
        auto holder = GameObject::Create(name);
        holder->transform()->set_position(at);
        auto target = holder->AddComponent<TTarget>();
        auto part = GameObject::Create(std::string(name) + "Body");
        part->transform()->SetParent(holder->transformPtr(), false);
        if (mesh) {
            auto collider = part->AddComponent<engine::MeshCollider>();
            // Four corners and four triangles make a small tetrahedron, closed and with volume,
            // which can be used as a convex collider.
            collider->SetMesh({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0, 0.5f}},
                              {0, 1, 2, 0, 1, 3, 1, 2, 3, 0, 2, 3});
            collider->set_convex(true);
        } else {
            part->AddComponent<engine::BoxCollider>();
        }
        // Kinematic, so the body takes part in trigger detection without falling or being pushed
        // out of place.
        part->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        return target;
    }

    Ref<HitAreaTrigger> area;
    Ref<testsupport::RecordingCharacter> attacker;
};

// Puts every kind of body into the area at once. The path differs by collider: a mesh is hit
// inside the physics step with the area's object as source, a box waits in Pending for the update
// and has the attacker's object as source.
TEST_F(HitAreaTriggerTest, MeshBodiesAreHitInThePhysicsStepOthersAtTheUpdate) {
    auto meshTarget = MakeTarget<RecordingTarget>("Mesh", Vector3(0, 0, 0), true);
    auto boxTarget = MakeTarget<RecordingTarget>("Box", Vector3(1, 0, 0), false);
    auto bare = GameObject::Create("Loose");  // a collider without a parent
    bare->AddComponent<engine::BoxCollider>();
    bare->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    MakeTarget<engine::MonoBehaviour>("Prop", Vector3(-1, 0, 0), false);  // a parent without a hit target
    // A holder whose only child collider in the area is a trigger (a highlight volume): no body to hit.
    auto volumeTarget = MakeTarget<RecordingTarget>("Volume", Vector3(0, 0, 1), false);
    volumeTarget->transform()->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider>()->set_isTrigger(true);
    // Two frames, yet one hit each is expected below: staying inside the area does not hit again.
    Player::Step(2);
    EXPECT_TRUE(volumeTarget->hits.empty());

    ASSERT_EQ(meshTarget->hits.size(), 1u);
    EXPECT_TRUE(meshTarget->hits[0].inPhysicsStep);
    EXPECT_EQ(meshTarget->hits[0].source.get(), area->gameObjectPtr()) << "the area's own object";
    ASSERT_EQ(boxTarget->hits.size(), 1u);
    EXPECT_FALSE(boxTarget->hits[0].inPhysicsStep);
    EXPECT_EQ(boxTarget->hits[0].source.get(), attacker->gameObjectPtr()) << "the attacker's object";
    // The attack is still readable here because the recorded hit shares its ownership.
    const AttackSpec& attack = *boxTarget->hits[0].attack;
    EXPECT_EQ(attack.Power, 0);
    EXPECT_EQ(attack.ParamA, 2);
    EXPECT_EQ(attack.HitKind(), 0);
    EXPECT_EQ(attack.Attacker.get(), attacker.get());
    EXPECT_TRUE(area->Pending.empty());
}

TEST_F(HitAreaTriggerTest, EachQueuedEntryHitsOnceAndLeavesTheReceiverFreeToBeHitAgain) {
    // Both targets stand outside the box, so physics adds nothing and the hits come from the queue
    // filled below.
    auto receiver = MakeTarget<HitTargetLog>("Receiver", Vector3(20, 0, 0), false);
    auto recorder = MakeTarget<RecordingTarget>("Recorder", Vector3(20, 0, 0), false);
    // The update does not merge equal entries: three entries give the receiver one hit and the
    // recorder two.
    area->Pending = {receiver, recorder, recorder};  // a target that entered twice is queued twice
    Player::Step();
    EXPECT_EQ(recorder->hits.size(), 2u);
    EXPECT_EQ(receiver->HitIdsOf(attacker->gameObject()), nullptr) << "the attacker's hit is forgotten";
    EXPECT_TRUE(area->Pending.empty());
}

TEST_F(HitAreaTriggerTest, ATargetDestroyedBeforeTheFlushIsSkippedAndTheAreaKeepsHitting) {
    auto gone = MakeTarget<RecordingTarget>("Gone", Vector3(20, 0, 0), false);
    auto kept = MakeTarget<RecordingTarget>("Kept", Vector3(30, 0, 0), false);
    area->Pending = {gone, kept};
    // The entry stays in the queue while its object is already gone, which is the state the update
    // has to cope with.
    engine::Object::DestroyImmediate(gone->gameObjectPtr());
    Player::Step();
    EXPECT_TRUE(area->Pending.empty());
    // The dead entry stands first, so this also shows that the flush goes on past it.
    ASSERT_EQ(kept->hits.size(), 1u);

    area->Pending = {kept};
    Player::Step();
    EXPECT_EQ(kept->hits.size(), 2u) << "later frames still hit";
}

TEST_F(HitAreaTriggerTest, TheAreaSwitchesOnAndOff) {
    area->DisableArea();
    EXPECT_FALSE(area->Area->enabled());
    area->SetAreaEnabled(true);
    EXPECT_TRUE(area->Area->enabled());
    // Called by name through the engine's messages, so renaming the method would break this path
    // without a compile error.
    area->gameObject()->SendMessage("DisableArea");
    EXPECT_FALSE(area->Area->enabled());
}

}  // namespace small_scene_components_test
}  // namespace orvane
