/*
 * Exercises a set of small scene components one by one, each in a scene built in code or copied
 * from prefab JSON. Most tests add the component, step the player by a known frame time and read
 * the public state that results. Spawn and the types registered near the top let JSON text name
 * test classes. The event-script tests share one EventScriptPlayer, so they note its services
 * first and compare the slots after a binder has run.
 */
#include "foundation/character/AnimatorGroupControl.h"
#include "foundation/character/AnimatorUpdateThrottle.h"
#include "foundation/character/BehaviourTreeBinderA.h"
#include "foundation/character/BehaviourTreeBinderB.h"
#include "foundation/character/CameraDepthScaler.h"
#include "foundation/character/ColliderGroupSwitch.h"
#include "foundation/character/CameraXFollowSetup.h"
#include "foundation/character/ConstantSpinner.h"
#include "foundation/character/MeshBakeTrigger.h"
#include "foundation/character/EventServiceBinder.h"
#include "foundation/character/NamedPrefabTable.h"
#include "foundation/character/ObjectTextUtil.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/character/SkillDataListing.h"
#include "foundation/core/services/GlobalGameState.h"

#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/CommandForwarder.h"
#include "support/CharacterStubs.h"
#include "event/EventScriptContext.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/scripting/IEventMessageService.h"
#include "foundation/scripting/IEventValueService.h"
#include "foundation/character/MeshSource.h"
#include "src/masterdata/Catalogs.h"

#include "bt/BehaviorTree.h"
#include "bt/TaskRegistry.h"
#include "cine/CinemachineBrain.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A scene object that serves both event-script services.
class TestEventServices : public engine::MonoBehaviour, public IEventMessageService, public IEventValueService {
public:
    // Has no fields to load, but prefab data needs the description to create the component.
    static void DescribeFields(engine::Fields<TestEventServices>&) {}
};

namespace {

// Lets the prefab texts below create the class by its plain name, without the namespace.
ENGINE_REGISTER_TYPE_NAMED(orvane::TestEventServices, TestEventServices)

// Runs for ever.
struct Idle : bt::Action {
    // A task that never finishes keeps its tree in the Running state, so a test can tell a started
    // tree from a completed one.
    bt::TaskStatus OnUpdate() override { return bt::TaskStatus::Running; }
};
// The comma expression runs the registration while statics are set up, before any test parses a
// tree that names \"Idle\". The constant exists only to carry that call.
const bool idleRegistered = (bt::TaskRegistry::Register<Idle>("Idle"), true);

// A live copy of a prefab parsed from json; the prefab asset is held in `prefab` (the test's own,
// so that it goes before the engine's statics do).
engine::Ref<engine::GameObject> Spawn(const std::string& json, std::shared_ptr<engine::GameObject>& prefab) {
    auto result = engine::PrefabFile::Parse(json, "test.prefab.json");
    // EXPECT is used because ASSERT would need a function that returns void. The message has its
    // own fallback, since a parse can give no prefab and yet list no error.
    EXPECT_TRUE(result.prefab && result.report.ok())
        << (result.report.errors.empty() ? std::string("no prefab") : result.report.errors.front());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.report.warnings.empty()) << result.report.warnings.front();
    prefab = result.prefab;
    return engine::Object::Instantiate(engine::Ref<engine::GameObject>(prefab.get()));
}

TEST(SmallBehavioursTest, SpinnerTurnsAboutItsLocalYByFrameTime) {
    auto go = engine::GameObject::Create("Spinner");
    // The tilt tells the two axes apart: on an untilted object, a turn about the world Y axis
    // would look the same as one about its own.
    go->transform()->set_localEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    auto spinner = go->AddComponent<ConstantSpinner>();
    EXPECT_EQ(spinner->DegreesPerSecond, 90.0f);
    engine::Player::SetFrameStep(0.1);
    engine::Player::Step(5);  // 0.5 s of frame time
    // 90 degrees a second for 0.5 s is 45 degrees. The turn is multiplied on the right, which
    // makes it a turn in the object's own space.
    const engine::Quaternion expected =
        engine::Quaternion::Euler(90.0f, 0.0f, 0.0f) * engine::Quaternion::Euler(0.0f, 45.0f, 0.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(go->transform()->localRotation(), expected), 0.0f, 0.05f)
        << "turned 45 degrees about its own (tilted) Y axis";

    const engine::Quaternion before = go->transform()->localRotation();
    engine::Time::set_timeScale(0.0f);
    engine::Player::Step(3);
    EXPECT_EQ(go->transform()->localRotation(), before) << "paused time: no turn";
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::set_timeScale(1.0f);
}

