#pragma once

#include "save/format/AffectionT.h"
#include "save/format/CharaStatusEntityT.h"
#include "save/format/CharacterFoodDataT.h"

#include <cstdint>
#include <vector>

namespace orvane {

class GameSaveData;
class IActiveEffectList;

// What the game state's new-game, day and save paths reach in the services above it: the character
// status registry, the affection list, the run's item service and the mode-level preset. Each
// service sets its hooks when the library loads. A hook left unset does nothing; an unset export
// gives an empty list.
struct GameStateLinks {
    // The status registry, created on first use: the day's reset (the daily flags and positions).
    using StartStatusDayFn = void();
    inline static constinit StartStatusDayFn* StartStatusDay = nullptr;
    // The status registry, only when it exists: the new game's clear of statuses and food data.
    using ResetStatusesFn = void();
    inline static constinit ResetStatusesFn* ResetStatuses = nullptr;
    // Takes the registry (created on first use), then imports the statuses that select picks from
    // the save.
    using SelectStatusesFn = std::vector<CharaStatusEntityT>(const GameSaveData& save);
    using ImportStatusesFn = void(SelectStatusesFn* select, const GameSaveData& save);
    inline static constinit ImportStatusesFn* ImportStatuses = nullptr;
    using ExportStatusesFn = std::vector<CharaStatusEntityT>();
    inline static constinit ExportStatusesFn* ExportStatuses = nullptr;
    using SetFoodEntriesFn = void(std::vector<CharacterFoodDataT>);
    inline static constinit SetFoodEntriesFn* SetFoodEntries = nullptr;
    using FoodEntriesFn = std::vector<CharacterFoodDataT>();
    inline static constinit FoodEntriesFn* FoodEntries = nullptr;

    // The affection list.
    using ResetAffectionsFn = void();
    inline static constinit ResetAffectionsFn* ResetAffections = nullptr;
    using LoadAffectionsFn = void(const GameSaveData&);
    inline static constinit LoadAffectionsFn* LoadAffections = nullptr;
    using AffectionEntriesFn = std::vector<AffectionT>();
    inline static constinit AffectionEntriesFn* AffectionEntries = nullptr;

    // The item service in GlobalGameState::Items; each one does nothing while the slot is empty.
    using ClearInventoryFn = void();
    inline static constinit ClearInventoryFn* ClearInventory = nullptr;
    using StoreItemsFn = void();
    inline static constinit StoreItemsFn* StoreItems = nullptr;
    // The two active-effect lists of the item service; false (and both null) while the slot is empty.
    using ItemEffectsFn = bool(IActiveEffectList*& a, IActiveEffectList*& b);
    inline static constinit ItemEffectsFn* ItemEffects = nullptr;
    // Reloads the inventory and refills the wallet with the amount.
    using RestoreWalletFn = void(std::int32_t money);
    inline static constinit RestoreWalletFn* RestoreWallet = nullptr;

    // The mode level's preset from GameState::LocaleIndex.
    using ApplyModeLevelPresetFn = void();
    inline static constinit ApplyModeLevelPresetFn* ApplyModeLevelPreset = nullptr;
};

}  // namespace orvane
