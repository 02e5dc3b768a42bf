/*
 * Takes a chosen slot from the menu into the game. LoadSlot runs the refusals first, then tears
 * down a running field unless the loader is stand-alone, drops the two input locks and starts the
 * load without awaiting it. RunLoad waits, clears the per-run registries, hands the slot to
 * GameState and goes on through GameResumeRoutes, or to the title when the load fails.
 * SelectedSlot, kept in the base class, carries the choice from LoadSlot to LoadAsync.
 */
#include "ui/info/save/SaveSlotLoader.h"

#include "character/ai/AiNavigationController.h"
#include "character/player/PlayerController.h"
#include "field/area/AreaTrigger.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/AffectionStore.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "masterdata/tables/MapData.h"
#include "presentation/scene/GameResumeRoutes.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/time/WorldPauseController.h"
#include "save/GameSaveData.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/system/ModalMessageDialog.h"
#include "ui/menu/widgets/TitleReturn.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "task/Waits.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace orvane {

namespace {

void Unlock(const engine::Ref<AiNavigationController>& navigation) {
    if (navigation) navigation->ControlLocked = false;
}

}  // namespace

void SaveSlotLoader::LoadSlot(int32_t slotIndex) {
    // Stored before the checks, so a refused or empty slot also stays the selected one.
    SelectedSlot = slotIndex;
    const std::shared_ptr<GameSaveData> save = CachedSave(slotIndex);
    if (!save) return;
    if (save->IsProgressAbove8()) {
        ModalMessageDialog::OpenLocalized(std::string(NewerSaveKey), std::string(SystemTable),
                                          std::string(NewerSaveButtonKey), std::string(SystemTable),
                                          [] { ModalMessageDialog::Close(); }, "", "", nullptr);
        return;
    }
    // A special mode save passes without a map row; for other modes an empty MapOf result ends the
    // call in silence.
    if (save->SpecialModeId != SaveSlotSummary::SpecialMode && !MapOf(*save)) return;
    // The refusals above return before this point, so a slot they turn away leaves the running
    // field and the input locks as they were.
    if (!standAlone_) TearDownField();
    InputHub::RemoveLock(InputLock::Ui);
    InputHub::RemoveLock(InputLock::Gameplay);
    LoadAsync().Forget();
}

void SaveSlotLoader::TearDownField() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // Battle windows are reached through the HUD, so they have to close before DestroyHud below; a
    // battle that is not busy is skipped.
    if (const engine::Ref<BattleContext> battle = GlobalGameState::Battle(); battle && battle->Busy.Value() && hud) {
        if (hud->manager && hud->manager->mapSelectObject) engine::Object::Destroy(hud->manager->mapSelectObject.get());
        if (hud->windowLoader) hud->windowLoader->CloseUnitWindows();
    }
    for (const auto& trigger : engine::Object::FindObjectsOfType<AreaTrigger>()) trigger->set_enabled(false);
    if (const auto pause = GlobalGameState::WorldPause()) pause->Resume();
    if (const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects(); directory && directory->Registry) {
        const SceneNamedObjectRegistry& registry = *directory->Registry;
        if (const auto player = registry.TryGetObject(PlayerController::ObjectName).As<PlayerController>()) {
            player->Active = false;
            Unlock(player->gameObject()->GetComponent<AiNavigationController>());
        }
        for (const auto& character : registry.CharacterList)
            if (character) Unlock(character->gameObject()->GetComponent<AiNavigationController>());
    }
    if (hud) hud->DestroyHud();
    if (CharacterStatusRegistry::HasInstance()) CharacterStatusRegistry::Instance()->DetachActiveBody(false);
    GameState::Flags.ClearPending();
}

// The slot is passed by value at the call, so choosing another one during the wait does not change
// this load.
task::Task<bool> SaveSlotLoader::LoadAsync() { return RunLoad(SelectedSlot); }

task::Task<bool> SaveSlotLoader::RunLoad(int32_t slotIndex) {
    co_await task::Delay(LoadDelayMilliseconds);
    if (CharacterStatusRegistry::HasInstance()) {
        CharacterStatusRegistry::Instance()->Clear();
        CharacterStatusRegistry::Instance()->ClearFoodData(false);
    }
    PersistentEventCharacterRegistry::Clear();
    AffectionStore::Reset();
    bool loaded = false;
    // The cache is asked again after the wait; a slot that is empty by then leaves loaded false
    // and takes the title path below.
    if (const std::shared_ptr<GameSaveData> save = CachedSave(slotIndex)) {
        try {
            // A thrown std::exception is logged and ends as the same failure as a false result.
            loaded = co_await GameState::LoadAsync(save->Slot());
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
        }
    }
    if (!loaded) {
        // The registries are cleared already: entering the game now would play a broken state.
        engine::Debug::LogError(fmt::format(fmt::runtime(LoadFailedLog), slotIndex));
        TitleReturn::Run();
        co_return false;
    }
    GameResumeRoutes::Resume();
    co_return true;
}

}  // namespace orvane