TEST(SmallBehavioursTest, ColliderSwitchTogglesItsOwnCollidersOnlyAndEnablesThemAsTriggers) {
    auto go = engine::GameObject::Create("Gate");
    auto box = go->AddComponent<engine::BoxCollider>();
    auto sphere = go->AddComponent<engine::SphereCollider>();
    // Disabled before the switch collects its list, to show that the search does not skip
    // colliders that are off.
    sphere->set_enabled(false);
    auto child = engine::GameObject::Create("Child");
    child->transform()->SetParent(go->transform().get());
    auto childCollider = child->AddComponent<engine::BoxCollider>();
    auto group = go->AddComponent<ColliderGroupSwitch>();
    // The list of colliders is filled by the component itself during its first frame, so it is
    // read only after a step.
    engine::Player::Step();
    ASSERT_EQ(group->Colliders.size(), 2u) << "own colliders, the disabled one included";

    group->DisableAll();
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(box->isTrigger()) << "the trigger setting stays";
    go->SendMessage("EnableAsTriggers");  // as an event binding reaches it
    // The casts give both pointers one type, which the braced list needs. Enabling must reach the
    // sphere as well, although it was off from the start.
    for (engine::Collider* c : {static_cast<engine::Collider*>(box.get()), static_cast<engine::Collider*>(sphere.get())}) {
        EXPECT_TRUE(c->enabled());
        EXPECT_TRUE(c->isTrigger());
    }
    EXPECT_FALSE(childCollider->isTrigger()) << "children are not searched";
}

// Attach and Bind are two stages. Attach finds or adds the tree, adds the switch and leaves the
// tree disabled; Bind attaches again, puts the switch in the forwarder's driver slot, gives the
// tree its asset and enables it.
TEST(SmallBehavioursTest, BinderFindsTheTreeOnTheTargetAndHandsItsSwitchToTheDriverSlot) {
    std::string error;
    auto asset = bt::ExternalBehaviorTree::FromJson(engine::Json::parse(R"({
        "variables": [{"name": "SelfCharacter", "type": "Character"}, {"name": "TargetCharacter", "type": "Character"}],
        "root": {"type": "Idle"}})"),
        "idle", error);
    ASSERT_TRUE(asset) << error;
    engine::Object::Keep(asset);

    auto target = engine::GameObject::Create("Enemy");
    auto tree = target->AddComponent<bt::BehaviorTree>();
    auto forwarder = target->AddComponent<CommandForwarder>();
    // The switch later copies this character into the tree's own variable, so it must be set
    // before Bind.
    forwarder->Character = target->AddComponent<testsupport::RecordingCharacter>();
    BehaviourTreeBinderB binder;
    binder.Attach(target);
    EXPECT_EQ(binder.Tree.get(), tree.get()) << "the target's own tree is found";
    EXPECT_TRUE(binder.Switch) << "a switch is added";
    EXPECT_FALSE(tree->enabled()) << "attached trees wait disabled";
    // Attach must take the tree that is already there. A second one would run beside it.
    EXPECT_EQ(target->GetComponents<bt::BehaviorTree>().size(), 1u);

    EXPECT_TRUE(binder.Bind(target, engine::Ref<bt::ExternalBehaviorTree>(asset.get())));
    EXPECT_EQ(target->GetComponents<BehaviourTreeSwitch>().size(), 1u) << "the second attach reuses the switch";
    EXPECT_EQ(forwarder->Driver.get(), binder.Switch.get());
    EXPECT_EQ(binder.Switch->Tree.get(), tree.get());
    EXPECT_EQ(tree->ExternalBehavior().get(), asset.get());
    // With restart on, a tree that completes begins again instead of leaving the character without
    // orders.
    EXPECT_TRUE(tree->RestartWhenComplete());
    EXPECT_TRUE(tree->enabled());
    EXPECT_EQ(tree->ExecutionStatus(), bt::TaskStatus::Running);
    // any_cast needs the exact stored type, a Ref to the base class, and throws for a Ref to the
    // derived character.
    EXPECT_EQ(std::any_cast<engine::Ref<CharacterBase>>(tree->GetVariable(BehaviourTreeSwitch::SelfVariable)->GetValue()),
              forwarder->Character)
        << "the switch points the tree at its character";

    auto bare = engine::GameObject::Create("Bare");
    BehaviourTreeBinderA other;
    // Bind returns whether a driver slot took the switch, not whether a tree is present: this
    // object has no CommandForwarder, so the result is false even though a tree is added.
    EXPECT_FALSE(other.Bind(bare, engine::Ref<bt::ExternalBehaviorTree>(asset.get())))
        << "no driver slot: nothing to rebind";
    EXPECT_TRUE(bare->GetComponent<bt::BehaviorTree>()) << "a missing tree component is added";
}

