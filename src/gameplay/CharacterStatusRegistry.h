#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "gameplay/CharacterStatusDictionary.h"
#include "save/format/CharaStatusEntityT.h"
#include "save/format/CharacterFoodDataT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// The per-character statuses of the play-through, the characters' food entries and the body
// the player currently plays. A service kept across scene loads.
class CharacterStatusRegistry : public Singleton<CharacterStatusRegistry> {
public:
    CharacterStatusDictionary Statuses;
    // At most one entry per character id; saved with the game.
    std::vector<CharacterFoodDataT> FoodEntries;
    // The active body, under the registry while it is played.
    engine::Ref<engine::GameObject> ActiveBody;

    // The record under the id (nullptr and false when there is none).
    bool TryGetStatus(std::int64_t id, std::shared_ptr<CharacterStatus>& status) const;
    // Stores the record when the id has one; false otherwise.
    bool ReplaceStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status);
    // Adds the record unless the id has one, and a food entry unless the id has one.
    void RegisterStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status);
    void Clear() { Statuses.clear(); }
    // Nothing while a quest is active. keepCurrent keeps the active character's entry.
    void ClearFoodData(bool keepCurrent);
    void ClearDailyFlagA();
    void ClearDailyFlagB();
    void ResetAllPositions();

    std::vector<CharaStatusEntityT> ExportStatuses() const;
    // Replaces the statuses by the saved ones; std::invalid_argument at a second record of an id
    // (the records before it stay imported).
    void ImportStatuses(const std::vector<CharaStatusEntityT>& saved);

    // Releases the active body into the active scene (it is not destroyed).
    void DetachActiveBody(bool clearActiveId);
    // The character id of the active body, -1 without one.
    std::int64_t ActiveCharacterId() const { return ActiveBody ? activeCharacterId_ : -1; }

protected:
    void OnInitialize() override {}
    void OnRelease() override {}

private:
    std::int64_t activeCharacterId_ = -1;
};

}  // namespace orvane
