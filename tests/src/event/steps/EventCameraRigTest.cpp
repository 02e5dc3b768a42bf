// The event camera rig on a small camera set-up and the virtual clock: focus moves, tracking,
// shakes and lens-shift tweens, cut short by an advance, and what the end of a script puts back.
#include "event/steps/EventCameraRig.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventPlayerSettings.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "support/CharacterStubs.h"

#include "cine/CinemachineBrain.h"
#include "cine/CinemachineTargetGroup.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/Engine.h"
#include "engine/core/ScriptableObject.h"
#include "engine/rendering/Camera.h"
#include "render/UniversalAdditionalCameraData.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace orvane {
namespace event_camera_rig_test {

using engine::Player;
using engine::Vector2;
using engine::Vector3;

// An output camera with its controller and one stacked camera, the event virtual camera, a focus
// group with one member, and a registry holding the player (driving a character), a named object
// and a named character.
struct CameraScene {
    // The fields are initialised in declaration order, so output has to stand above camera and
    // brain, and focusObject above focus, because those initialisers add their component to it.
    engine::Ref<EventCameraRig> rig = engine::GameObject::Create("Rig")->AddComponent<EventCameraRig>();
    engine::Ref<engine::GameObject> output = engine::GameObject::Create("Output");
    engine::Ref<engine::Camera> camera = output->AddComponent<engine::Camera>();
    engine::Ref<cine::CinemachineBrain> brain = output->AddComponent<cine::CinemachineBrain>();
    engine::Ref<engine::Camera> stacked = engine::GameObject::Create("Overlay")->AddComponent<engine::Camera>();
    engine::Ref<cine::CinemachineVirtualCamera> lens =
        engine::GameObject::Create("EventCamera")->AddComponent<cine::CinemachineVirtualCamera>();
    engine::Ref<engine::GameObject> focusObject = engine::GameObject::Create("Focus");
    engine::Ref<cine::CinemachineTargetGroup> focus = focusObject->AddComponent<cine::CinemachineTargetGroup>();
    engine::Ref<engine::Transform> member = engine::GameObject::Create("Member")->transform();
    engine::Ref<engine::GameObject> marker = engine::GameObject::Create("Marker");
    engine::Ref<testsupport::RecordingCharacter> guard =
        engine::GameObject::Create("Guard")->AddComponent<testsupport::RecordingCharacter>();
    engine::Ref<PlayerController> player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    std::shared_ptr<SceneNamedObjectRegistry> registry = std::make_shared<SceneNamedObjectRegistry>();

    CameraScene() {
        output->AddComponent<render::UniversalAdditionalCameraData>()->cameraStack().push_back(stacked);
        // Neither component is zero, so a test can tell a kept or restored shift from one that was
        // reset: x must stay 0.25 through a tween, and y starts at 0.1.
        lens->m_Lens.LensShift = Vector2(0.25f, 0.1f);
        // The depth of -10 differs from the z of the marker, the guard and the player, so a move
        // that copied the target's depth would show in the final position.
        focusObject->transform()->set_position(Vector3(0.0f, 0.0f, -10.0f));
        focus->AddMember(member.get(), 1.0f, 0.0f);
        // As at a script's start: the focus is placed by the moves, not by its members.
        focus->set_enabled(false);
        marker->transform()->set_position(Vector3(4.0f, 2.0f, 7.0f));
        guard->transform()->set_position(Vector3(-3.0f, 1.0f, 5.0f));
        // The player object stands well apart from the character it drives, so the focus position
        // tells which of the two a player move went to.
        player->transform()->set_position(Vector3(9.0f, 9.0f, 9.0f));
        player->ControlledCharacter = guard;
        registry->RegisterObject(engine::Ref<engine::Object>(player), PlayerController::ObjectName);
        registry->RegisterObject(engine::Ref<engine::Object>(marker), "Marker");
        registry->RegisterCharacter(engine::Ref<CharacterBase>(guard), "Guard");
        // The focus comes as the prefab registry's extra object: its game object.
        rig->Setup(brain, lens, engine::Ref<engine::Object>(focusObject), registry);
    }