TEST(SmallBehavioursTest, BinderWithNothingRegisteredAddsOnlyTheTreeAndDrivesNothing) {
    // The hooks are shared by all binders, so the previous set is kept and restored straight after
    // the one call that needs them empty, before any check.
    const BehaviourTreeBinderHooks registered = BehaviourTreeBinder::SetHooks({});
    auto target = engine::GameObject::Create("Enemy");
    auto forwarder = target->AddComponent<CommandForwarder>();
    BehaviourTreeBinderA binder;
    const bool bound = binder.Bind(target, engine::Ref<bt::ExternalBehaviorTree>());
    BehaviourTreeBinder::SetHooks(registered);

    // The forwarder is present here, so the false comes from the missing switch and not from a
    // missing slot.
    EXPECT_FALSE(bound);
    EXPECT_FALSE(binder.Switch);
    EXPECT_FALSE(target->GetComponent<BehaviourTreeSwitch>());
    EXPECT_TRUE(target->GetComponent<bt::BehaviorTree>());
    EXPECT_FALSE(forwarder->Driver);
}

TEST(SmallBehavioursTest, ThrottledAnimatorAdvancesAtItsRateAndAtOnceOnAStateChange) {
    // Clips of 100 seconds do not wrap during the test, and normalized time times 100 is then the
    // number of seconds played. The third layer has a second state, used further down to cause a
    // state change.
    auto controller = engine::AnimatorControllerLoader::Load(engine::Json::parse(R"({"name": "Three", "layers": [
        {"name": "L0", "states": [{"name": "A", "clip": {"length": 100}}]},
        {"name": "L1", "states": [{"name": "A", "clip": {"length": 100}}]},
        {"name": "L2", "states": [{"name": "A", "clip": {"length": 100}}, {"name": "B", "clip": {"length": 100}}]}]})"));
    auto go = engine::GameObject::Create("Crowd");
    auto animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(engine::Ref<engine::RuntimeAnimatorController>(controller.get()));
    auto throttle = go->AddComponent<AnimatorUpdateThrottle>();
    // 1 / 5 = 0.2 s between updates, and 0.2 / 0.05 = 4 frames.
    throttle->FramesPerSecond = 5;  // every 4th frame of 0.05 s
    engine::Player::SetFrameStep(0.05);
    engine::Player::Step();
    EXPECT_FALSE(animator->enabled()) << "the engine no longer advances it";

    // The seconds the base layer has played, sampled after each frame.
    auto played = [&] { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime() * 100.0f; };
    std::vector<float> samples;
    for (int i = 0; i < 20; ++i) {
        engine::Player::Step();
        samples.push_back(played());
    }
    int updates = 0;
    // Counts changes between neighbouring samples. Twenty frames are one second and hold five
    // updates, but one that falls on the first sample has nothing before it to differ from, hence
    // four or five.
    for (size_t i = 1; i < samples.size(); ++i) updates += samples[i] != samples[i - 1];
    EXPECT_GE(updates, 4);
    EXPECT_LE(updates, 5) << "one update in four frames, not one a frame";
    // 21 frames have run, 1.05 s in all. The last update may lie up to one interval back, so the
    // tolerance is 0.2.
    EXPECT_NEAR(samples.back(), 1.05f, 0.2f + 1e-3f) << "each update advances by the true elapsed time";

    // Right after a timed update, layer 2 enters another state outside the throttle; the next frame
    // (no timed update due) the watch adds one update, by the time since the timed one.
    float before = played();
    // Stops on the frame of a timed update, so that the next one is known to be four frames off.
    // Eight frames are two intervals, enough to meet one.
    for (int i = 0; i < 8 && played() == before; ++i) engine::Player::Step();
    ASSERT_NE(played(), before) << "a timed update";
    before = played();
    animator->Play("B", 2);
    // An update of zero seconds makes the animator enter the state without moving its clock, so
    // the time measured below comes from the throttle alone.
    animator->Update(0.0f);
    ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(2).shortNameHash(), engine::Animator::StringToHash("B"));
    engine::Player::Step();
    EXPECT_NEAR(played() - before, 0.05f, 1e-3f) << "the watch advanced it by the one frame since the last update";
    before = played();
    engine::Player::Step();
    // The state is now the one the watch has already seen, so the extra update happens once per
    // change and not on every frame after it.
    EXPECT_EQ(played(), before) << "no further update until the timer's";
}

