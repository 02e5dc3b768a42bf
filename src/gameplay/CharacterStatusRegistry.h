#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/services/Singleton.h"
#include "gameplay/CharacterStatusDictionary.h"
#include "gameplay/MealModifierSlot.h"
#include "save/format/CharaStatusEntityT.h"
#include "save/format/CharacterFoodDataT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// The per-character statuses of the play-through, the characters' food entries and the body
// the player currently plays. A service kept across scene loads.
class CharacterStatusRegistry : public Singleton<CharacterStatusRegistry> {
public:
    // The parameter kinds that have a meal modifier.
    static constexpr int32_t FirstMealKind = 4;
    static constexpr int32_t LastMealKind = 14;

    CharacterStatusDictionary Statuses;
    // At most one entry per character id; saved with the game.
    std::vector<CharacterFoodDataT> FoodEntries;
    // The active body, under the registry while it is played.
    engine::Ref<engine::GameObject> ActiveBody;
    // One slot per kind 4..14; a slot holding its kind's neutral rate (1 for kind 8, else 0) is unset.
    std::array<MealModifierSlot, LastMealKind - FirstMealKind + 1> MealModifiers = NeutralMealModifiers(0);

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

    // The body becomes the active body, kept under the registry's object across scene loads.
    void AttachActiveBody(const engine::Ref<engine::GameObject>& body);
    // Releases the active body into the active scene (it is not destroyed).
    void DetachActiveBody(bool clearActiveId);
    // The character id of the active body (its first character component's), -1 without one.
    std::int64_t ActiveCharacterId() const;

    // The slot of a kind 4..14; std::out_of_range for another kind.
    MealModifierSlot& MealModifier(int32_t kind);
    // The current meal's rate (its Combination row's percentage x 0.01) for a kind whose slot is
    // set; 0 without an active body, food entry, current meal or master data, and for other kinds.
    float GetMealEffectRate(int32_t kind) const;
    static float NeutralMealRate(int32_t kind) { return kind == 8 ? 1.0f : 0.0f; }
    // The speed modifier: the rate of the kind-8 meal modifier (1 while no meal set it).
    float SpeedFactor() const { return MealModifiers[SpeedKind - FirstMealKind].Rate; }
    static constexpr int32_t SpeedKind = 8;
    // The downed-time modifier: the rate of the kind-11 meal modifier (0 while no meal set it).
    float DownModifier() const { return MealModifiers[DownKind - FirstMealKind].Rate; }
    static constexpr int32_t DownKind = 11;

protected:
    void OnInitialize() override {}
    void OnRelease() override {}

private:
    static std::array<MealModifierSlot, LastMealKind - FirstMealKind + 1> NeutralMealModifiers(int32_t dishId);
    const CharacterFoodDataT* FindCurrentFoodData() const;
};

}  // namespace orvane
