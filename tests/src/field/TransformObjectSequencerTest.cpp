/*
 * Plays the change between the two appearances of a scene object, chosen by master data rows, and
 * checks the camera controller that such a row can also adjust. The fixture hosts the tables,
 * registers the gate with a bootstrap and wakes a camera. Tests set the phase count or the flags,
 * start the sequencer by map or by object id, and step frames to see its start, its wait and its
 * final swap. The last tests cover the camera controller alone: the bounds of its path points and
 * the timers of its shakes.
 */
#include <gtest/gtest.h>

#include "field/objects/FieldCameraController.h"
#include "field/map/TransformObjectSequencer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"
#include "foundation/state/GameState.h"
#include "gameplay/SceneBootstrap.h"
#include "masterdata/tables/TransformObject.h"
#include "masterdata/tables/TransformObjectData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "cine/CinemachineSmoothPath.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "task/CancellationToken.h"

using namespace engine;
using namespace orvane;

namespace {

masterdata::TransformObjectT Object(int32_t id, const std::string& name, int32_t mapId) {
    masterdata::TransformObjectT t;
    t.Id = id, t.ObjectName = name, t.MapId = mapId;
    return t;
}

// The state is the appearance the sequence starts from: 0 for the first, 1 for the second. The
// minimum phase and the two cycle switches limit when the row applies.
masterdata::TransformObjectDataT State(int32_t id, int32_t object, int32_t state, int32_t minPhase, bool odd, bool even) {
    masterdata::TransformObjectDataT t;
    t.Id = id, t.TransformObjectId = object, t.State = static_cast<masterdata::TransformStateKind>(state);
    t.MinPhase = minPhase, t.OnOddCycle = odd, t.OnEvenCycle = even;
    return t;
}

// The two values are the new x positions of path points 0 and 1. Without HasCameraValues a row
// leaves the path alone.
masterdata::TransformObjectDataT WithCamera(masterdata::TransformObjectDataT t, float x0, float x1) {
    t.HasCameraValues = true, t.CameraValue0 = x0, t.CameraValue1 = x1;
    return t;
}

masterdata::TransformObjectDataT Flagged(masterdata::TransformObjectDataT t, const std::string& flag) {
    t.RequiredFlag = flag;
    return t;
}

// Declares the bool parameter that the tests read back through kAnimatorParameter.
const char* kController = R"({
  "name": "Door",
  "parameters": [{"name": "Transform", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "clip": {"length": 1.0, "loop": true}}]}]
})";

// A small field scene: map 5 holds the gate (object 1) and an object the scene lacks (object 2); on map 6
// the gate (object 3) has a row that needs the flag "GateKey";
// the gate has a closed and an open appearance, each with an animated model; a camera path of two points.
struct TransformObjectScene : ::testing::Test {
    // Owned by the fixture for the whole test, since Appearance gives both animators a Ref made
    // from the raw pointer.
    std::shared_ptr<RuntimeAnimatorController> controller =
        AnimatorControllerLoader::Load(nlohmann::json::parse(kController));
    Ref<MasterDataHost> host;
    Ref<GameObject> gate;
    // Built as the gate's first and second child, in that order; the sequencer tells them apart by
    // their position.
    Ref<GameObject> closed, open;
    Ref<Animator> closedAnimator, openAnimator;
    Ref<cine::CinemachineSmoothPath> path;

    void SetUp() override {
        auto dir = mdtest::DataFolder();
        // Row 10 applies at any phase count. Row 12 needs at least phase 2 and an odd cycle, and
        // carries camera values. Row 20 belongs to the object the scene lacks, and row 31 differs
        // from row 30 in its state and its flag.
        host = t10::Host({t10::Table<TransformObject>(dir, {Object(1, "Gate", 5), Object(2, "Missing", 5),
                                                            Object(3, "Gate", 6)}),
                          t10::Table<TransformObjectData>(
                              dir, {State(10, 1, 0, 0, true, true), WithCamera(State(12, 1, 1, 2, true, false), 3.5f, -2.0f),
                                    State(20, 2, 0, 0, true, true), State(30, 3, 0, 0, true, true),
                                    Flagged(State(31, 3, 1, 0, true, true), "GateKey")})});
        ASSERT_TRUE(host);
        gate = GameObject::Create("Gate");
        closed = Appearance("Closed", closedAnimator);
        open = Appearance("Open", openAnimator);
        // Matches a gate at rest before any sequence: the first appearance is shown and the second
        // hidden.
        open->SetActive(false);

        // Only the bootstrap's named objects are used here, not its scene start.
        auto bootstrapObject = GameObject::Create("Bootstrap");
        bootstrapObject->SetActive(false);
        auto bootstrap = bootstrapObject->AddComponent<SceneBootstrap>();
        bootstrap->NamedObjects["Gate"] = gate;
        GlobalGameState::SetSceneBootstrap(bootstrap);

        auto cameraObject = GameObject::Create("Camera");
        path = cameraObject->AddComponent<cine::CinemachineSmoothPath>();
        path->m_Waypoints = {{Vector3(0, 1, 2), 0.0f}, {Vector3(4, 5, 6), 0.5f}};
        // Inactive while the controller is added, so that it wakes only after its path has been
        // assigned.
        cameraObject->SetActive(false);
        auto camera = cameraObject->AddComponent<FieldCameraController>();
        camera->Path = path;
        cameraObject->SetActive(true);
        Player::Step();
        ASSERT_TRUE(GlobalGameState::SceneBootstrap());
        ASSERT_TRUE(GlobalGameState::CameraService());
        // Clears what the setup logged, because tests count errors from zero.
        Debug::ClearCaptured();
    }