TEST(SmallBehavioursTest, MeshBakeOnSpaceCopiesTheMeshAndRemovesItselfAndTheSource) {
    // Must come before the keyboard is added, otherwise the key press below may not reach the code
    // that reads the classic input.
    engine::Input::GetKey(engine::KeyCode::A);  // the classic input hooks in behind the devices
    auto* keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    auto mesh = engine::Object::New<engine::Mesh>();
    mesh->set_vertices({engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 0), engine::Vector3(0, 1, 0)});
    auto material = engine::Object::New<engine::Material>();
    auto go = engine::GameObject::Create("Statue");
    auto source = go->AddComponent<MeshSource>();
    source->Mesh = mesh;
    source->Materials = {material};
    auto bake = go->AddComponent<MeshBakeTrigger>();
    // Frames without the key show that the bake waits for it and does not run at start-up.
    engine::Player::Step(2);
    EXPECT_FALSE(go->GetComponent<engine::MeshFilter>()) << "nothing before the key";

    keyboard->spaceKey().Press();
    engine::Player::Step();
    const auto filter = go->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter);
    ASSERT_NE(filter->sharedMesh(), nullptr);
    // The baked filter owns a separate mesh with the same three vertices, while the materials are
    // passed on as they are and stay shared with the source.
    EXPECT_NE(filter->sharedMesh(), mesh.get()) << "a copy of the mesh";
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 3);
    EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterials(), std::vector<engine::Material*>{material.get()});
    // Both Refs turn false once their components are destroyed, and that is complete within the
    // frame of the key press.
    EXPECT_FALSE(bake) << "the trigger and the source are gone";
    EXPECT_FALSE(source);
}