    Vector3 FocusAt() const { return focus->transform()->position(); }
    // Only y is read, since that is the component the lens tween changes; the tests check x on its
    // own.
    float Shift() const { return lens->m_Lens.LensShift.y; }
};

// This compares pointers with the one shared empty step. A separate step that has merely finished
// does not count as empty, which lets the tests tell an instant operation from one that ran.
bool IsEmpty(const std::shared_ptr<IEventStep>& step) { return step == EmptyEventStep::Instance(); }


// The scene of the name, made unless a test before in the same process made it already.
engine::Scene SceneNamed(const std::string& name) {
    const engine::Scene existing = engine::SceneManager::GetSceneByName(name);
    return existing.IsValid() ? existing : engine::SceneManager::CreateScene(name);
}

TEST(EventCameraRigTest, ACharacterMoveCutShortEndsAtTheDestinationOrTracksTheTarget) {
    // Each pass builds its own CameraScene, so the members replaced by a tracking move cannot
    // reach the other case.
    for (const bool track : {false, true}) {
        CameraScene scene;
        const auto step = scene.rig->MoveCameraToCharacter(1.0f, "Marker", track);
        ASSERT_FALSE(IsEmpty(step));
        EXPECT_FALSE(scene.focus->enabled()) << "placed while disabled";
        // Six frames are about a tenth of the one-second move, enough to leave the start at x = 0
        // without coming near x = 4.
        Player::Step(6);
        step->Tick();
        ASSERT_FALSE(step->IsFinished());
        EXPECT_GT(scene.FocusAt().x, 0.0f);
        EXPECT_LT(scene.FocusAt().x, 4.0f) << "on its way";

        step->Advance();
        EXPECT_TRUE(step->IsFinished());
        if (!track) {
            EXPECT_EQ(scene.FocusAt(), Vector3(4.0f, 2.0f, -10.0f)) << "x and y of the target, its own depth";
            EXPECT_FALSE(scene.focus->enabled());
            EXPECT_FALSE(scene.rig->SavedTargets);
        } else {
            // Tracking hands the focus to the group: it is enabled with the marker as its one
            // target, while the old member list is kept in SavedTargets for the end of the script.
            EXPECT_TRUE(scene.focus->enabled());
            ASSERT_EQ(scene.focus->m_Targets.size(), 1u);
            EXPECT_EQ(scene.focus->m_Targets[0].target.get(), scene.marker->transformPtr());
            // SavedTargets is empty until a tracking move fills it, so it is asserted before the
            // lines below dereference it.
            ASSERT_TRUE(scene.rig->SavedTargets);
            ASSERT_EQ(scene.rig->SavedTargets->size(), 1u);
            EXPECT_EQ((*scene.rig->SavedTargets)[0].target, scene.member) << "the members from before";
        }
    }
}

TEST(EventCameraRigTest, AMoveOfAHundredthOfASecondIsInstantAndALongerOneIsTweened) {
    // seconds, instant
    const std::pair<float, bool> cases[] = {{0.0f, true}, {0.01f, true}, {0.011f, false}};
    // The cases sit on both sides of the limit: 0.01 itself still counts as instant, and 0.011 is
    // the first value tried that creates a tween.
    for (const auto& [seconds, instant] : cases) {
        CameraScene scene;
        const auto step = scene.rig->MoveCameraToCharacter(seconds, "Guard", false);
        EXPECT_EQ(IsEmpty(step), instant) << seconds;
        // The position check is itself compared with the flag, so the tweened case must not have
        // arrived by the time the call returns.
        EXPECT_EQ(scene.FocusAt() == Vector3(-3.0f, 1.0f, -10.0f), instant) << seconds;
        if (!instant) {
            Player::Step(3);
            // Stepping the clock moves the tween, but the step is ticked before it is asked
            // whether it has finished. Three frames are about 0.05 seconds, well past 0.011.
            step->Tick();
            EXPECT_TRUE(step->IsFinished()) << "a tween that ran out ends the step";
            EXPECT_EQ(scene.FocusAt(), Vector3(-3.0f, 1.0f, -10.0f)) << seconds;
        }
    }
}

TEST(EventCameraRigTest, ACharacterOfTheNameComesBeforeAnObjectOfTheName) {
    CameraScene scene;
    // The name is now in both the object and the character tables. The marker stands at x = 4 and
    // the guard at x = -3, so the focus shows which table was used.
    scene.registry->RegisterObject(engine::Ref<engine::Object>(scene.marker), "Twin");
    scene.registry->RegisterCharacter(engine::Ref<CharacterBase>(scene.guard), "Twin");
    EXPECT_TRUE(IsEmpty(scene.rig->MoveCameraToCharacter(0.0f, "Twin", false)));
    EXPECT_EQ(scene.FocusAt(), Vector3(-3.0f, 1.0f, -10.0f)) << "the character's place";
    scene.rig->MoveCameraToCharacter(0.0f, "Marker", false);
    EXPECT_EQ(scene.FocusAt(), Vector3(4.0f, 2.0f, -10.0f)) << "an object when no character has the name";
}

TEST(EventCameraRigTest, ThePlayerMoveTargetsTheControlledCharacterAndIgnoresAnyOtherPlayerEntry) {
    CameraScene scene;
    // A zero-second move returns the empty step, yet it has already placed the focus and set up
    // tracking, so the targets can be checked without a tick.
    EXPECT_TRUE(IsEmpty(scene.rig->MoveCameraToPlayer(0.0f, true)));
    ASSERT_EQ(scene.focus->m_Targets.size(), 1u);
    EXPECT_EQ(scene.focus->m_Targets[0].target.get(), scene.guard->transformPtr());

    scene.player->ControlledCharacter = {};
    scene.rig->MoveCameraToPlayer(0.0f, false);
    EXPECT_EQ(scene.FocusAt(), Vector3(9.0f, 9.0f, -10.0f)) << "without a body, the player object itself";

    // Another kind of object under the player's name: nothing happens.
    CameraScene other;
    // Writing to the map directly replaces the player entry made by the constructor with an object
    // that is no PlayerController. The call below asks for a full second and tracking, so any
    // effect would be visible.
    other.registry->ObjectsByName[PlayerController::ObjectName] = engine::Ref<engine::Object>(other.marker);
    const Vector3 before = other.FocusAt();
    EXPECT_TRUE(IsEmpty(other.rig->MoveCameraToPlayer(1.0f, true)));
    EXPECT_EQ(other.FocusAt(), before);
    EXPECT_EQ(other.focus->m_Targets[0].target, other.member);
    EXPECT_TRUE(IsEmpty(other.rig->MoveCameraToCharacter(1.0f, "Nobody", false)));
}

TEST(EventCameraRigTest, ASecondTrackingKeepsTheMembersSavedBeforeTheFirst) {
    CameraScene scene;
    scene.rig->MoveCameraToCharacter(0.0f, "Marker", true);
    // At this point the group holds only the marker. Saving its members again would store the
    // marker over the original member, and the end of the script could no longer put that member
    // back.
    scene.rig->MoveCameraToCharacter(0.0f, "Guard", true);
    EXPECT_EQ(scene.focus->m_Targets[0].target.get(), scene.guard->transformPtr());
    ASSERT_TRUE(scene.rig->SavedTargets);
    EXPECT_EQ((*scene.rig->SavedTargets)[0].target, scene.member);
}

TEST(EventCameraRigTest, APositionMoveCutShortStandsAtItsEndAndSettlesTheCamera) {
    CameraScene scene;
    // The update method is set to a known value first, so the check after the advance would catch
    // a camera update that left the brain on another method.
    scene.brain->m_UpdateMethod = cine::CinemachineBrain::UpdateMethod::LateUpdate;
    const auto step = scene.rig->MoveCamera(1.0f, Vector3(5.0f, 6.0f, 7.0f), 1);
    Player::Step(10);
    // The count is taken after the ten frames, so the difference of two below comes from the
    // advance alone and not from ordinary frame updates.
    const int updates = scene.lens->stateUpdateCount();
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
    // Unlike a move to a character, a position move takes all three components: z goes from -10 to
    // 7.
    EXPECT_EQ(scene.FocusAt(), Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(scene.lens->stateUpdateCount(), updates + 2) << "by the advance and by the finish";
    EXPECT_EQ(scene.brain->m_UpdateMethod, cine::CinemachineBrain::UpdateMethod::LateUpdate);

    EXPECT_TRUE(IsEmpty(scene.rig->MoveCamera(0.0f, Vector3(1.0f, 1.0f, 1.0f), 0)));
    EXPECT_EQ(scene.FocusAt(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST(EventCameraRigTest, AShakeWithoutADirectionRunsItsSecondsWithoutMovingTheFocus) {
    CameraScene scene;
    const Vector3 before = scene.FocusAt();
    // Shakes share the limit of the moves: 0.01 seconds gives the empty step even with a direction
    // and a strength.
    EXPECT_TRUE(IsEmpty(scene.rig->ShakeCamera(0.01f, Vector2(1.0f, 0.0f), 2.0f)));
    const auto step = scene.rig->ShakeCamera(0.5f, Vector2(0.0f, 0.0f), 2.0f);
    int frames = 0;
    // The step is ticked once before the first frame and again after each one. The cap of 120
    // frames keeps a step that never finishes from hanging the test.
    for (step->Tick(); !step->IsFinished() && frames < 120; step->Tick()) {
        Player::Step();
        ++frames;
        EXPECT_EQ(scene.FocusAt(), before);
    }
    // Half a second at sixty frames a second is 30 frames; the range leaves room for rounding and
    // for the frame in which the end is noticed.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);

    const auto moving = scene.rig->ShakeCamera(1.0f, Vector2(0.0f, 3.0f), 2.0f);
    Player::Step(7);
    EXPECT_NE(scene.FocusAt(), before);
    EXPECT_EQ(scene.FocusAt().x, before.x) << "only along the direction";
    moving->Advance();
    EXPECT_TRUE(moving->IsFinished());
}

TEST(EventCameraRigTest, TheLensShiftTweensTheEventCameraAndTheStackAndASkipJumpsToTheEnd) {
    CameraScene scene;
    // The x of 9 is there to be ignored: the lens keeps its 0.25, and only y travels from 0.1 to
    // 1.1.
    const auto step = scene.rig->TweenLensShift(1.0f, Vector2(9.0f, 1.1f));
    Player::Step(30);
    step->Tick();
    EXPECT_FALSE(step->IsFinished());
    EXPECT_GT(scene.Shift(), 0.1f);
    EXPECT_LT(scene.Shift(), 1.1f);
    EXPECT_EQ(scene.lens->m_Lens.LensShift.x, 0.25f) << "the first component stays";
    // The overlay camera must carry the whole shift of the virtual camera at each stage, including
    // the untouched x, or the stacked images would drift apart.
    EXPECT_EQ(scene.stacked->lensShift(), scene.lens->m_Lens.LensShift);
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_FLOAT_EQ(scene.Shift(), 1.1f);
    EXPECT_EQ(scene.stacked->lensShift(), Vector2(0.25f, 1.1f));
}

TEST(EventCameraRigTest, ASecondLensTweenStartsWhereTheFirstWasKilled) {
    CameraScene scene;
    // The returned step is dropped and never ticked; the tween still runs with the clock.
    scene.rig->TweenLensShift(1.0f, Vector2(0.0f, 1.1f));
    Player::Step(30);
    const float reached = scene.Shift();
    // The bounds prove the tween is under way. More than 0.2 also puts the starting 0.1 below
    // reached - 0.1, so a second tween that began from the old start would fail the check further
    // down.
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 1.0f);
    const auto second = scene.rig->TweenLensShift(1.0f, Vector2(0.0f, -0.9f));
    EXPECT_FLOAT_EQ(scene.Shift(), reached) << "killed where it stood, not completed";
    Player::Step();
    EXPECT_LT(scene.Shift(), reached);
    // From about the middle down to -0.9 is some 1.5 units over 60 frames, so a single frame
    // should cover far less than 0.1.
    EXPECT_GT(scene.Shift(), reached - 0.1f) << "from the value reached";
    // Seventy more frames outlast the second's 60, so the tick that follows finds the tween
    // complete.
    Player::Step(70);
    second->Tick();
    EXPECT_TRUE(second->IsFinished());
    EXPECT_FLOAT_EQ(scene.Shift(), -0.9f);
}

TEST(EventCameraRigTest, WithoutCamerasOrSettingsTheLensOperationsDoNothing) {
    // Setup is never called here, so the rig has no brain, lens, focus or registry, and each call
    // has to cope with that.
    const auto rig = engine::GameObject::Create("Rig")->AddComponent<EventCameraRig>();
    const auto step = rig->TweenLensShift(1.0f, Vector2(0.0f, 1.0f));
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_FALSE(rig->LensShiftTween);
    EXPECT_FALSE(rig->ApplySceneLensShift());
    // The flag is set although nothing could be applied: it records that the scene's shift was
    // asked for, not that it took effect.
    EXPECT_TRUE(rig->SceneShiftApplied);
    EXPECT_TRUE(IsEmpty(rig->MoveCamera(1.0f, Vector3(1.0f, 1.0f, 1.0f), 1)));
    EXPECT_TRUE(IsEmpty(rig->ShakeCamera(1.0f, Vector2(1.0f, 0.0f), 1.0f)));
    EXPECT_FALSE(rig->GetOutputCamera());
    rig->SetOutputCameraEnabled(false);
}

TEST(EventCameraRigTest, TheEndOfTheLastScriptPutsBackRotationMembersLensAndCamera) {
    const auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    const engine::Quaternion start = engine::Quaternion::Euler(Vector3(0.0f, 30.0f, 0.0f));
    // Tracking, a turned focus, a lens tween and the output camera off, in every script.
    const auto changeEverything = [](CameraScene& scene) {
        scene.rig->MoveCameraToCharacter(0.0f, "Guard", true);
        scene.focus->transform()->set_rotation(engine::Quaternion::Euler(Vector3(0.0f, 90.0f, 0.0f)));
        // The tween needs about 30 frames and gets only 10 below, so it is still running when the
        // script ends.
        scene.rig->TweenLensShift(0.5f, Vector2(0.0f, 0.8f));
        scene.rig->SetOutputCameraEnabled(false);
        Player::Step(10);
    };

    CameraScene scene;
    // The rotation is turned after Setup and before the script starts, so getting it back shows
    // that the rig restores the value of the script's start and not that of its set-up.
    scene.focus->transform()->set_rotation(start);
    scene.rig->OnScriptStart(script, false);
    EXPECT_TRUE(scene.rig->IsActive());
    changeEverything(scene);
    ASSERT_GT(scene.Shift(), 0.1f);
    // False means that no other script follows, which makes the rig restore the scene and let go
    // of its focus group, registry and saved members.
    scene.rig->OnScriptEnd(false);
    EXPECT_FALSE(scene.rig->IsActive());
    EXPECT_TRUE(scene.camera->enabled());
    EXPECT_TRUE(scene.focus->enabled());
    EXPECT_TRUE(scene.focus->transform()->rotation() == start);
    ASSERT_EQ(scene.focus->m_Targets.size(), 1u);
    EXPECT_EQ(scene.focus->m_Targets[0].target, scene.member);
    EXPECT_FALSE(scene.rig->FocusGroup);
    EXPECT_FALSE(scene.rig->Registry);
    EXPECT_FALSE(scene.rig->SavedTargets);
    // One frame passes before the lens is read. A lens tween left running would pull the shift
    // away from 0.1 again here.
    Player::Step();
    EXPECT_FLOAT_EQ(scene.Shift(), 0.1f) << "the shift of the script's start";
    EXPECT_EQ(scene.stacked->lensShift(), Vector2(0.25f, 0.1f));

    // Another script follows: the camera stays as the first one left it.
    CameraScene chained;
    chained.rig->OnScriptStart(script, false);
    changeEverything(chained);
    // The shift is noted just before the end of the script, so the frame after it shows which way
    // the tween is heading: on towards 0.8 or back to 0.1.
    const float shift = chained.Shift();
    chained.rig->OnScriptEnd(true);
    EXPECT_FALSE(chained.rig->IsActive());
    EXPECT_EQ(chained.focus->m_Targets[0].target.get(), chained.guard->transformPtr());
    EXPECT_FALSE(chained.camera->enabled());
    EXPECT_TRUE(chained.rig->FocusGroup);
    Player::Step();
    EXPECT_GT(chained.Shift(), shift) << "the lens tween runs on towards its end, not back";
}

TEST(EventCameraRigTest, ASceneSwitchedDuringAnEventGetsItsOwnLensShiftAgain) {
    CameraScene scene;
    auto settings = engine::ScriptableObject::CreateInstance<EventPlayerSettings>();
    // The two scenes have shifts of opposite sign, and neither equals the 0.1 of the first camera,
    // so each check can be met by one source only.
    settings->Entries = {{"Harbour", 0.3f}, {"Cellar", -0.2f}};
    scene.rig->UseSettings(settings);
    // The director is built from its prefab asset in the bundled content.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    engine::SceneManager::SetActiveScene(SceneNamed("Harbour"));
    // The director is initialised again after each change of active scene in this test, before the
    // rig is asked for that scene's shift.
    SceneDirector::Instance()->Initialize();

    scene.rig->OnScriptStart(engine::ScriptableObject::CreateInstance<EventScriptAsset>(), false);
    EXPECT_TRUE(scene.rig->ApplySceneLensShift());
    Player::Step();
    EXPECT_FLOAT_EQ(scene.Shift(), 0.3f);

    // The new scene's camera and focus come with the switch.
    engine::SceneManager::SetActiveScene(SceneNamed("Cellar"));
    SceneDirector::Instance()->Initialize();
    auto lens = engine::GameObject::Create("EventCamera")->AddComponent<cine::CinemachineVirtualCamera>();
    // ApplySceneLensShift is not called a second time: with the scene shift already in force,
    // handing over the new camera is enough for the rig to give it Cellar's -0.2.
    scene.rig->Setup(scene.brain, lens, engine::Ref<engine::Object>(scene.focus), scene.registry);
    EXPECT_EQ(scene.rig->FocusGroup, scene.focus) << "the focus handed over as the group itself";
    Player::Step();
    EXPECT_FLOAT_EQ(lens->m_Lens.LensShift.y, -0.2f);
    // The x is now 0 and no longer 0.25, because the stack follows the new virtual camera, whose
    // own shift was never set.
    EXPECT_EQ(scene.stacked->lensShift(), Vector2(0.0f, -0.2f));

    // Back to the new camera's own shift once the scene's shift is withdrawn; a scene without an
    // entry takes the default.
    scene.rig->RestoreLensShift();
    Player::Step();
    EXPECT_FLOAT_EQ(lens->m_Lens.LensShift.y, 0.0f);
    engine::SceneManager::SetActiveScene(SceneNamed("Attic"));
    SceneDirector::Instance()->Initialize();
    EXPECT_FLOAT_EQ(scene.rig->SceneLensShift(), settings->DefaultValue);
}

}  // namespace event_camera_rig_test
}  // namespace orvane
