#pragma once

#include "ui/menu/save/SaveSlotSummary.h"

#include "task/Task.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class GameSaveData;
class MapData;
class PlayerController;

// Turns the save manager's cached slot saves into row summaries, and saves the running game into a slot.
class SaveSlotService {
public:
    // Hours, minutes and seconds of the play time.
    static constexpr std::string_view PlayTimeFormat = "{0}:{1:02}:{2:02}";

    virtual ~SaveSlotService() = default;

    int32_t SelectedSlot = 0;

    // One entry per cached slot, none for an empty one.
    std::vector<std::optional<SaveSlotSummary>> GetSlotSummaries() const;
    std::optional<SaveSlotSummary> GetSlotSummary(int32_t slotIndex) const;
    static std::optional<SaveSlotSummary> Summarize(const GameSaveData& save);
    // Play time and save time as the rows show them; neither throws on any value.
    static std::string FormatPlayTime(float seconds);
    static std::string FormatDate(int64_t utcTicks);
    // The cached save of a slot; none for an empty slot or one outside the cache.
    static std::shared_ptr<GameSaveData> CachedSave(int32_t slotIndex);
    // The map row the save names (empty without one).
    static MapData MapOf(const GameSaveData& save);
    // Where the player stands: the driven character's position (the partner's while no other is
    // driven), the controller's own without either.
    static engine::Vector3 StandingPosition(const PlayerController& player);
    // Saves the running game into the slot with the player's standing position and the current
    // scene's map (id -1 without one); completes with whether the slot file was written.
    static task::Task<bool> SaveSlotAsync(int32_t slotIndex);
};

}  // namespace orvane