TEST(SmallBehavioursTest, CameraHelpersFollowTheBrainOnXAndScaleWithDepth) {
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<cine::CinemachineBrain>();

    auto follower = engine::GameObject::Create("Backdrop");
    follower->transform()->set_localPosition(engine::Vector3(3, 4, 10));
    auto constraint = follower->AddComponent<engine::PositionConstraint>();
    engine::ConstraintSource existing;
    // A source that is already there shows that the set-up appends: the camera must land at index
    // 1 and leave index 0 alone.
    constraint->AddSource(existing);
    auto setup = follower->AddComponent<CameraXFollowSetup>();
    auto scaler = follower->AddComponent<CameraDepthScaler>();
    scaler->ReferencePoint = engine::Vector3(0, 0, 5);
    // The scale is changed after the scaler was added and is still recorded as BaseScale below, so
    // the scaler reads it in its first frame and not when it is added.
    follower->transform()->set_localScale(engine::Vector3(3, 3, 3));
    engine::Player::Step();

    EXPECT_FALSE(setup) << "one-shot";
    EXPECT_EQ(follower->GetComponents<engine::PositionConstraint>().size(), 1u) << "the existing constraint is used";
    ASSERT_EQ(constraint->sourceCount(), 2);
    EXPECT_EQ(constraint->GetSource(1).sourceTransform().get(), cameraObject->transform().get());
    EXPECT_EQ(constraint->GetSource(1).weight(), 1.0f);
    // Only x follows the camera. The depth of 10 that the scaler measures is therefore left alone
    // by the constraint.
    EXPECT_EQ(constraint->translationAxis(), engine::Axis::X);
    EXPECT_EQ(constraint->translationAtRest(), engine::Vector3(3, 4, 10));
    EXPECT_TRUE(constraint->constraintActive());

    // Twice the reference depth: twice the unit scale, whatever the authored scale.
    EXPECT_EQ(scaler->ReferenceDepth, 5.0f);
    EXPECT_EQ(scaler->BaseScale, engine::Vector3(3, 3, 3));
    // Depth 10 over reference depth 5 is a factor of 2, applied to a scale of one, so the authored
    // 3 plays no part.
    EXPECT_EQ(follower->transform()->localScale(), engine::Vector3(2, 2, 2));
    // Restore returns to the recorded scale, not to one.
    scaler->Restore();
    EXPECT_EQ(follower->transform()->localScale(), engine::Vector3(3, 3, 3));
    scaler->UseUnitScale = false;
    engine::Player::Step();
    // Without the unit scale the same factor of 2 multiplies the recorded scale: 3 * 2 = 6.
    EXPECT_EQ(follower->transform()->localScale(), engine::Vector3(6, 6, 6));
}

TEST(SmallBehavioursTest, DepthScalerWithAReferencePointAtDepthZeroKeepsTheLastScale) {
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // The two positions give the two bad quotients: 10 / 0 is infinite and 0 / 0 is not a number.
    // Neither may reach the transform.
    for (const engine::Vector3 position : {engine::Vector3(0, 0, 10), engine::Vector3(0, 0, 0)}) {
        auto follower = engine::GameObject::Create("Backdrop");
        follower->transform()->set_position(position);
        follower->transform()->set_localScale(engine::Vector3(3, 3, 3));
        auto scaler = follower->AddComponent<CameraDepthScaler>();
        scaler->ReferencePoint = engine::Vector3(0, 0, 0);  // the camera's own position: depth 0
        // Several frames, so that a wrong scale could also build up from one frame to the next.
        engine::Player::Step(3);
        EXPECT_EQ(scaler->ReferenceDepth, 0.0f);
        EXPECT_EQ(follower->transform()->localScale(), engine::Vector3(3, 3, 3)) << position.z;
        // Removed at once, so that each round has a single follower.
        engine::Object::DestroyImmediate(follower.get());
    }
}

TEST(SmallBehavioursTest, SkillListingLogsEveryRowOfItsCatalogThroughItsOwnRegistry) {
    // The data path must be set before Addressables starts, as the catalogs are found below it.
    // Both waits block, so the set is ready without any frame being stepped.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    auto set = addressables::Addressables::LoadAssetAsync<MasterDataCatalogSet>(MasterDataHost::CatalogSetAddress)
                   .WaitForCompletion();
    ASSERT_TRUE(set);
    engine::Ref<MasterDataCatalog> catalog;
    for (const auto& c : set->Catalogs)
        for (const auto& e : c->Entries())
            if (e->FileName.starts_with("SkillData.")) catalog = c;
    // The catalog is picked by the file name prefix of its entries, dot included, so a table whose
    // name merely begins with SkillData does not match.
    ASSERT_TRUE(catalog) << "the bundled catalog of the skill table";

    auto listing = engine::GameObject::Create("Listing")->AddComponent<SkillDataListing>();
    // Assigned before the first step, because the listing loads and logs its rows in that frame.
    listing->Catalog = catalog;
    // Drops what loading has logged, so that the lines found below come from the listing.
    engine::Debug::ClearCaptured();
    engine::Player::Step();
    ASSERT_TRUE(listing->Registry);
    // The listing builds a registry of its own from the catalog. Creating the shared host would
    // give it a side effect on the rest of the game.
    EXPECT_FALSE(MasterDataHost::HasInstance()) << "the host is not involved";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "SkillData: Lantern Sweep class Normal category Attack"));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "SkillData: Mending Light class Special category Support"));
}