    // The animator sits on a model below the child, not on the child itself, so the sequencer has
    // to look further down than the gate's children. The new animator goes back through the
    // reference parameter.
    Ref<GameObject> Appearance(const std::string& name, Ref<Animator>& animator) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(gate->transform().get(), false);
        auto model = GameObject::Create(name + "Model");
        model->transform()->SetParent(child->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
        return child;
    }

    // Keeps the two values in step: an odd count gives DayPhase 1 and an even one 0, so 3 gives 1
    // and 2 gives 0.
    static void SetCycle(int32_t phaseCount) {
        GameState::PhaseCount = phaseCount;
        GameState::DayPhase = phaseCount % 2 != 0 ? 1 : 0;
    }
};

TEST_F(TransformObjectScene, StateZeroPlaysTheFirstAppearanceThenEndsOnTheSecond) {
    // Row 12 fails because a count of 1 is below its minimum phase of 2.
    SetCycle(1);  // day 1: only row 10 applies
    TransformObjectSequencer().ApplyForTrigger(5);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    // Object 2 is on map 5 too. Its missing scene object is logged, and the gate still plays.
    EXPECT_TRUE(Debug::Contains(LogType::Error, "no scene object named 'Missing'"));

    Player::Step();  // after one frame the shown appearance's transition starts
    EXPECT_TRUE(closedAnimator->GetBool(TransformObjectSequencer::kAnimatorParameter));
    EXPECT_FALSE(openAnimator->GetBool(TransformObjectSequencer::kAnimatorParameter));
    // 51 frames in all, still short of the one-second wait; the 15 below carry it past the end.
    Player::Step(50);
    EXPECT_TRUE(closed->activeSelf());

    Player::Step(15);  // one second of game time has passed
    // The parameter is switched off again at the end, so the appearance is not left in its
    // transition.
    EXPECT_FALSE(closedAnimator->GetBool(TransformObjectSequencer::kAnimatorParameter));
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(open->activeSelf());
    // Row 12 did not apply: the camera path is as it was.
    EXPECT_FLOAT_EQ(path->m_Waypoints[0].position.x, 0.0f);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST_F(TransformObjectScene, TheHighestApplicableRowWinsAndSetsTheCameraPath) {
    SetCycle(3);  // day 2, odd: rows 10 and 12 apply, 12 wins (state 1: from the second appearance)
    // The version must grow along with the new points, as that is how a changed path shows itself.
    const int32_t version = path->pathVersion();
    TransformObjectSequencer().ApplyForTrigger(5);
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(open->activeSelf());
    // Only x is replaced: point 1 goes from (4, 5, 6) to (-2, 5, 6) and keeps its roll of 0.5.
    EXPECT_FLOAT_EQ(path->m_Waypoints[0].position.x, 3.5f);
    EXPECT_FLOAT_EQ(path->m_Waypoints[1].position.x, -2.0f);
    EXPECT_FLOAT_EQ(path->m_Waypoints[1].position.y, 5.0f);
    EXPECT_FLOAT_EQ(path->m_Waypoints[1].roll, 0.5f);
    EXPECT_GT(path->pathVersion(), version);

    Player::Step();
    EXPECT_TRUE(openAnimator->GetBool(TransformObjectSequencer::kAnimatorParameter));
    // A sequence from the second appearance ends on the first, the reverse of state 0.
    Player::Step(70);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
}

TEST_F(TransformObjectScene, NoApplicableRowOrNoObjectOfTheMapChangesNothing) {
    SetCycle(2);
    TransformObjectSequencer().ApplyForTrigger(7);  // a map without transform objects
    Player::Step(70);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    EXPECT_FALSE(closedAnimator->GetBool(TransformObjectSequencer::kAnimatorParameter));
    // A map without objects is an ordinary case and logs nothing, unlike a row whose scene object
    // is missing.
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
}

// A total of 1 or a seen mark meets the required flag; a counter or a total of 0 does not,
// although the key has been set.
TEST_F(TransformObjectScene, ARequiredFlagIsTestedWithTheYesNoQuery) {
    struct Case {
        const char* held;
        bool rowApplies;
    };
    // Only a total (1), a counter at 0, a seen mark, a total at 0.
    const Case cases[] = {{"total 1", true}, {"counter 0", false}, {"seen", true}, {"total 0", false}};
    for (const Case& c : cases) {
        // A fresh store for each case, so that a key held in one round cannot open the row in the
        // next.
        GameState::Flags = FlagStore();
        const std::string held = c.held;
        if (held == "total 1") GameState::Flags.SetTotal("GateKey", 1);
        if (held == "counter 0") GameState::Flags.SetCount("GateKey", 0, true);
        if (held == "seen") GameState::Flags.AddSeenMark("GateKey");
        if (held == "total 0") GameState::Flags.SetTotal("GateKey", 0);
        // The sequence of the round before ended with a swap, so the starting appearance is put
        // back by hand.
        closed->SetActive(true);
        open->SetActive(false);
        TransformObjectSequencer().ApplyForTrigger(6);
        // Row 31 (state 1) starts from the second appearance, row 30 (state 0) from the first.
        EXPECT_EQ(open->activeSelf(), c.rowApplies) << c.held;
        EXPECT_EQ(closed->activeSelf(), !c.rowApplies) << c.held;
        // Lets the sequence run out; otherwise its late swap would land in the next round and
        // upset the appearances checked there.
        Player::Step(70);
    }
}

TEST_F(TransformObjectScene, UnknownRowsAndObjectsLogAnErrorAndChangeNothing) {
    TransformObjectSequencer sequencer;
    // Both failures are found before the first wait, so the task is complete on return, without a
    // frame being stepped.
    auto missingRow = sequencer.PlayAsync(99, true, {});
    EXPECT_TRUE(missingRow.IsCompleted());
    EXPECT_TRUE(Debug::Contains(LogType::Error, "no transform object 99"));
    // The table has object 2, so the lookup gets further than for 99 and stops at the scene
    // object.
    auto missingObject = sequencer.PlayAsync(2, true, {});
    EXPECT_TRUE(missingObject.IsCompleted());
    EXPECT_TRUE(Debug::Contains(LogType::Error, "no scene object named 'Missing'"));

    // A destroyed named object counts as missing; so does a scene without its bootstrap.
    Object::DestroyImmediate(gate.get());
    EXPECT_TRUE(sequencer.PlayAsync(1, true, {}).IsCompleted());
    Object::DestroyImmediate(GlobalGameState::SceneBootstrap().get());
    EXPECT_TRUE(sequencer.PlayAsync(1, true, {}).IsCompleted());
    // One error for each of the four calls: the unknown id, the missing object, the destroyed gate
    // and the absent bootstrap.
    EXPECT_EQ(Debug::CountOf(LogType::Error), 4u);
    Player::Step(2);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

// The moment of cancelling matters. A token cancelled beforehand still lets the sequence reach its
// final appearance, while cancelling during the wait leaves the starting one shown.
TEST_F(TransformObjectScene, CancellationSkipsTheWaitOrEndsTheSequenceDuringIt) {
    task::CancellationTokenSource before;
    before.Cancel();
    auto skipped = TransformObjectSequencer().PlayAsync(1, true, before.Token());
    Player::Step();  // cancelled before the wait: the appearances swap at once
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(open->activeSelf());

    task::CancellationTokenSource during;
    // Passing false starts from the second appearance, the one the first half of the test left
    // visible.
    auto ended = TransformObjectSequencer().PlayAsync(1, false, during.Token());
    Player::Step(10);
    during.Cancel();
    Player::Step(2);
    // The task ends as cancelled, not as completed, so a caller can tell the two cases apart.
    EXPECT_EQ(ended.Status(), task::TaskStatus::Canceled);
    EXPECT_FALSE(closed->activeSelf());  // no swap after a cancelled wait
    EXPECT_TRUE(open->activeSelf());
}

TEST_F(TransformObjectScene, FromTheSecondAppearanceOfASingleChildObjectNothingAnimatesAndTheFirstEndsShown) {
    // Destroyed at once, not at the end of the frame, so the gate has one child when the sequence
    // looks.
    Object::DestroyImmediate(open.get());
    ASSERT_EQ(gate->transform()->childCount(), 1);
    auto sequence = TransformObjectSequencer().PlayAsync(1, false, {});
    // With no second child there is nothing to show at the start, yet the first is hidden all the
    // same and comes back at the end.
    EXPECT_FALSE(closed->activeSelf());
    Player::Step();  // one frame, then no wait
    EXPECT_TRUE(sequence.IsCompleted());
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(closedAnimator->GetBool(TransformObjectSequencer::kAnimatorParameter));
}

TEST_F(TransformObjectScene, AGateDestroyedDuringItsSequenceEndsItQuietly) {
    SetCycle(1);
    TransformObjectSequencer().ApplyForTrigger(5);
    // Five frames put the sequence inside its wait, and the 70 below run beyond the point where it
    // would have swapped the destroyed children.
    Player::Step(5);
    Object::Destroy(gate.get());
    Player::Step(70);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
}

// Covers a controller without a path and the indices just outside a path of two points, -1 and 2.
TEST(FieldCameraController, PathPointsOutsideThePathAreIgnored) {
    auto object = GameObject::Create("Camera");
    auto camera = object->AddComponent<FieldCameraController>();
    camera->SetPathPointX(0, 1.0f);  // no path
    camera->Path = object->AddComponent<cine::CinemachineSmoothPath>();
    camera->Path->m_Waypoints = {{Vector3(1, 2, 3), 0.0f}, {Vector3(4, 5, 6), 0.0f}};
    for (int32_t index : {-1, 2}) camera->SetPathPointX(index, 9.0f);
    EXPECT_FLOAT_EQ(camera->Path->m_Waypoints[0].position.x, 1.0f);
    EXPECT_FLOAT_EQ(camera->Path->m_Waypoints[1].position.x, 4.0f);
    // An ignored call must not mark the path as changed either.
    EXPECT_EQ(camera->Path->pathVersion(), 0);
    camera->SetPathPointX(1, 9.0f);
    EXPECT_EQ(camera->Path->m_Waypoints[1].position, Vector3(9, 5, 6));
}

TEST(FieldCameraController, AShakeRaisesTheNoiseGainsForItsFramesThenStillsThem) {
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Camera");
    // Kept inactive until the camera and its noise exist, because the controller looks for the
    // noise when it wakes.
    object->SetActive(false);
    auto vcam = object->AddComponent<cine::CinemachineVirtualCamera>();
    auto* noise = vcam->AddCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>();
    auto camera = object->AddComponent<FieldCameraController>();
    object->SetActive(true);
    ASSERT_EQ(camera->Noise(), noise);
    EXPECT_EQ(noise->m_AmplitudeGain, 0.0f) << "stilled on wake";
    // Waking also registers the controller as the camera service. The cast makes both sides
    // pointers to the same interface.
    EXPECT_EQ(GlobalGameState::CameraService().get(), static_cast<ICameraService*>(camera.get()));

    // Zero and negative lengths start no shake, so the gains stay at rest.
    for (int32_t frames : {0, -5}) {
        camera->Shake(frames, 3.0f, 3.0f);
        EXPECT_EQ(noise->m_AmplitudeGain, 0.0f) << frames;
    }
    // Each gain is raised to at least 1 on its own: 0.5 becomes 1 and 2.0 stays.
    camera->Shake(12, 0.5f, 2.0f);
    EXPECT_EQ(noise->m_AmplitudeGain, 1.0f) << "at least 1";
    EXPECT_EQ(noise->m_FrequencyGain, 2.0f);
    // The noise still runs after 11 of the 12 frames and stops on the twelfth.
    Player::Step(11);
    EXPECT_EQ(noise->m_AmplitudeGain, 1.0f);
    Player::Step();
    EXPECT_EQ(noise->m_AmplitudeGain, 0.0f) << "12/60 s later";
    EXPECT_EQ(noise->m_FrequencyGain, 0.0f);
    // The finished timer has been removed, so timers do not pile up from shake to shake.
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
}

TEST(FieldCameraController, ALaterShakeDoesNotCancelAnEarlierTimerWhichStillsTheNoiseFirst) {
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Camera");
    auto vcam = object->AddComponent<cine::CinemachineVirtualCamera>();
    auto* noise = vcam->AddCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>();
    auto camera = object->AddComponent<FieldCameraController>();
    // This timer ends at frame 30, and the later shake at frame 10 replaces the gains but not the
    // timer. At frame 35 the noise is already still, although the second shake asked for frames 10
    // to 70.
    camera->Shake(30, 0.5f, 0.5f);
    Player::Step(10);
    camera->Shake(60, 4.0f, 3.0f);
    EXPECT_EQ(noise->m_AmplitudeGain, 4.0f);
    EXPECT_EQ(noise->m_FrequencyGain, 3.0f);
    Player::Step(25);
    EXPECT_EQ(noise->m_AmplitudeGain, 0.0f) << "the first shake's timer ended the noise";
    EXPECT_EQ(noise->m_FrequencyGain, 0.0f);
}

}  // namespace
