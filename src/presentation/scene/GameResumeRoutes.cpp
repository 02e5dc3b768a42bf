/*
 * Resume picks one of two routes by GameState::SpecialModeId. The ordinary route turns the saved
 * map id into a scene name and hands it to the director; the special route loads an event script
 * asynchronously and plays it from the load callback. The ordinary route ends in a later call:
 * ResumeAtLastMap takes the input lock and subscribes, and OnSwitchCompleted undoes both. The
 * director kept in Listened() links the two calls, and a set reference there means that a switch
 * is pending.
 */
#include "presentation/scene/GameResumeRoutes.h"

#include "boot/AssetAddress.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SceneRoot.h"
#include "boot/scenes/SwitchNameKeys.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/VolumeFade.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"

namespace orvane {

namespace {

using ScriptHandle = addressables::AsyncOperationHandle<EventScriptAsset>;

// The director the route listens to while it waits for a switch.
engine::Ref<SceneDirector>& Listened() {
    static engine::Ref<SceneDirector> director;
    return director;
}

// The address of the static reference is the same on every call, so it serves as the owner key by
// which RemoveOwner finds the handler that Add registered, without any object instance.
const void* HandlerKey() { return &Listened(); }

// Can be called when nothing is listened to: the removal is skipped and the reference stays empty.
void StopListening() {
    if (Listened()) Listened()->SwitchCompleted.RemoveOwner(HandlerKey());
    Listened().reset();
}

// The asset manager's fades follow the director's switches (when both exist).
void AttachVolumeFade(const engine::Ref<SceneDirector>& director) {
    if (!director || !AssetManager::HasInstance()) return;
    if (VolumeFade* fade = AssetManager::Instance()->Fade()) fade->AttachToSceneLoader(director);
}

void OnSpecialScriptLoaded(const ScriptHandle& handle) {
    const engine::Ref<EventScriptAsset> script = handle.Result();
    if (handle.Status() != addressables::AsyncOperationStatus::Succeeded || !script) {
        engine::Debug::LogError(std::string(GameResumeRoutes::SpecialScriptFailedLog) +
                                AssetAddress::EventScript(GameResumeRoutes::SpecialScriptName));
        // A failed load still holds its handle, so it is released on this path as well.
        addressables::Addressables::Release(handle);
        return;
    }
    // The copy is made before the release, because releasing the handle may unload the asset it
    // was made from.
    const engine::Ref<EventScriptAsset> copy = engine::Object::Instantiate(script);
    addressables::Addressables::Release(handle);
    EventPlayback::Player()->Play(copy, false);
}

}  // namespace

void GameResumeRoutes::Resume() {
    if (EventPlayback::HasPlayer()) EventPlayback::Player()->ClearBacklog();
    if (GameState::SpecialModeId == SpecialRouteMode)
        ResumeSpecial();
    else
        ResumeAtLastMap();
}

void GameResumeRoutes::ResumeAtLastMap() {
    const LastMapInfoT lastMap = GameState::GetLastMapInfo();
    if (!lastMap.MapIdText || lastMap.MapIdText->empty()) return;
    std::int64_t mapId = 0;
    if (!ParseUtil::TryParseLong(*lastMap.MapIdText, mapId, 0)) return;
    const MapData map = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<MapData>(mapId) : MapData();
    if (!map) return;
    // Any nonzero day phase asks for scene 1: phases 1 and 2 both give SceneFor(1), phase 0 gives
    // SceneFor(0).
    const std::string sceneName(map.SceneFor(GameState::DayPhase != 0 ? 1 : 0));

    // The state before this call is noted so that a failure takes back only what this call added;
    // a lock or subscription that was there earlier stays.
    const bool wasLocked = InputHub::HasLock(InputLock::Block);
    const bool wasListening = AwaitingSwitch();
    InputHub::AddLock(InputLock::Block);
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    try {
        AttachVolumeFade(director);
        // While an earlier resume is still pending its subscription is reused, as a second Add
        // would register the handler twice.
        if (!wasListening) {
            // Subscribing comes before SwitchScene, so that the completion cannot arrive with no
            // handler in place.
            director->SwitchCompleted.Add(&GameResumeRoutes::OnSwitchCompleted, HandlerKey());
            Listened() = director;
        }
        director->SwitchScene({sceneName, SceneRoot::CreateParameter(),
                               SwitchNameKeys::ProgressTextView(),
                               SwitchNameKeys::CaptureFadeOut(),
                               SwitchNameKeys::CaptureFadeIn()});
    } catch (...) {
        if (!wasListening) StopListening();
        if (!wasLocked) InputHub::RemoveLock(InputLock::Block);
        throw;
    }
    // Reached only when SwitchScene did not throw, so a refused switch leaves the current map id
    // as it was.
    GlobalGameState::SetCurrentMapId(map->Id());
}

void GameResumeRoutes::ResumeSpecial() {
    // The cycle restart ends any special mode; the route keeps its own, so that the end of its
    // epilogue marks the game cleared and saves.
    GameState::RestartCycle();
    GameState::SpecialModeId = SpecialRouteMode;
    AttachVolumeFade(SceneDirector::Instance());
    // Set before the load starts, so the map id has changed even if the script then fails to load.
    GlobalGameState::SetCurrentMapId(SpecialRouteMapId);
    const ScriptHandle handle =
        addressables::Addressables::LoadAssetAsync<EventScriptAsset>(AssetAddress::EventScript(SpecialScriptName));
    handle.Completed() += [](ScriptHandle loaded) { OnSpecialScriptLoaded(loaded); };
}

void GameResumeRoutes::OnSwitchCompleted(const std::string& /*from*/, const std::string& /*to*/) {
    StopListening();
    InputHub::RemoveLock(InputLock::Block);
}

bool GameResumeRoutes::AwaitingSwitch() { return static_cast<bool>(Listened()); }

}  // namespace orvane