TEST(SmallBehavioursTest, ComponentsLoadFromPrefabDataAndThePrefabTableFindsByName) {
    std::shared_ptr<engine::GameObject> prefab;
    // A dictionary field is written as parallel lists of keys and values, and {\"ref\": 10} points
    // to the object with that id in the same prefab.
    auto go = Spawn(R"({"root": {"id": 1, "name": "Stage", "tag": "Respawn", "components": [
        {"type": "ConstantSpinner", "fields": {"DegreesPerSecond": 45}},
        {"type": "AnimatorGroupControl", "fields": {"Animators": [], "TimeScale": 0.5}},
        {"type": "CameraDepthScaler", "fields": {"ReferencePoint": [0, 0, 5], "UseUnitScale": false}},
        {"type": "ColliderGroupSwitch"}, {"type": "CameraXFollowSetup"}, {"type": "MeshBakeTrigger"},
        {"type": "Animator"}, {"type": "AnimatorUpdateThrottle", "fields": {"FramesPerSecond": 10}},
        {"type": "SkillDataListing", "fields": {"Catalog": null}},
        {"type": "SharedNamedPrefabTable", "fields": {"Prefabs": {"keys": ["Crate"], "values": [{"ref": 10}]}}}],
      "children": [{"id": 10, "name": "Crate"}]}})",
                    prefab);
    EXPECT_EQ(go->GetComponent<ConstantSpinner>()->DegreesPerSecond, 45.0f);
    EXPECT_EQ(go->GetComponent<AnimatorGroupControl>()->TimeScale, 0.5f);
    EXPECT_FALSE(go->GetComponent<CameraDepthScaler>()->UseUnitScale);

    auto table = go->GetComponent<SharedNamedPrefabTable>();
    ASSERT_TRUE(table);
    // No call registers the table: creating the copy is enough for the global state to return it.
    EXPECT_EQ(GlobalGameState::NamedPrefabs().get(), table.get()) << "the shared table registers itself";
    const auto crate = table->Find("Crate");
    ASSERT_TRUE(crate);
    // The reference has to be moved over to the copy. If it still pointed into the prefab asset,
    // the parent would be the asset's root and not `go`.
    EXPECT_EQ(crate->transform()->parent()->gameObject().get(), go.get()) << "the clone's own child";
    EXPECT_FALSE(table->Find("Missing"));
    EXPECT_FALSE(table->Find(""));

    go->GetComponent<AnimatorGroupControl>()->ApplyTimeScale();
    // The component's value goes to the global time scale, even with an empty list of animators.
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(ObjectTextUtil::HasTag(go, "Respawn"));
    // An empty prefix matches any text, while a prefix longer than the text does not match,
    // without reading past its end.
    EXPECT_TRUE(ObjectTextUtil::StartsWithText("Crate01", ""));
    EXPECT_TRUE(ObjectTextUtil::StartsWithText("Crate01", "Crate"));
    EXPECT_FALSE(ObjectTextUtil::StartsWithText("Cr", "Crate"));
}

