/*
 * Brings a field scene from loading to play and governs the input locks while it lives.
 * EnterRoutine waits for the boot, runs the builder's steps in a fixed order around two
 * asynchronous loads and ends in HandBackInput. While the component is enabled, the event handlers
 * add the Ui lock when a script starts and restore the input when one ends with none queued. The
 * entered, subscribed and waiting flags keep each of these from being set up twice.
 */
#include "field/stage/FieldSceneRoot.h"

#include "boot/BootComponent.h"
#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/stage/RendererFeatureToggle.h"
#include "field/stage/StageBuilder.h"
#include "field/stage/SystemMenuAccess.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"

#include "engine/ai/NavMesh.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

namespace {

void ClearAreaCache() {
    if (const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea()) area->ClearCache();
}

// The input state for play: Ui lock off, Gameplay lock on. Every path that gives input back ends
// here.
void RestoreInput() {
    InputHub::RemoveLock(InputLock::Ui);
    InputHub::AddLock(InputLock::Gameplay);
}

}  // namespace

void FieldSceneRoot::DescribeFields(engine::Fields<FieldSceneRoot>& f) {
    f.Base<SceneRoot>()("Builder", &FieldSceneRoot::Builder)("FeatureToggle", &FieldSceneRoot::FeatureToggle);
}

void FieldSceneRoot::Start() {
    // Before the end of the boot the routine starts at once and does its waiting inside; after it,
    // the director gets two frames to enter the scene first.
    if (!BootComponent::IsBooted())
        StartCoroutine(EnterRoutine());
    else
        StartCoroutine(EnterUnlessEntered());
}

engine::Coroutine FieldSceneRoot::EnterUnlessEntered() {
    // The director looks for the scene's root when the scene has loaded; a root the scene bootstrap
    // made later is not among them, so it enters by itself.
    co_yield nullptr;
    co_yield nullptr;
    if (!entered_) co_yield EnterRoutine();
}

void FieldSceneRoot::OnDestroy() {
    UnsubscribeEvents();
    // The handler holds a plain pointer to this root, so it has to be removed before the root is
    // gone. The director may have been destroyed earlier.
    if (waitingForSwitch_ && SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchCompleted.RemoveOwner(this);
    waitingForSwitch_ = false;
}

engine::Coroutine FieldSceneRoot::EnterRoutine() {
    // Set ahead of the first wait, so EnterUnlessEntered sees a run that is already under way and
    // does not build the scene a second time.
    entered_ = true;
    SetIsStarting(true);
    stage_ = 0;
    co_yield engine::WaitUntil([] { return BootComponent::IsBooted(); });

    engine::Debug::Log(EnterLog);
    GlobalGameState::GetWorldPause();
    GlobalGameState::StartPlayTimer();
    if (FeatureToggle) FeatureToggle->SetFeatureActive(GameState::IsQuestActive);
    // The scene's navigation mesh, from its static geometry, before anything moves on it.
    if (!engine::NavMesh::BuildFromScene()) engine::Debug::LogWarning(NavMeshLog);

    StageBuilder& builder = Builder.Checked();
    // The number is raised before the stage's steps, so a start that gets stuck reports the stage
    // it is stuck in.
    stage_ = 1;
    builder.BindPrefabRegistry();
    builder.BindSpawners();
    builder.SpawnMapGraph();
    builder.BindStageRoot();
    // Stage 2 begins only when this load has ended.
    co_yield builder.LoadAreaDefinitionAsync().ToCoroutine();

    stage_ = 2;
    builder.SpawnMapLookup();
    builder.BuildMapObjects();
    builder.SpawnFixedPrefab1();
    builder.SpawnFixedPrefab2();
    builder.SpawnFixedPrefab3();
    builder.SpawnFixedPrefab4();
    builder.SpawnPlayerObject();
    builder.SetUpBattleStage();
    builder.PlaceCharacters();
    co_yield builder.PreloadCharacterAssetsAsync().ToCoroutine();

    stage_ = 3;
    builder.SpawnFixedPrefab5();
    builder.PreloadEffects();
    builder.ApplyAreaLighting();
    builder.PlayAreaMusic();

    HandBackInput();
    stage_ = 4;
    // Cleared even if HandBackInput has only subscribed to the switch: the scene then counts as
    // started before input returns.
    SetIsStarting(false);
    engine::Debug::Log(EnteredLog);
}

engine::Coroutine FieldSceneRoot::LeaveRoutine() { co_return; }

void FieldSceneRoot::HandBackInput() {
    if (EventScriptPlayer::IsPlaying()) return;  // the playing script set the input as it needs
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching()) {
        // A repeated call during the same switch must not add a second handler.
        if (!waitingForSwitch_) {
            waitingForSwitch_ = true;
            SceneDirector::Instance()->SwitchCompleted.Add(
                [this](const std::string& from, const std::string& to) { OnSwitchCompleted(from, to); }, this);
        }
        return;
    }
    RestoreInput();
}

void FieldSceneRoot::OnSwitchCompleted(const std::string& /*from*/, const std::string& /*to*/) {
    // Removing the handler makes this a one-time answer; a later switch does not restore input
    // through this root.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchCompleted.RemoveOwner(this);
    waitingForSwitch_ = false;
    ClearAreaCache();
    RestoreInput();
}

void FieldSceneRoot::SubscribeEvents() {
    if (!subscribed_) {
        subscribed_ = true;
        EventScriptPlayer::EventStarted().Add([this] { OnEventStarted(); }, this);
        EventScriptPlayer::EventFinished().Add([this] { OnEventFinished(); }, this);
    }
    SetIsStarting(false);
}

// Also clears the static IsStarting flag, so a scene disabled in the middle of its start does not
// leave it set for other code.
void FieldSceneRoot::UnsubscribeEvents() {
    if (subscribed_) {
        subscribed_ = false;
        EventScriptPlayer::EventStarted().RemoveOwner(this);
        EventScriptPlayer::EventFinished().RemoveOwner(this);
    }
    SetIsStarting(false);
}

void FieldSceneRoot::OnEventStarted() { InputHub::AddLock(InputLock::Ui); }

void FieldSceneRoot::OnEventFinished() {
    // With another script waiting, the Ui lock stays on, so the player does not get control for a
    // moment between the two.
    if (EventScriptPlayer::HasInstance() && EventScriptPlayer::Instance()->HasPlayableQueued()) return;
    RestoreInput();
    ClearAreaCache();
}

void FieldSceneRoot::ReleaseInput() { RestoreInput(); }

void FieldSceneRoot::LockInput() { InputHub::AddLock(InputLock::Ui); }

void FieldSceneRoot::OpenSystemMenu() {
    const engine::Ref<ISystemMenuLauncher> launcher = SystemMenuAccess::Find();
    if (!launcher) {
        engine::Debug::LogWarning(NoMenuLog);
        return;
    }
    launcher->TryOpen(true);
}

engine::Coroutine FieldSceneRoot::OpenSystemMenuRoutine() {
    const engine::Ref<ISystemMenuLauncher> launcher = SystemMenuAccess::Find();
    if (!launcher) {
        engine::Debug::LogWarning(NoMenuLog);
        co_return;
    }
    co_yield launcher->LoadAsync().ToCoroutine();
    // The load can span frames in which the launcher is destroyed, hence the second test.
    if (launcher) launcher->TryOpen(true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldSceneRoot, FieldSceneRoot)
