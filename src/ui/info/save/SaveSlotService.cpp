/*
 * Reads the cached saves of SaveManager and writes the running game back to a slot. CachedSave is
 * the bounds-checked entry to the cache; the summary methods pass what it or the slot list gives
 * to Summarize, which combines save fields with the map row from MapOf and the formatted times.
 * SaveSlotAsync goes the other way: it collects the player's position and the scene's map id and
 * leaves the writing to GameState.
 */
#include "ui/info/save/SaveSlotService.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "foundation/state/SaveTimeText.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapData.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "save/GameSaveData.h"
#include "save/SaveManager.h"

#include "engine/core/Transform.h"

#include <fmt/format.h>

namespace orvane {

// Also null while the manager holds no slot list at all, so callers need just one null check.
std::shared_ptr<GameSaveData> SaveSlotService::CachedSave(int32_t slotIndex) {
    const auto slots = SaveManager::Slots();
    if (!slots || slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots->size()) return nullptr;
    return (*slots)[static_cast<size_t>(slotIndex)];
}

std::vector<std::optional<SaveSlotSummary>> SaveSlotService::GetSlotSummaries() const {
    std::vector<std::optional<SaveSlotSummary>> summaries;
    const auto slots = SaveManager::Slots();
    if (!slots) return summaries;
    // Empty slots are pushed as nullopt instead of being skipped, which keeps entry i the summary
    // of slot i.
    for (const auto& save : *slots) summaries.push_back(save ? Summarize(*save) : std::nullopt);
    return summaries;
}

std::optional<SaveSlotSummary> SaveSlotService::GetSlotSummary(int32_t slotIndex) const {
    const auto save = CachedSave(slotIndex);
    return save ? Summarize(*save) : std::nullopt;
}

// An absent or empty id text, one that does not parse, and a missing master data host all give the
// empty row, which callers test as a bool.
MapData SaveSlotService::MapOf(const GameSaveData& save) {
    if (!save.LastMap || !save.LastMap->MapIdText || save.LastMap->MapIdText->empty()) return {};
    int64_t mapId = 0;
    if (!ParseUtil::TryParseLong(*save.LastMap->MapIdText, mapId, 0)) return {};
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<MapData>(mapId) : MapData();
}

std::optional<SaveSlotSummary> SaveSlotService::Summarize(const GameSaveData& save) {
    SaveSlotSummary summary;
    summary.ModeId = save.SpecialModeId;
    summary.DayText = std::to_string(save.FullCycleCount);
    summary.HalfDayCounter = save.CycleCount;
    // Without a map row MapIdText keeps its default, and the summary is still returned.
    if (const MapData map = MapOf(save)) summary.MapIdText = std::to_string(map.Get()->Id());
    summary.DateText = FormatDate(save.SaveTimeTicks);
    summary.PlayTimeText = FormatPlayTime(save.PlayTimeSeconds);
    summary.CompletionFlag = save.MilestoneOverNine;
    summary.LanguageIndex = save.ModeLevel;
    return summary;
}

std::string SaveSlotService::FormatPlayTime(float seconds) {
    // Minutes and seconds come from the whole seconds: 3725 gives (3725 / 60) % 60 = 2 and 3725 %
    // 60 = 5, shown as 02 and 05.
    const int64_t whole = SaveTimeText::WholeSeconds(seconds);
    return fmt::format(fmt::runtime(PlayTimeFormat), SaveTimeText::TotalHours(seconds), (whole / 60) % 60, whole % 60);
}

std::string SaveSlotService::FormatDate(int64_t utcTicks) { return SaveTimeText::FormatLocal(utcTicks); }

engine::Vector3 SaveSlotService::StandingPosition(const PlayerController& player) {
    // The controller's own object stays at the arrival point while the soul or the body walks.
    const engine::Ref<CharacterBase>& character = player.ControlledCharacter ? player.ControlledCharacter : player.Partner;
    return character ? character->transform()->position() : player.transform()->position();
}

// No directory, registry or player leaves the position at the origin, and the save goes ahead all
// the same.
task::Task<bool> SaveSlotService::SaveSlotAsync(int32_t slotIndex) {
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    if (const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects()) {
        if (directory->Registry) {
            const auto player = directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
            if (player) position = StandingPosition(*player);
        }
    }
    int64_t mapId = -1;
    if (MasterDataHost::HasInstance() && SceneDirector::HasInstance()) {
        const auto maps = MasterDataHost::Instance()->GetAll<MapData>();
        const MapData map = maps ? MapData::ByScene(*maps, SceneDirector::Instance()->ActiveSceneName()) : MapData();
        if (map) mapId = map.Get()->Id();
    }
    // Nothing suspends before this await, so the position and the map id belong to the same
    // moment.
    const bool written = co_await GameState::SaveToSlotAsync(mapId, position, slotIndex);
    co_return written;
}

}  // namespace orvane