TEST(SmallBehavioursTest, EventServiceBinderBindsTheServicesOnlyWithALiveAnchor) {
    // ANCHOR is a placeholder, replaced before parsing with null or with a reference to the root.
    // The same service component fills both service slots.
    const std::string prefab = R"({"root": {"id": 1, "components": [
        {"type": "TestEventServices", "id": 2},
        {"type": "EventServiceBinder", "fields": {"Anchor": ANCHOR, "MessageService": {"ref": 2}, "ValueService": {"ref": 2}}}]}})";
    std::shared_ptr<engine::GameObject> first;
    std::shared_ptr<engine::GameObject> second;
    // The replacement works on a copy, so the text still holds its placeholder for the second
    // spawn. Six is the length of the word ANCHOR.
    auto unanchored = Spawn(std::string(prefab).replace(prefab.find("ANCHOR"), 6, "null"), first);
    engine::Player::Step();
    // Asks HasInstance first, because Instance() creates the player when there is none and would
    // hide the result.
    EXPECT_FALSE(EventScriptPlayer::HasInstance()) << "no anchor: nothing is bound, no player is made";
    EventScriptPlayer::Instance()->EnsureInitialized();
    // Kept to show later that binding replaces two slots and leaves the third with the player's
    // own service.
    const auto flow = EventScriptPlayer::Instance()->Context()->FlowService;
    ASSERT_TRUE(flow);

    auto go = Spawn(std::string(prefab).replace(prefab.find("ANCHOR"), 6, R"({"ref": 1})"), second);
    engine::Player::Step();
    ASSERT_TRUE(EventScriptPlayer::HasInstance());
    const EventHandlerSet* context = EventScriptPlayer::Instance()->Context();
    ASSERT_NE(context, nullptr);
    const auto services = go->GetComponent<TestEventServices>();
    // The class has several bases, so its address as an interface can differ from its address as
    // an object. The cast gives the pointer that the slot holds.
    EXPECT_EQ(context->MessageService.get(), static_cast<IEventMessageService*>(services.get()));
    EXPECT_EQ(context->ValueService.get(), static_cast<IEventValueService*>(services.get()));
    EXPECT_EQ(context->FlowService, flow) << "the player's own services stay bound";
}

// A scene with a message service of its own and no value service: the player keeps its own value
// service, as it does when the scene binds before the player starts.
TEST(SmallBehavioursTest, EventServiceBinderLeavesTheSlotItHasNoServiceFor) {
    EventScriptPlayer::Instance()->EnsureInitialized();
    // Noted before the binder runs. The prefab below leaves out ValueService, and an empty field
    // must not clear the slot.
    const auto value = EventScriptPlayer::Instance()->Context()->ValueService;
    ASSERT_TRUE(value);
    std::shared_ptr<engine::GameObject> prefab;
    auto go = Spawn(R"({"root": {"id": 1, "components": [
        {"type": "TestEventServices", "id": 2},
        {"type": "EventServiceBinder", "fields": {"Anchor": {"ref": 1}, "MessageService": {"ref": 2}}}]}})", prefab);
    engine::Player::Step();
    const EventHandlerSet* context = EventScriptPlayer::Instance()->Context();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->MessageService.get(), static_cast<IEventMessageService*>(go->GetComponent<TestEventServices>().get()));
    EXPECT_EQ(context->ValueService.get(), value.get());
}

// A scene's services go with it: at the next scene set-up the player's own take over again.
TEST(SmallBehavioursTest, EventServiceBinderServicesGoWithTheirScene) {
    const auto player = EventScriptPlayer::Instance();
    const auto own = engine::GameObject::Create("OwnWindow")->AddComponent<TestEventServices>();
    // Given to the player before it initializes, since that is when the window becomes its own
    // message service, as the check below confirms.
    player->MessageWindow = own;
    player->EnsureInitialized();
    const auto value = player->ScriptContext()->ValueService;
    ASSERT_EQ(player->ScriptContext()->MessageService.get(), static_cast<IEventMessageService*>(own.get()));
    std::shared_ptr<engine::GameObject> prefab;
    auto scene = Spawn(R"({"root": {"id": 1, "components": [
        {"type": "TestEventServices", "id": 2},
        {"type": "EventServiceBinder", "fields": {"Anchor": {"ref": 1}, "MessageService": {"ref": 2}, "ValueService": {"ref": 2}}}]}})",
                       prefab);
    engine::Player::Step();
    // The scene's service must really have replaced the window first, otherwise the return to it
    // would prove nothing.
    ASSERT_EQ(player->ScriptContext()->MessageService.get(),
              static_cast<IEventMessageService*>(scene->GetComponent<TestEventServices>().get()));

    // Destroyed at once and with no frame in between, so the set-up that follows already finds the
    // scene's services dead and falls back to the player's own.
    engine::Object::DestroyImmediate(scene);
    player->SetUpSceneServices();
    EXPECT_EQ(player->ScriptContext()->MessageService.get(), static_cast<IEventMessageService*>(own.get()));
    EXPECT_EQ(player->ScriptContext()->ValueService.get(), value.get());
}

}  // namespace
}  // namespace orvane
